// The stock movement list over the movements of a company of real size (see big_company.h), one
// line per step:
//   TFStokhar <engine> <step> s=… rows=… row=…
// open: from creating the window to its newest row painted; then, in the order by key and in
// the order by date (a title click), Ctrl+Home, Page Down and Ctrl+End each to their row
// painted; last30: the list of the last 30 days (the day window) and of the last 30 days of the
// data (a date range), each from the filter to its newest row painted. SQLite always; MariaDB
// when ORMO_TEST_MARIADB_* name the test server. Run by hand, offscreen:
// QT_QPA_PLATFORM=offscreen bench/stok_hareket_listesi_bench

#include "catalogue/catalogue.h"
#include "platform/db/serial_date.h"
#include "platform/messages/message_sink.h"
#include "platform/numeric/c_numeric_locale.h"
#include "platform/ui/grid_model.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "stock/windows/tfstokhar.h"
#include "support/db/test_backends.h"
#include "support/program_folder_fixture.h"

#include "big_company.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

// Messages are written out and answered with the first button: nobody sits at the screen.
class YaziliMesajlar : public ormo::ui::MessageSink {
public:
    int show(const ormo::ui::MessageRequest& r) override {
        std::fprintf(stderr, "  message: %s\n", qPrintable(r.text));
        return r.defaultButton;
    }
};

// The seconds until `eylem` has run and the grid is painted again.
double olc(TFStokhar& w, const std::function<void()>& eylem) {
    QElapsedTimer t;
    t.start();
    eylem();
    QCoreApplication::processEvents();
    w.grid()->viewport()->repaint();
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

void yaz(bool maria, const char* adim, double s, TFStokhar& w) {
    std::printf("TFStokhar %s %s s=%.3f rows=%d row=%d\n", maria ? "MariaDB" : "SQLite", adim, s,
                w.rows().rowCount(), w.grid()->currentIndex().row());
    std::fflush(stdout);
}

void kaydir(bool maria, const char* sira, TFStokhar& w) {
    ormo::ui::GridView* g = w.grid();
    const auto tus = [&](Qt::Key k, Qt::KeyboardModifiers m) {
        return olc(w, [&] {
            g->setFocus();
            QTest::keyClick(g, k, m);
        });
    };
    const QByteArray ad = QByteArray(sira) + "-";
    yaz(maria, QByteArray(ad + "home").constData(), tus(Qt::Key_Home, Qt::ControlModifier), w);
    yaz(maria, QByteArray(ad + "pagedown").constData(), tus(Qt::Key_PageDown, Qt::NoModifier), w);
    yaz(maria, QByteArray(ad + "end").constData(), tus(Qt::Key_End, Qt::ControlModifier), w);
}

void calistir(bool maria) {
    QString work;
    const ormo::db::ConnectionTarget hedef = bench::buyukSirket(maria, work);
    ProgramFolderFixture klasor;
    klasor.createGeneralDatabase();
    TDm dm;
    Dm = &dm;
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM User WHERE Userkod = 'ALI'"));
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO User (Userkod, Genel, Stok) VALUES ('ALI', "
                                          "'1', '111111111111')"));
    Kullanici = QStringLiteral("ALI");
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    Dm->DBK_Ormodb.setTarget(hedef);
    if (!Dm->DBK_Ormodb.connect())
        throw std::runtime_error("cannot open the benchmark company");
    Dm->DBK_Ormodb.attachWork(work);
    {
        TFStokhar w;
        const double acilis = olc(w, [&] {
            w.show();
            while (!w.isVisible() || w.rows().rowCount() == 0)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        });
        yaz(maria, "open", acilis, w);
        kaydir(maria, "key", w);
        QHeaderView* h = w.grid()->horizontalHeader();
        const int tarih = w.rows().columnOf(QStringLiteral("Sttarih"));
        yaz(maria, "sort-date",
            olc(w,
                [&] {
                    QTest::mouseClick(
                        h->viewport(), Qt::LeftButton, {},
                        QPoint(h->sectionViewportPosition(tarih) + 5, h->height() / 2));
                }),
            w);
        kaydir(maria, "date", w);
        w.Filtre.Songun = 30;
        yaz(maria, "last30-days", olc(w, [&] { w.StokHarListeSorgula(QStringLiteral("STTARIH")); }),
            w);
        // The data end some time ago: the last 30 days of it, as a date range.
        const QDate son = ormo::db::dateFromSerial(
            Dm->DBK_Ormodb.scalar(QStringLiteral("SELECT MAX(Sttarih) FROM Stokhar")).toDouble());
        w.Filtre.Songun = 0;
        w.Filtre.Bastar = son.addDays(-29);
        w.Filtre.Bittar = son;
        yaz(maria, "last30-range",
            olc(w, [&] { w.StokHarListeSorgula(QStringLiteral("STTARIH")); }), w);
        kaydir(maria, "range", w);
    }
    Dm->DBK_Ormodb.detachWork();
    Dm = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    ormo::app::installCore();
    YaziliMesajlar mesajlar;
    ormo::ui::setMessageSink(&mesajlar);
    try {
        calistir(false);
        if (mariaDbAvailable())
            calistir(true);
        else
            std::fprintf(stderr, "MariaDB not configured (ORMO_TEST_MARIADB_*): SQLite only\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stok_hareket_listesi_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
