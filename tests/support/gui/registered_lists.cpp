#include "support/gui/registered_lists.h"

#include "platform/ui/list_window.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/schema/general_tables.h"
#include "shell/startup/ortak_pencereler.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

// Closes every modal window that opens while it lives.
class QuestionCloser {
public:
    QuestionCloser() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                std::fprintf(stderr, "  closed unanswered: %s\n", qPrintable(d->objectName()));
                d->done(-1);
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// The events a showing leaves, the window painted: the seconds since `since`.
double settle(const QElapsedTimer& since, QWidget* painted = nullptr) {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (painted)
        painted->repaint();
    return static_cast<double>(since.nsecsElapsed()) / 1e9;
}

ormo::ui::ListWindow* listIn(QWidget* w) {
    if (auto* list = qobject_cast<ormo::ui::ListWindow*>(w))
        return list;
    return w->findChild<ormo::ui::ListWindow*>();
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
    QuestionCloser closer;
    QElapsedTimer t;
    for (const QString& sinif : KayitliPencereler()) {
        if (!wanted(sinif))
            continue;
        t.start();
        try {
            std::unique_ptr<QWidget> w((*KayitliPencere(sinif))(nullptr));
            if (!w)
                continue;
            w->show();
            const double open = settle(t, w.get());
            if (ormo::ui::ListWindow* list = listIn(w.get()))
                visit(sinif, *list, open);
            else if (others)
                others(sinif, *w, open);
            w->close();
            w.reset();
            settle(t);
        } catch (const std::exception& e) {
            throw std::runtime_error(sinif.toStdString() + ": " + e.what());
        }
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
