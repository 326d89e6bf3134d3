// The big windows over a company of real size (see big_company.h): for each, one line
//   <window> <engine> open_s=… end_s=… sort_s=… search_s=… rss_mb=…
// and, for the stock card list, the quantity check of every card over the movements:
//   TFStokkart-quantity <engine> check_s=…
// open: from creating the window to its first rows painted; end: Ctrl+End to the last row; sort:
// a click on a column header, the slowest of the columns measured (each on stderr); search: one
// key of the incremental search after that sort, the slowest; place: counting the place of a
// row that a sort or a search left at an estimated one, as the list does once left alone (the
// slowest; "-" when every place was counted at once); rss_mb: resident memory the window added
// at its largest. The statement: open to its first page shown, end to every page laid out by
// the window's turns of the event loop (the longest turn on stderr). SQLite always; MariaDB
// when ORMO_TEST_MARIADB_* name the test server. Run by hand, offscreen:
// QT_QPA_PLATFORM=offscreen bench/window_bench [window...]

#include "accounts/windows/tfcariekstre.h"
#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tfcarikart.h"
#include "accounts/windows/tfcarisec.h"
#include "catalogue/catalogue.h"
#include "invoicing/windows/tffatura.h"
#include "platform/db/list_query.h"
#include "platform/messages/message_sink.h"
#include "platform/numeric/c_numeric_locale.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/list_window.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "stock/windows/tfstokkart.h"
#include "stock/windows/tfstoksec.h"
#include "support/db/test_backends.h"
#include "support/program_folder_fixture.h"

#include "big_company.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPrintPreviewWidget>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

double residentMb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Messages are written out and answered with the first button: nobody sits at the screen.
class YaziliMesajlar : public ormo::ui::MessageSink {
public:
    int show(const ormo::ui::MessageRequest& r) override {
        std::fprintf(stderr, "  message: %s\n", qPrintable(r.text));
        return r.defaultButton;
    }
};

double saniye(QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

void bekle(const std::function<bool()>& hazir) {
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (!hazir() && t.elapsed() < 600000);
}

struct Olcum {
    double open = -1, end = -1, sort = -1, search = -1, place = -1, rss = 0;
};

void yaz(const char* pencere, bool maria, const Olcum& o) {
    const auto s = [](double v) {
        return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 3);
    };
    std::printf("%s %s open_s=%s end_s=%s sort_s=%s search_s=%s place_s=%s rss_mb=%.0f\n", pencere,
                maria ? "MariaDB" : "SQLite", qPrintable(s(o.open)), qPrintable(s(o.end)),
                qPrintable(s(o.sort)), qPrintable(s(o.search)), qPrintable(s(o.place)), o.rss);
    std::fflush(stdout);
}

// A column to sort by and the key typed into its incremental search (0: none).
struct Sutun {
    int sira;
    char tus;
};

Olcum liste(const char* pencere, const std::function<ormo::ui::ListWindow*()>& yarat,
            const std::vector<Sutun>& sutunlar) {
    Olcum o;
    const double once = residentMb();
    const auto bellek = [&] { o.rss = std::max(o.rss, residentMb() - once); };
    QElapsedTimer t;
    t.start();
    std::unique_ptr<ormo::ui::ListWindow> w(yarat());
    w->show();
    bekle([&] { return w->isVisible() && w->rows().rowCount() > 0; });
    ormo::ui::GridView* g = w->grid();
    g->viewport()->repaint();
    o.open = saniye(t);
    bellek();

    // One step of the user: the seconds until its result is painted.
    const auto adim = [&](const std::function<void()>& eylem, const std::function<bool()>& bitti) {
        g->setFocus();
        t.restart();
        eylem();
        bekle(bitti);
        g->viewport()->repaint();
        const double sure = saniye(t);
        bellek();
        return sure;
    };
    const auto hep = [] { return true; };
    // The place the list counts once left alone.
    const auto yer = [&] {
        const ormo::db::ListQuery* kaynak = w->rows().source();
        if (!kaynak || kaynak->placeCounted())
            return -1.0;
        t.restart();
        kaynak->countPlace();
        g->viewport()->repaint();
        const double sure = saniye(t);
        o.place = std::max(o.place, sure);
        return sure;
    };
    o.end = adim([&] { QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier); },
                 [&] { return g->currentIndex().row() == w->rows().rowCount() - 1; });
    QHeaderView* h = g->horizontalHeader();
    for (const Sutun& s : sutunlar) {
        const double sira = adim(
            [&] {
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                                  QPoint(h->sectionViewportPosition(s.sira) + 5, h->height() / 2));
            },
            hep);
        o.sort = std::max(o.sort, sira);
        double sayim = yer();
        double arama = -1;
        if (s.tus != 0) {
            arama = adim([&] { QTest::keyClicks(g, QString(QLatin1Char(s.tus))); }, hep);
            o.search = std::max(o.search, arama);
            sayim = std::max(sayim, yer());
        }
        std::fprintf(stderr, "  %s by %s: sort_s=%.3f search_s=%.3f place_s=%.3f (row %d)\n",
                     pencere, qPrintable(w->rows().column(s.sira).field), sira, arama, sayim,
                     g->currentIndex().row());
    }
    return o;
}

