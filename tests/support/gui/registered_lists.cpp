#include "support/gui/registered_lists.h"

#include "platform/db/query.h"
#include "platform/ui/list_window.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/schema/general_tables.h"
#include "shell/startup/ortak_pencereler.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

ormo::ui::ListWindow* listIn(QWidget* w) {
    if (auto* list = qobject_cast<ormo::ui::ListWindow*>(w))
        return list;
    return w->findChild<ormo::ui::ListWindow*>();
}

// Whether `w` is the window of class `sinif`, or the modal frame a list of that class shows in.
bool isWindow(QWidget* w, const QString& sinif) {
    if (QString::fromLatin1(w->metaObject()->className()) == sinif)
        return true;
    ormo::ui::ListWindow* list = listIn(w);
    return list && QString::fromLatin1(list->metaObject()->className()) == sinif;
}

// Closes every modal window that opens while it lives, unanswered, but for the one window it is
// told to look for, which it hands over while that window's own loop runs and then closes.
class ModalWatcher {
public:
    ModalWatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
        expectModalsWhile(&timer_);
    }
    void lookFor(const QString& sinif, std::function<void(QDialog&)> found) {
        sought_ = sinif;
        found_ = std::move(found);
    }

private:
    void tick() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d == visiting_)
            return;
        if (!sought_.isEmpty() && isWindow(d, sought_)) {
            sought_.clear();
            visiting_ = d;
            found_(*d);
            if (visiting_)
                visiting_->reject();
            visiting_ = nullptr;
            return;
        }
        std::fprintf(stderr, "  closed unanswered: %s\n", qPrintable(d->objectName()));
        d->done(-1);
    }

    QTimer timer_;
    QString sought_;
    std::function<void(QDialog&)> found_;
    QPointer<QDialog> visiting_;
};

// The events a showing leaves, the window painted: the seconds since `since`.
double settle(const QElapsedTimer& since, QWidget* painted = nullptr) {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (painted)
        painted->repaint();
    return static_cast<double>(since.nsecsElapsed()) / 1e9;
}

// Hands a shown window to the visit that its kind asks for.
void visitShown(const QString& sinif, QWidget& w, double open, const ListVisit& visit,
                const WindowVisit& others) {
    if (ormo::ui::ListWindow* list = listIn(&w))
        visit(sinif, *list, open);
    else if (others)
        others(sinif, w, open);
}

// The first row of a statement over the connected company, by field name.
QVariantMap firstRow(const QString& sql, bool general) {
    QVariantMap row;
    ormo::db::Query q(general ? Dm->DBK_Zodozezel : Dm->DBK_Ormodb, sql);
    q.open();
    if (!q.eof())
        for (int i = 0; i < q.fieldCount(); ++i)
            row.insert(q.fieldName(i), q.value(i));
    return row;
}

} // namespace

void logInWithEveryRight() {
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM User WHERE Userkod = 'ALI'"));
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO User (Userkod) VALUES ('ALI')"));
    for (const char* alan : KullaniciYetkiAlanlari)
        Dm->DBK_Zodozezel.exec(QStringLiteral("UPDATE User SET ") + QString::fromLatin1(alan) +
                                   QStringLiteral(" = :R WHERE Userkod = 'ALI'"),
                               {{QStringLiteral("R"), QString(255, u'1')}});
    Kullanici = QStringLiteral("ALI");
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
}

void walkRegisteredLists(const ListVisit& visit, const WindowVisit& others,
                         const QStringList& only) {
    const auto wanted = [&](const QString& name) { return only.isEmpty() || only.contains(name); };
    TumPencereleriKaydet();
    ModalWatcher watcher;
    QElapsedTimer t;
    const auto shown = [&](const QString& sinif, const std::function<QWidget*()>& make) {
        t.start();
        try {
            std::unique_ptr<QWidget> w(make());
            if (!w)
                return;
            w->show();
            visitShown(sinif, *w, settle(t, w.get()), visit, others);
            w->close();
            w.reset();
            settle(t);
        } catch (const std::exception& e) {
            throw std::runtime_error(sinif.toStdString() + ": " + e.what());
        }
    };
    for (const QString& sinif : KayitliPencereler())
        if (wanted(sinif))
            shown(sinif, [&] { return (*KayitliPencere(sinif))(nullptr); });
    // Each window over one record, over the record that holds the most rows.
    for (const QString& sinif : KayitliKayitPencereleri())
        if (wanted(sinif)) {
            const KayitPenceresi& k = *KayitliKayitPenceresi(sinif);
            const QVariantMap kayit = firstRow(k.enKalabalikKayit, k.genelVeritabaninda);
            shown(sinif, [&] { return k.olustur(nullptr, kayit); });
        }
    // The modal ones, each visited inside its own loop.
    for (const QString& sinif : KayitliDiyaloglar()) {
        if (!wanted(sinif))
            continue;
        t.start();
        watcher.lookFor(sinif,
                        [&](QDialog& d) { visitShown(sinif, d, settle(t, &d), visit, others); });
        try {
            (*KayitliDiyalog(sinif))(nullptr);
        } catch (const std::exception& e) {
            throw std::runtime_error(sinif.toStdString() + ": " + e.what());
        }
        watcher.lookFor({}, {});
        settle(t);
    }
    // The pickers live from the start-up to the shutdown, out of the registry's sight.
    std::set<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        before.insert(w);
    KayitliOrtakPencereleriOlustur();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* list = qobject_cast<ormo::ui::ListWindow*>(w);
        if (!list || before.count(w) ||
            !wanted(QString::fromLatin1(list->metaObject()->className())))
            continue;
        t.start();
        list->show();
        const double open = settle(t, list);
        visit(QString::fromLatin1(list->metaObject()->className()), *list, open);
        list->hide();
    }
    KayitliOrtakPencereleriSil();
    settle(t);
}
