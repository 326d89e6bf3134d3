// Every list window and picker of the window registry over a company of real size (see
// big_company.h), one line each and engine:
//   <window> <engine> open_s=… end_s=… home_s=… sort_s=… search_s=… place_s=… turn_s=… rss_mb=…
// the statement of one account and the quantity check of every stock card:
//   TFCariekstre <engine> open_s=… end_s=… …
//   TFStokkart-quantity <engine> check_s=…
// and the stock statement of the card with the most movements as a user meets it:
//   TFstokekstre-card <engine> open_s=… pressed_s=… written_s=… sort_s=… turn_s=… rows=…
// open: to its first page painted; pressed: a title clicked while the rest is written, to its
// rows painted; written: from the opening until every row is listed and counted; sort: a click
// on every title over the whole statement, to its rows painted in its order (where its index is
// built first, once built), the slowest; turn: the longest turn over all of it.
// and each registered window that holds no list by its opening; a report window also builds
// its report over the last two years of the company (its own other choices, a cash box, as it
// makes them when shown; a window over one record over the record with the most rows):
//   <window> <engine> open_s=… first_s=… end_s=… whole_s=… turn_s=… rss_mb=…
// first: "Rapor" to its first rows shown (where they are built or counted off the window's thread,
// until it is in; an analysis window that prepares its rows off its thread as it opens, the stock
// analysis card that reckons its figures so, and the bulk salary window that writes its rows so:
// from its creation until they are shown); end: Ctrl+End
// in its grid, once counted, to the last row shown;
// whole: every value of every row read as "Aktar" reads them into Excel (on SQLite, stderr gives
// beside it the same statement stepped bare through the engine's C interface and the count the read
// takes: the floor under whole); turn: the longest turn of the event loop, the rest of the rows
// coming in included. open: from creating the window to its first rows painted; end, home: Ctrl+End
// to the last row, Ctrl+Home back to the first; sort: a click on every column title to its rows
// painted in the new order, the slowest; search: the first letter of the top row's value typed
// after each click, the slowest; place: counting the place of a row that a sort or a search left at
// an estimated one, as the list does once left alone, until it is known (the slowest; "-" when
// every place was counted at once; off the window's thread, so it shows in turn only where it is
// counted there); turn: the longest turn of the event loop over all of it (each step run from a key
// or a click is one turn); rss_mb: resident memory the window added at its largest. Each column on
// stderr. The statement: open to its first page shown, end to every page laid out, rss_mb after it
// is printed (stderr: print_s every page laid out again as printing takes them, pdf_s written
// as PDF). SQLite always;
// MariaDB when ORMO_TEST_MARIADB_* name the test server. Run by hand, offscreen, naming windows to
// measure only those: QT_QPA_PLATFORM=offscreen bench/window_bench [window...]; the size of the
// company is set by ORMO_BENCH_ROWS (see big_company.h); ORMO_BENCH_TRACE=1 prints every statement
// with the time it starts at, and each event-loop turn over 0.1 s with the time it ended at.

#include "accounts/windows/tfcariekstre.h"
#include "catalogue/catalogue.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/messages/message_sink.h"
#include "platform/numeric/c_numeric_locale.h"
#include "platform/report/page_view.h"
#include "platform/report/render.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/list_window.h"
#include "reporting/analiz/windows/analiz_penceresi.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/report_window.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "staff/windows/tfpertopmaas.h"
#include "stock/windows/tfstokekstre.h"
#include "stock/windows/tfstokkart.h"
#include "support/db/test_backends.h"
#include "support/gui/registered_lists.h"
#include "support/program_folder_fixture.h"
#include "warehouse/windows/tfstanaliz.h"
#include "wiring/windows.h"

#include "bare_rows.h"
#include "big_company.h"
#include "every_value.h"
#include "resident_memory.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDriver>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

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

// The longest turn of the event loop since the last measure began.
double enUzunTur = 0;
// With ORMO_BENCH_TRACE, the seconds since the company was opened, that a turn over 0.1 s is
// told on stderr with the statements around it.
QElapsedTimer izSaati;