Olcum ekstre() {
    Olcum o;
    const double once = residentMb();
    QElapsedTimer t;
    t.start();
    auto w = std::make_unique<TFCariekstre>();
    w->CariEkstreYukle(bench::kEkstreHesabi);
    w->show();
    auto* onizleme = w->findChild<QPrintPreviewWidget*>(QStringLiteral("Raponizle"));
    bekle([&] { return w->isVisible() && onizleme && onizleme->pageCount() > 0; });
    o.open = saniye(t);
    o.rss = residentMb() - once;
    // The rest is written, read and laid out in turns of the event loop: the longest turn is
    // how long the window went without answering a key.
    t.restart();
    QElapsedTimer tur;
    double enUzun = 0;
    while (!w->laidOut() && t.elapsed() < 600000) {
        tur.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        enUzun = std::max(enUzun, static_cast<double>(tur.nsecsElapsed()) / 1e6);
    }
    o.end = saniye(t);
    o.rss = std::max(o.rss, residentMb() - once);
    const int sayfalar = w->hazirRapor().pageCount();
    std::fprintf(stderr, "  statement: %d pages, longest turn %.0f ms\n", sayfalar, enUzun);
    return o;
}

// "Miktar Kontrol (Tüm Stoklar İçin)" of the stock card list over every card.
void miktarKontrolu(bool maria) {
    TFStokkart w;
    w.show();
    bekle([&] { return w.isVisible() && w.rows().rowCount() > 0; });
    QElapsedTimer t;
    t.start();
    w.TumMiktarKontrol();
    std::printf("TFStokkart-quantity %s check_s=%.3f cards=%d movements=%d\n",
                maria ? "MariaDB" : "SQLite", saniye(t), bench::kStokSayisi,
                bench::kStokHareketSayisi);
    std::fflush(stdout);
}

void calistir(bool maria, const QStringList& secilen) {
    QString work;
    const ormo::db::ConnectionTarget hedef = bench::buyukSirket(maria, work);
    ProgramFolderFixture klasor;
    klasor.createGeneralDatabase();
    TDm dm;
    Dm = &dm;
    const ormo::db::Schema genel = GenelVeritabaniSemasi();
    SunulanRaporlariKur(Dm->DBK_Zodozezel, klasor.programFolder());
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM User WHERE Userkod = 'ALI'"));
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("INSERT INTO User (Userkod, Genel, Cari, Stok, Fatura) VALUES ('ALI', "
                       "'1', :H, :H, :H)"),
        {{QStringLiteral("H"), QStringLiteral("111111111111")}});
    Kullanici = QStringLiteral("ALI");
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    Dm->DBK_Ormodb.setTarget(hedef);
    if (!Dm->DBK_Ormodb.connect())
        throw std::runtime_error("cannot open the benchmark company");
    Dm->DBK_Ormodb.attachWork(work);

    const auto istendi = [&](const char* ad) {
        return secilen.isEmpty() || secilen.contains(QString::fromLatin1(ad));
    };
    // Every column of the movement list: the title of the joined account and the others.
    if (istendi("TFCarihar"))
        yaz("TFCarihar", maria,
            liste("TFCarihar", [] { return new TFCarihar; },
                  {{0, '5'},
                   {1, '5'},
                   {2, 0},
                   {3, '1'},
                   {5, '1'},
                   {6, '5'},
                   {7, 'M'},
                   {8, 0},
                   {9, '1'},
                   {4, 'M'}}));
    if (istendi("TFFatura"))
        yaz("TFFatura", maria, liste("TFFatura", [] { return new TFFatura; }, {{2, 'M'}}));
    if (istendi("TFCarikart"))
        yaz("TFCarikart", maria, liste("TFCarikart", [] { return new TFCarikart; }, {{1, 'M'}}));
    if (istendi("TFCarisec"))
        yaz("TFCarisec", maria, liste("TFCarisec", [] { return new TFCarisec; }, {{1, 'M'}}));
    // The picker lists its cards as it opens, as a company's default settings have it.
    ProgramAyarlari.Stokliste = true;
    if (istendi("TFStoksec"))
        yaz("TFStoksec", maria, liste("TFStoksec", [] { return new TFStoksec; }, {{1, 'M'}}));
    if (istendi("TFStokkart")) {
        yaz("TFStokkart", maria,
            liste("TFStokkart", [] { return new TFStokkart; }, {{1, 'S'}, {2, 'K'}}));
        miktarKontrolu(maria);
    }
    if (istendi("TFCariekstre"))
        yaz("TFCariekstre", maria, ekstre());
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
    QStringList secilen = QCoreApplication::arguments().mid(1);
    try {
        calistir(false, secilen);
        if (mariaDbAvailable())
            calistir(true, secilen);
        else
            std::fprintf(stderr, "MariaDB not configured (ORMO_TEST_MARIADB_*): SQLite only\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