void tur(double saniyesi) {
    enUzunTur = std::max(enUzunTur, saniyesi);
    if (saniyesi > 0.1 && izSaati.isValid())
        std::fprintf(stderr, "TURN %.3f ended %.3f\n", saniyesi,
                     static_cast<double>(izSaati.nsecsElapsed()) / 1e9);
}

void bekle(const std::function<bool()>& hazir) {
    QElapsedTimer t, bir;
    t.start();
    do {
        bir.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        tur(saniye(bir));
    } while (!hazir() && t.elapsed() < 600000);
}

struct Olcum {
    double open = -1, end = -1, home = -1, sort = -1, search = -1, place = -1, turn = -1, rss = 0;
    double first = -1, whole = -1; // a report window's
};

// The floor under a report's whole read on the file engine: the statement the read walks, with its
// values, stepped bare through the engine's C interface on the window's connection (each value
// fetched in the kind the engine holds it), and the count the read takes beside it. Seconds of
// each; -1 where the engine is not the file's or the statement cannot be stepped bare.
volatile qint64 okunanBayt = 0; // what the bare walk read, kept so that it is read

struct Ciplak {
    double adim = -1, sayim = -1;
    int satir = 0;
};

Ciplak ciplakOkuma(const ormo::db::ListQuery& liste) {
    const QVariant tutamac = Dm->DBK_Ormodb.database().driver()->handle();
    if (!tutamac.isValid() || qstrcmp(tutamac.typeName(), "sqlite3*") != 0)
        return {};
    sqlite3* db = *static_cast<sqlite3* const*>(tutamac.data());
    QString sql;
    QVariantMap degerler;
    {
        ormo::db::Query q(Dm->DBK_Ormodb);
        q.setForwardOnly(true);
        liste.openWhole(q);
        sql = q.sql();
        degerler = q.boundValues();
    }
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    const QByteArray metin = sql.toUtf8();
    if (sqlite3_prepare_v2(db, metin.constData(), static_cast<int>(metin.size()), &st, nullptr) !=
        SQLITE_OK)
        return {};
    for (auto d = degerler.cbegin(); d != degerler.cend(); ++d) {
        const int yer = sqlite3_bind_parameter_index(
            st, qPrintable(d.key().startsWith(u':') ? d.key() : u':' + d.key()));
        const QVariant& v = d.value();
        if (yer <= 0)
            continue;
        if (v.isNull())
            sqlite3_bind_null(st, yer);
        else if (v.typeId() == QMetaType::QDate)
            sqlite3_bind_double(st, yer, ormo::db::toSerial(v.toDate()));
        else if (v.typeId() == QMetaType::QDateTime)
            sqlite3_bind_double(st, yer, ormo::db::toSerial(v.toDateTime()));
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, yer, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                 v.typeId() == QMetaType::Bool)
            sqlite3_bind_int64(st, yer, v.toLongLong());
        else
            sqlite3_bind_text(st, yer, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    Ciplak c;
    const bench::BareRows okunan = bench::stepBare(st);
    c.satir = static_cast<int>(okunan.rows);
    sqlite3_finalize(st);
    c.adim = saniye(t);
    okunanBayt = okunan.filled;
    t.restart();
    liste.copier()(Dm->DBK_Ormodb)->count();
    c.sayim = saniye(t);
    return c;
}

QString sayi(double v) {
    return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 3);
}

void yaz(const QString& pencere, bool maria, const Olcum& o) {
    if (o.first >= 0) {
        std::printf("%s %s open_s=%s first_s=%s end_s=%s whole_s=%s turn_s=%s rss_mb=%.0f\n",
                    qPrintable(pencere), maria ? "MariaDB" : "SQLite", qPrintable(sayi(o.open)),
                    qPrintable(sayi(o.first)), qPrintable(sayi(o.end)), qPrintable(sayi(o.whole)),
                    qPrintable(sayi(o.turn)), o.rss);
        std::fflush(stdout);
        return;
    }
    std::printf("%s %s open_s=%s end_s=%s home_s=%s sort_s=%s search_s=%s place_s=%s turn_s=%s "
                "rss_mb=%.0f\n",
                qPrintable(pencere), maria ? "MariaDB" : "SQLite", qPrintable(sayi(o.open)),
                qPrintable(sayi(o.end)), qPrintable(sayi(o.home)), qPrintable(sayi(o.sort)),
                qPrintable(sayi(o.search)), qPrintable(sayi(o.place)), qPrintable(sayi(o.turn)),
                o.rss);
    std::fflush(stdout);
}

// A list the walk of the registry has opened: its ends, then a click on every column title
// with a key of its search after each.
Olcum liste(ormo::ui::ListWindow& w, double acilis, double once) {
    Olcum o;
    enUzunTur = acilis;
    const auto bellek = [&] { o.rss = std::max(o.rss, bench::residentMb() - once); };
    QElapsedTimer t;
    ormo::ui::GridView* g = w.grid();
    o.open = acilis;
    bellek();

    // One step of the user: the seconds until its result is painted.
    const auto adim = [&](const std::function<void()>& eylem, const std::function<bool()>& bitti) {
        g->setFocus();
        t.start();
        eylem();
        tur(saniye(t));
        bekle(bitti);
        g->viewport()->repaint();
        const double sure = saniye(t);
        bellek();
        return sure;
    };
    const auto hep = [] { return true; };
    // The place the list counts once left alone, until it is known.
    const auto yer = [&] {
        const ormo::db::ListQuery* kaynak = w.rows().source();
        if (!kaynak || kaynak->placeCounted())
            return -1.0;
        t.start();
        w.rows().countPlaceLater(kaynak->estimates());
        tur(saniye(t));
        bekle([&] { return kaynak->placeCounted(); });
        g->viewport()->repaint();
        const double sure = saniye(t);
        o.place = std::max(o.place, sure);
        return sure;
    };
    const auto sonda = [&] { return g->currentIndex().row() == w.rows().rowCount() - 1; };
    o.end = adim([&] { QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier); }, sonda);
    o.home = adim([&] { QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier); },
                  [&] { return g->currentIndex().row() <= 0; });
    QHeaderView* h = g->horizontalHeader();
    for (int sutun = 0; sutun < static_cast<int>(w.rows().columns().size()); ++sutun) {
        if (h->isSectionHidden(sutun))
            continue;
        g->scrollTo(w.rows().index(0, sutun));
        // The longest turn of this title's steps, beside its line on stderr.
        const double oncekiTur = std::exchange(enUzunTur, 0.0);
        // Until the rows are shown in the new order: read off the window's thread, the rows
        // before stay until they arrive; an order that shows none before its count (its groups'
        // directory read off the window's thread) shows them when the count arrives.
        const double sira = adim(
            [&] {
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                                  QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
            },
            [&] { return !w.sorting() && (!w.rows().countPending() || w.rows().rowCount() > 0); });
        o.sort = std::max(o.sort, sira);
        double sayim = yer();
        double arama = -1;
        // The first letter or digit of the top row's value that a key of the keyboard types.
        QString ust;
        if (w.rows().rowCount() > 0)
            for (const QChar ch : w.rows().value(0, w.rows().column(sutun).field).toString())
                if (ch.unicode() < 128 && ch.isLetterOrNumber()) {
                    ust = ch;
                    break;
                }
        if (!ust.isEmpty()) {
            arama = adim([&] { QTest::keyClicks(g, ust); }, hep);
            o.search = std::max(o.search, arama);
            sayim = std::max(sayim, yer());
            w.setSearchText({}); // for the next title
        }
        std::fprintf(stderr,
                     "  by %s: sort_s=%.3f search_s=%.3f place_s=%.3f turn_s=%.3f (row %d)\n",
                     qPrintable(w.rows().column(sutun).field), sira, arama, sayim, enUzunTur,
                     g->currentIndex().row());
        enUzunTur = std::max(enUzunTur, oncekiTur);
    }
    o.turn = enUzunTur;
    return o;
}

// A registered window that holds no list: its opening and the turns that finish it; a report
// window's report over the last two years as well.
Olcum pencere(QWidget& w, double acilis, double once) {
    Olcum o;
    enUzunTur = acilis;
    o.open = acilis;
    QElapsedTimer t;
    t.start();
    // An analysis window whose rows are prepared off its thread: until they are shown.
    if (auto* analiz = qobject_cast<AnalizPenceresi*>(&w); analiz && analiz->Hazirlaniyor()) {
        bekle([&] { return !analiz->Hazirlaniyor(); });
        w.repaint();
        o.first = acilis + saniye(t);
        t.restart();
    }
    // The stock analysis card, whose figures are reckoned off its thread: until they are shown.
    if (auto* kart = qobject_cast<TFStanaliz*>(&w); kart && kart->Hesaplaniyor()) {
        bekle([&] { return !kart->Hesaplaniyor(); });
        w.repaint();
        o.first = acilis + saniye(t);
        t.restart();
    }
    // The bulk salary window, whose rows are written off its thread: until they are listed.
    if (auto* maas = qobject_cast<TFPertopmaas*>(&w); maas && maas->Hazirlaniyor()) {
        bekle([&] { return !maas->Hazirlaniyor(); });
        w.repaint();
        o.first = acilis + saniye(t);
        // A click on every title, to its rows painted in that order (its index built first); the
        // turns count in turn, the slowest on stderr.
        ormo::ui::GridView* g = maas->DbPerMaas;
        QHeaderView* h = g->horizontalHeader();
        double siralama = -1;
        for (int sutun = 0; sutun < h->count(); ++sutun) {
            g->scrollTo(g->gridModel().index(0, sutun));
            t.restart();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
            tur(saniye(t));
            bekle([&] { return !maas->SiraBekleniyor() && !g->gridModel().countPending(); });
            g->viewport()->repaint();
            siralama = std::max(siralama, saniye(t));
            std::fprintf(stderr, "  by %s: sort_s=%.3f\n",
                         qPrintable(g->gridModel().column(sutun).field), saniye(t));
        }
        std::fprintf(stderr, "  slowest sort_s=%.3f\n", siralama);
        t.restart();
    }
    bekle([&] { return t.elapsed() > 200; });
    o.rss = bench::residentMb() - once;
    if (auto* rapor = qobject_cast<ormo::reporting::ReportWindow*>(&w)) {
        const QDate son = bench::sonTarih();
        for (const auto& [ad, gun] :
             {std::pair{"Tarbas", son.addYears(-2).addDays(1)}, std::pair{"Tarbit", son},
              std::pair{"EBastar", son.addYears(-2).addDays(1)}, std::pair{"EBittar", son}})
            if (auto* e = w.findChild<ormo::ui::DateEdit*>(QString::fromLatin1(ad)))
                e->setDate(gun);
        // A period named as the transfer report names it; a first date of its own is a report's
        // one date (the inventory's), not a period's start.
        auto* tarbas = w.findChild<ormo::ui::DateEdit*>(QStringLiteral("ETarbas"));
        if (auto* tarbit = w.findChild<ormo::ui::DateEdit*>(QStringLiteral("ETarbit"));
            tarbas && tarbit) {
            tarbas->setDate(son.addYears(-2).addDays(1));
            tarbit->setDate(son);
        }
        // A report of one year: the books' last.
        if (auto* yil = w.findChild<ormo::ui::NumberEdit*>(QStringLiteral("EYillar")))
            yil->setValue(son.year());
        // The collection list plans one week: the last full week of the books.
        if (w.objectName() == QLatin1String("RTahsilrapor")) {
            const QDate pazartesi = son.addDays(-6 - son.dayOfWeek());
            w.findChild<ormo::ui::DateEdit*>(QStringLiteral("Tarbas"))->setDate(pazartesi);
            w.findChild<ormo::ui::DateEdit*>(QStringLiteral("Tarbit"))
                ->setDate(pazartesi.addDays(5));
            if (auto* kod = w.findChild<QLineEdit*>(QStringLiteral("EKodbit")))
                kod->setText(QStringLiteral("ZZZZZZZZZZ"));
        }
        // The movement totals count the ticked types, and the company's movements are all of a
        // type no box names: none ticked, every type counts, so that the sums are grouped over
        // every movement of the period.
        if (w.objectName() == QLatin1String("RSthartop"))
            w.findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
        // A report of one warehouse: the first.
        if (auto* depo = w.findChild<QComboBox*>(QStringLiteral("EDepo"));
            depo && depo->count() > 1)
            depo->setCurrentIndex(1);
        // The turns from the first build on, apart from the opening's, on stderr.
        const double acilisTuru = enUzunTur;
        enUzunTur = 0;
        t.restart();
        rapor->BSonraClick();
        tur(saniye(t));
        // A list whose rows wait on its count off the window's thread shows them once counted.
        const auto* satirlar =
            rapor->RxRapor ? qobject_cast<const ormo::ui::GridModel*>(rapor->RxRapor->model())
                           : nullptr;
        // A build off the window's thread lists its rows once done.
        const auto ilkSatirlar = [&] {
            return !rapor->building() &&
                   (!satirlar || !satirlar->countPending() || satirlar->rowCount() > 0);
        };
        bekle(ilkSatirlar);
        w.repaint();
        o.first = saniye(t);
        o.rss = std::max(o.rss, bench::residentMb() - once);
        // The orders of " Sıralama ", and the one the window built first.
        const QList<QRadioButton*> siralar = rapor->RSiralama && !rapor->RSiralama->isHidden()
                                                 ? rapor->RSiralama->findChildren<QRadioButton*>()
                                                 : QList<QRadioButton*>();
        qsizetype ilkSira = -1;
        for (qsizetype i = 0; i < siralar.size(); ++i)
            if (siralar[i]->isChecked()) {
                ilkSira = i;
                std::fprintf(stderr, "  by %s: first_s=%.3f\n", qPrintable(siralar[i]->text()),
                             o.first);
            }
        // The rest of the rows, where the window brings them in while it is open.
        QElapsedTimer dinlen;
        dinlen.start();
        bekle([&] { return dinlen.elapsed() > 300; });
        // The last row of the grid, as Ctrl+End shows it once the rows are counted.
        if (QTableView* g = rapor->RxRapor; g && satirlar && satirlar->rowCount() > 0) {
            bekle([&] { return !satirlar->countPending(); });
            g->setFocus();
            t.restart();
            QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
            tur(saniye(t));
            bekle([&] { return g->currentIndex().row() == satirlar->rowCount() - 1; });
            g->viewport()->repaint();
            o.end = saniye(t);
            QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
        }
        // Every value of every row, as "Aktar" reads them into Excel; the memory at its peak
        // while they are read (the file's pages mapped for the read count while mapped), and the
        // processor time it took, every thread's (the work, apart from a loaded machine's waits).
        bench::resetPeak();
        t.restart();
        const double islemci = bench::islemciSaniyesi();
        const ormo::report::DataSet& sonuc = rapor->everyRow();
        okunanBayt = bench::readEveryValue(sonuc);
        o.whole = saniye(t);
        const double butunIslemci = bench::islemciSaniyesi() - islemci;
        const int satir = sonuc.rowCount();
        o.rss = std::max(o.rss, bench::statusMb("VmHWM") - once);
        std::fprintf(stderr, "  report: %d rows, whole read cpu_s=%.3f\n", satir, butunIslemci);
        if (satirlar && satirlar->source()) {
            const Ciplak c = ciplakOkuma(*satirlar->source());
            std::fprintf(stderr, "  whole read bare: %d rows step_s=%s count_s=%s\n", c.satir,
                         qPrintable(sayi(c.adim)), qPrintable(sayi(c.sayim)));
        }
        // The first rows in every other order: the slowest is the figure.
        for (qsizetype i = 0; i < siralar.size(); ++i) {
            if (i == ilkSira)
                continue;
            siralar[i]->setChecked(true);
            t.restart();
            rapor->BSonraClick();
            tur(saniye(t));
            bekle(ilkSatirlar);
            w.repaint();
            const double ilk = saniye(t);
            o.first = std::max(o.first, ilk);
            std::fprintf(stderr, "  by %s: first_s=%.3f\n", qPrintable(siralar[i]->text()), ilk);
        }
        if (!siralar.isEmpty())
            siralar[std::max<qsizetype>(ilkSira, 0)]->setChecked(true);
        std::fprintf(stderr, "  from the build on: longest turn_s=%.3f\n", enUzunTur);
        enUzunTur = std::max(enUzunTur, acilisTuru);
    }
    o.turn = enUzunTur;
    return o;
}

Olcum ekstre() {
    Olcum o;
    const double once = bench::residentMb();
    QElapsedTimer t;
    t.start();
    auto w = std::make_unique<TFCariekstre>();
    w->CariEkstreYukle(bench::kEkstreHesabi);
    w->show();
    auto* onizleme = w->findChild<ormo::report::PageView*>(QStringLiteral("Raponizle"));
    bekle([&] { return w->isVisible() && onizleme && onizleme->pageCount() > 0; });
    o.open = saniye(t);
    o.rss = bench::residentMb() - once;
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
    o.rss = std::max(o.rss, bench::residentMb() - once);
    // Every page laid out again, as printing takes them; then written as PDF, as a print to
    // a file or a printer draws them. The memory they hold counts.
    t.restart();
    const ormo::report::PageSource& basilan = w->hazirRapor();
    const int sayfalar = basilan.pageCount();
    for (int s = 0; s < sayfalar; ++s)
        basilan.page(s);
    const double baski = saniye(t);
    QTemporaryDir klasor;
    t.restart();
    ormo::report::writePdf(w->hazirRapor(), klasor.filePath(QStringLiteral("ekstre.pdf")));
    std::fprintf(stderr,
                 "  statement: %d pages, every page as printing takes them print_s=%.3f, written "
                 "as PDF pdf_s=%.3f\n",
                 sayfalar, baski, saniye(t));
    o.rss = std::max(o.rss, bench::residentMb() - once);
    o.turn = enUzun / 1000.0;
    return o;
}

void stokEkstresi(bool maria) {
    QElapsedTimer acilis, t;
    acilis.start();
    auto w = std::make_unique<TFstokekstre>();
    w->Stsirano = bench::kEkstreKarti;
    w->AlisIzni = true;
    w->show();
    ormo::ui::GridView* g = w->grid();
    enUzunTur = saniye(acilis);
    bekle([&] { return w->isVisible() && w->rows().rowCount() > 0; });
    g->viewport()->repaint();
    const double open = saniye(acilis);
    QHeaderView* h = g->horizontalHeader();
    // A click on a title: the seconds until its rows are painted.
    const auto tikla = [&](int sutun) {
        g->scrollTo(w->rows().index(0, sutun));
        g->setFocus();
        t.start();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
        tur(saniye(t));
        // An order readied off the window's thread first (its index built) until it is listed.
        bekle([&] {
            return w->BeklenenSira().isEmpty() && !w->sorting() &&
                   (!w->rows().countPending() || w->rows().rowCount() > 0);
        });
        g->viewport()->repaint();
        return saniye(t);
    };
    const bool yaziliyordu = w->EkstreYaziliyor();
    const double pressed = tikla(w->rows().columnOf(QStringLiteral("Stfiyat")));
    std::fprintf(stderr, "  while %s: by Stfiyat pressed_s=%.3f (%d rows)\n",
                 yaziliyordu ? "writing" : "written", pressed, w->rows().rowCount());
    bekle([&] { return w->EkstreTamam() && !w->rows().countPending(); });
    const double written = saniye(acilis);
    double sort = -1;
    for (int sutun = 0; sutun < static_cast<int>(w->rows().columns().size()); ++sutun) {
        if (h->isSectionHidden(sutun))
            continue;
        const double sira = tikla(sutun);
        sort = std::max(sort, sira);
        std::fprintf(stderr, "  by %s: sort_s=%.3f\n", qPrintable(w->rows().column(sutun).field),
                     sira);
    }
    std::printf("TFstokekstre-card %s open_s=%.3f pressed_s=%.3f written_s=%.3f sort_s=%.3f "
                "turn_s=%.3f rows=%d\n",
                maria ? "MariaDB" : "SQLite", open, pressed, written, sort, enUzunTur,
                w->rows().rowCount());
    std::fflush(stdout);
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
                maria ? "MariaDB" : "SQLite", saniye(t), bench::hareketSayisi(),
                bench::hareketSayisi());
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
    logInWithEveryRight();
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    Dm->DBK_Ormodb.setTarget(hedef);
    if (!Dm->DBK_Ormodb.connect())
        throw std::runtime_error("cannot open the benchmark company");
    Dm->DBK_Ormodb.attachWork(work);
    if (qEnvironmentVariableIsSet("ORMO_BENCH_TRACE")) {
        // Each statement on stderr as it starts, with the seconds since the company was opened
        // and "ui" where the window's thread runs it ("bg" off it).
        izSaati.start();
        Dm->DBK_Ormodb.setStatementWatch([](const QString& sql, const QVariantMap&) {
            const bool ui = QThread::currentThread() == QCoreApplication::instance()->thread();
            std::fprintf(stderr, "SQL %.3f %s %s\n",
                         static_cast<double>(izSaati.nsecsElapsed()) / 1e9, ui ? "ui" : "bg",
                         qPrintable(sql.left(3000)));
        });
    }

    const auto istendi = [&](const QString& ad) {
        return secilen.isEmpty() || secilen.contains(ad);
    };
    // The pickers list their cards as they open, as a company's default settings have it.
    ProgramAyarlari.Stokliste = true;
    double once = bench::residentMb();
    walkRegisteredLists(
        [&](const QString& ad, ormo::ui::ListWindow& w, double acilis) {
            if (istendi(ad)) {
                std::fprintf(stderr, "%s %s\n", qPrintable(ad), maria ? "MariaDB" : "SQLite");
                yaz(ad, maria, liste(w, acilis, once));
            }
            once = bench::residentMb();
        },
        [&](const QString& ad, QWidget& w, double acilis) {
            if (istendi(ad))
                yaz(ad, maria, pencere(w, acilis, once));
            once = bench::residentMb();
        },
        secilen);
    if (istendi(QStringLiteral("TFStokkart")))
        miktarKontrolu(maria);
    if (istendi(QStringLiteral("TFCariekstre")))
        yaz("TFCariekstre", maria, ekstre());
    if (istendi(QStringLiteral("TFstokekstre-card")))
        stokEkstresi(maria);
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
    ormo::app::installWindows();
    YaziliMesajlar mesajlar;
    ormo::ui::setMessageSink(&mesajlar);
    QStringList secilen = QCoreApplication::arguments().mid(1);
    try {
        // ORMO_BENCH_ENGINE=sqlite or mariadb measures on that engine alone (two runs may make
        // the two companies side by side).
        const QString motor = qEnvironmentVariable("ORMO_BENCH_ENGINE");
        if (motor != QLatin1String("mariadb"))
            calistir(false, secilen);
        if (motor != QLatin1String("sqlite")) {
            if (mariaDbAvailable())
                calistir(true, secilen);
            else
                std::fprintf(stderr, "MariaDB not configured (ORMO_TEST_MARIADB_*): SQLite only\n");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_bench: %s\n", e.what());
        return 1;
    }
    // A place still counted on a connection of its own ends before the program does.
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
