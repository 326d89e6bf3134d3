// Every list window and picker of the registry, in every order it offers: the statements that
// count its rows and read its first and last pages are planned over indexes in that order. A
// list that sorts a table or reads a movement table whole fails, the day it is registered.

#include "cashbank/kasa/kasa_kartlari.h"
#include "cashbank/windows/tfkasahar.h"
#include "orders/irsaliye_sablon.h"
#include "orders/windows/tfirsaliye.h"
#include "orders/windows/tfirssablon.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/ui/fields.h"
#include "platform/ui/list_window.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/shell_hooks.h"
#include "stock/stok_fiyat_degisimi.h"
#include "stock/windows/tfstekbarkod.h"
#include "stock/windows/tfstfiydegis.h"
#include "stock/windows/tfstharfiyat.h"
#include "stock/windows/tfstokekstre.h"
#include "stock/windows/tfstokfiyat.h"
#include "stock/windows/tfstokfiydeg.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "support/gui/registered_lists.h"
#include "workdb/work_tables.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

namespace {

// The tables that grow with the books: a list reads them by an index or not at all.
const QSet<QString> kHareketTablolari = {
    QStringLiteral("carihar"),    QStringLiteral("stokhar"),  QStringLiteral("kasahar"),
    QStringLiteral("bankahar"),   QStringLiteral("fissat"),   QStringLiteral("fishead"),
    QStringLiteral("degertalep"), QStringLiteral("giderbas"), QStringLiteral("genelgid"),
    QStringLiteral("genelgel"),   QStringLiteral("fatura"),   QStringLiteral("fatsatir"),
    QStringLiteral("stokkart"),   QStringLiteral("carikart"), QStringLiteral("crvirman"),
    QStringLiteral("perhar"),     QStringLiteral("arachar"),  QStringLiteral("irssabbas")};

// Rows of every table: more than two pages; the movement tables many pages, so that a server
// weighs an index in the order against a sort as it does over real books.
constexpr int kSatir = 250;
constexpr int kHareketSatiri = 4000;

// Rows of neutral values, the n-th row's numbers n and its texts the number, so that the
// keys of one table meet those of another and every unique index holds.
void doldur(ormo::db::Connection& c, const ormo::db::TableDef& t) {
    if (!t.rows.empty())
        return; // the fixed rows of a type table stay as they are
    const int adet = kHareketTablolari.contains(t.name.toLower()) ? kHareketSatiri : kSatir;
    QStringList adlar, yerler;
    for (const ormo::db::ColumnDef& col : t.columns) {
        adlar << c.dialect().quote(col.name);
        yerler << QStringLiteral("?");
    }
    QSqlQuery q(c.database());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO ") + c.dialect().quote(t.name) +
                          QStringLiteral(" (") + adlar.join(u',') + QStringLiteral(") VALUES (") +
                          yerler.join(u',') + u')'))
        << q.lastError().text().toStdString();
    for (int n = 1; n <= adet; ++n) {
        for (size_t k = 0; k < t.columns.size(); ++k) {
            const ormo::db::ColumnDef& col = t.columns[k];
            QVariant v = n;
            if (col.type == ormo::db::ColumnType::Text || col.type == ormo::db::ColumnType::Memo)
                v = QString::number(n).left(std::max(col.width, 1));
            else if (col.type == ormo::db::ColumnType::Date)
                v = 45000.0 + n % 700;
            else if (col.type == ormo::db::ColumnType::YesNo ||
                     col.type == ormo::db::ColumnType::Smallint)
                v = n % 2;
            q.bindValue(static_cast<int>(k), v);
        }
        ASSERT_TRUE(q.exec()) << t.name.toStdString() << ": " << q.lastError().text().toStdString();
    }
}

struct Okunan {
    QString sql;
    QVariantMap values;
};

class WindowPlans : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        {
            ormo::db::Transaction t(db());
            ormo::db::createSchema(db(), sema);
            for (const ormo::db::TableDef& tablo : sema.tables())
                doldur(db(), tablo);
            t.commit();
        }
        db().attachWork(company_->workLocation());
        {
            ormo::db::Transaction t(db());
            ormo::db::createSchema(db(), GeciciVeritabaniSemasi(QStringLiteral("Ormo")), true);
            t.commit();
        }
        if (db().backend() == ormo::db::Backend::MariaDb)
            for (const ormo::db::TableDef& tablo : sema.tables())
                db().exec(QStringLiteral("ANALYZE TABLE ") + db().dialect().quote(tablo.name));
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        logInWithEveryRight();
        ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
        // The card list and picker list their cards as they open, as a company's default
        // settings have it.
        ProgramAyarlari.Stokliste = true;
    }

    // What the list runs to count its rows and read its first and last pages in the order.
    std::vector<Okunan> okunanlar(const ormo::ui::ListWindow& list, const QString& order) {
        std::vector<Okunan> okunan;
        std::unique_ptr<ormo::db::ListQuery> rows = list.rowsIn(order);
        if (!rows)
            return okunan;
        const std::unique_ptr<ormo::db::ListQuery> once = list.rowsIn(order);
        ormo::db::Connection& c = rows->connection();
        c.setStatementWatch([&](const QString& sql, const QVariantMap& values) {
            if (sql.trimmed().startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
                okunan.push_back({sql, values});
        });
        try {
            ormo::db::Query q(c);
            if (!rows->canSlice()) {
                rows->openWhole(q);
            } else {
                // The first page as the window reads it while the rows are still counted: an
                // order grouped by an inner join reads its directory's first groups for it.
                if (once && once->canSlice() && once->slicesBeforeCount()) {
                    for (const ormo::db::ListQuery::Part& part : once->sliceParts(0, 100, -1)) {
                        once->openPart(q, part);
                        q.close();
                    }
                }
                const int n = rows->count();
                for (const int first : {0, std::max(n - 100, 0)})
                    for (const ormo::db::ListQuery::Part& part : rows->sliceParts(first, 100, n)) {
                        rows->openPart(q, part);
                        q.close();
                    }
            }
        } catch (...) {
            c.setStatementWatch({});
            throw;
        }
        c.setStatementWatch({});
        return okunan;
    }

    // The orders the list offers and those its titles choose: a list that sorts by its titles
    // its own way (rebuilding its query for the column) names them nowhere else, so each title
    // is clicked, as a user would, and the order it leaves is taken.
    static QStringList siralar(ormo::ui::ListWindow& list) {
        QStringList out = list.offeredOrders();
        ormo::ui::GridView* g = list.grid();
        QHeaderView* h = g->horizontalHeader();
        for (int sutun = 0; sutun < h->count(); ++sutun) {
            if (h->isSectionHidden(sutun))
                continue;
            g->scrollTo(g->model()->index(0, sutun));
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
            if (!list.currentOrder().isEmpty() && !out.contains(list.currentOrder()))
                out << list.currentOrder();
        }
        return out;
    }

    // The faults of one list: for each order, the first statement that sorts the rows of a
    // movement table or reads one whole.
    struct Hata {
        QString order;
        QString text;
    };
    std::vector<Hata> hatalar(ormo::ui::ListWindow& list) {
        std::vector<Hata> out;
        for (const QString& order : siralar(list)) {
            // An order no index serves that the list reads only so far: one bounded sort.
            if (const auto rows = list.rowsIn(order); rows && rows->bound() > 0) {
                for (const Okunan& o : okunanlar(list, order))
                    EXPECT_TRUE(o.sql.contains(QStringLiteral(" LIMIT %1").arg(rows->bound())))
                        << order.toStdString() << ": " << o.sql.toStdString();
                continue;
            }
            QSet<QString> bakilan; // a statement read twice is planned once
            for (const Okunan& o : okunanlar(list, order)) {
                if (bakilan.contains(o.sql))
                    continue;
                bakilan.insert(o.sql);
                const QueryPlan plan =
                    explainStatement(list.rowsIn(order)->connection(), o.sql, o.values);
                QStringList tam;
                for (const QString& t : plan.scanned)
                    if (kHareketTablolari.contains(t.toLower()))
                        tam << t;
                // A count or a grouping walks its table's index whole; any other statement
                // walking a movement table's index whole (the directory of an order's groups
                // read from the joined table rather than from the list's rows) reads it all.
                static const QRegularExpression sayim(QStringLiteral(R"(COUNT\(|\bGROUP\s+BY\b)"),
                                                      QRegularExpression::CaseInsensitiveOption);
                if (!sayim.match(o.sql).hasMatch())
                    for (const QString& t : plan.walked)
                        if (kHareketTablolari.contains(t.toLower()))
                            tam << t;
                // A sort of a small table of definitions costs nothing; one beside a movement
                // table sorts the movements.
                bool hareket = !tam.isEmpty();
                for (const QString& t : o.sql.split(QRegularExpression(QStringLiteral("\\W+"))))
                    hareket = hareket || kHareketTablolari.contains(t.toLower());
                if ((plan.sortsTable && hareket) || !tam.isEmpty()) {
                    out.push_back(
                        {order,
                         QStringLiteral("%1%2\n%3\n%4")
                             .arg(plan.sortsTable ? QStringLiteral("sorts rows") : QString(),
                                  tam.isEmpty() ? QString()
                                                : QStringLiteral(" reads whole: ") + tam.join(u' '),
                                  o.sql, plan.text)});
                    break;
                }
            }
        }
        return out;
    }
};

// Orders that still sort their rows, each for the reason given beside it. Each fails here once
// it reads over an index, so that it is taken off.
const std::set<std::pair<QString, QString>> kHenuzSiralanan = {
    // One customer's sales and instalments, found by the customer's index and sorted among
    // themselves: as many rows as one customer has.
    {QStringLiteral("TFMustaksits"), QStringLiteral("Aldigi, Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("IlgiliSozlesme, Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("Odedigi, Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("Tahtarih, Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("Tahtip, Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("Taksit, Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("Taksittipi, Sirano")},
    {QStringLiteral("TFMustaksits"), QStringLiteral("Tur, Sirano")},
    // The items falling due: their kinds narrow them further than the due date, whose index
    // would walk every paid item of the past.
    {QStringLiteral("TRCekvadegec"), QStringLiteral("Cek.Cvade, Cek.Csirano")},
    // The barcode screen's extra barcodes, far fewer than the cards: read over their barcodes'
    // index and sorted, where a walk of the cards in the order would visit every card without
    // one; the cards' own half reads its index alone.
    {QStringLiteral("TFBarkodbas"), QStringLiteral("Stokadi, Stsirano, Ekbar")},
    {QStringLiteral("TFBarkodbas"), QStringLiteral("Stokkod, Stsirano, Ekbar")},
    // The accounts by their running debit and credit, which every account movement rewrites:
    // an index of each would cost every posting; the accounts are far fewer than their
    // movements.
    {QStringLiteral("TFCarikart"), QStringLiteral("borc")},
    {QStringLiteral("TFCarikart"), QStringLiteral("alacak")},
    // The accounts by the names of their representative and group, ordered by the select's
    // aliases: the list cannot tell them from the account's own columns to read them group by
    // group.
    {QStringLiteral("TFCarikart"), QStringLiteral("personel")},
    {QStringLiteral("TFCarikart"), QStringLiteral("grupadi")},
};

// The card list and the card picker share their orders. The order by group and sub-group
// reads group by group, each group's cards sorted by their sub-group. (Those by the quantities
// every stock movement and order rewrites read only their first cards, bounded.)
const std::set<QString> kKartSiralari = {
    QStringLiteral("Stokgrup.Aciklama, Stokaltgr.Aciklama"),
};

std::set<std::pair<QString, QString>> henuzSiralananlar() {
    std::set<std::pair<QString, QString>> hepsi = kHenuzSiralanan;
    for (const QString& sira : kKartSiralari)
        for (const char* liste : {"TFStokkart", "TFStoksec"})
            hepsi.insert({QLatin1String(liste), sira});
    return hepsi;
}

TEST_P(WindowPlans, EveryRegisteredListReadsItsOrdersOverIndexes) {
    int listeler = 0;
    const std::set<std::pair<QString, QString>> siralanan = henuzSiralananlar();
    std::set<std::pair<QString, QString>> kalan = siralanan;
    // A server weighs its plans by the rows it holds: over a small company it sorts a few
    // thousand rows where it walks an index over real books. Its plans are written out; the
    // file engine's, which do not weigh rows, judge.
    const bool yargilar = GetParam() == TestBackend::Sqlite;
    walkRegisteredLists([&](const QString& ad, ormo::ui::ListWindow& list, double) {
        ++listeler;
        for (const Hata& h : hatalar(list)) {
            const std::string metin =
                ad.toStdString() + ", order " + h.order.toStdString() + ": " + h.text.toStdString();
            if (!yargilar)
                std::fprintf(stderr, "server plan: %s\n", metin.c_str());
            else if (kalan.erase({ad, h.order}) == 0 && !siralanan.count({ad, h.order}))
                ADD_FAILURE() << metin;
        }
    });
    if (yargilar)
        for (const auto& [ad, order] : kalan)
            ADD_FAILURE() << ad.toStdString() << ", order " << order.toStdString()
                          << " reads over an index now: take it off the table";
    // The registry holds the lists of every built area and the shared pickers.
    EXPECT_GE(listeler, 19);
}

// A list whose order no index of its table serves.
class SirasizListe : public ormo::ui::ListWindow {
public:
    explicit SirasizListe(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
        addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"));
        setQuery(QStringLiteral("SELECT Sirano, Aciklama FROM Fissat"), QStringLiteral("Sirano"));
        setDefaultOrder(QStringLiteral("Fissat.Sirano"));
        addSortColumn(QStringLiteral("Aciklama"), QStringLiteral("Fissat.Aciklama"));
    }
};

// The same order chosen by the list's own handling of its titles, named nowhere else.
class KendiSiralayanListe : public ormo::ui::ListWindow {
public:
    explicit KendiSiralayanListe(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
        addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"));
        setQuery(QStringLiteral("SELECT Sirano, Aciklama FROM Fissat"), QStringLiteral("Sirano"));
        setDefaultOrder(QStringLiteral("Fissat.Sirano"));
        connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) {
            setDefaultOrder(QStringLiteral("Fissat.Aciklama"));
            refresh();
        });
    }
};

TEST_P(WindowPlans, AnOrderWithoutAnIndexIsFound) {
    TumPencereleriKaydet();
    const std::pair<const char*, std::function<QWidget*(QWidget*)>> listeler[] = {
        {"TFSirasizListe", [](QWidget* p) { return new SirasizListe(p); }},
        {"TFKendiSiralayanListe", [](QWidget* p) { return new KendiSiralayanListe(p); }},
    };
    for (const auto& [ad, yap] : listeler) {
        SCOPED_TRACE(ad);
        PencereKaydet(QLatin1String(ad), yap);
        std::vector<Hata> bulunan;
        walkRegisteredLists(
            [&](const QString&, ormo::ui::ListWindow& list, double) { bulunan = hatalar(list); },
            {}, {QLatin1String(ad)});
        PencereKaydiniSil(QLatin1String(ad));
        ASSERT_EQ(bulunan.size(), 1u);
        EXPECT_EQ(bulunan[0].order, QStringLiteral("Fissat.Aciklama"));
        EXPECT_TRUE(bulunan[0].text.startsWith(QStringLiteral("sorts rows")))
            << bulunan[0].text.toStdString();
    }
}

// Orders led by a joined table's columns with no index of the joined table in them, each for the
// reason given: their directory is read whole, over every row of the list.
const std::set<std::pair<QString, QString>> kYurunmeyen = {
    // The appraisals by the name of their state and of their report format: the appraisals
    // name these few types by a number of the type's own, not its key. With an index of that
    // number, rows naming no type were read by their numbers and the file engine sorted every
    // appraisal for them: their directory is read whole, off the window's thread.
    {QStringLiteral("TFDegerteklif"), QStringLiteral("Degertip.Aciklama")},
    {QStringLiteral("TFDegerteklif"), QStringLiteral("Degerrapor.Aciklama")},
};

// Each order led by a joined table's columns walks the joined rows in the order over an index of
// that table, as far as a page needs them, rather than grouping every row of the list first.
TEST_P(WindowPlans, EveryOrderByAJoinedTableWalksAnIndexOfIt) {
    std::set<std::pair<QString, QString>> kalan = kYurunmeyen;
    int yuruyen = 0;
    walkRegisteredLists([&](const QString& ad, ormo::ui::ListWindow& list, double) {
        for (const QString& order : siralar(list)) {
            const std::unique_ptr<ormo::db::ListQuery> rows = list.rowsIn(order);
            if (!rows || !rows->canSlice() || !rows->groupedByJoin())
                continue;
            const bool yok = rows->joinedOrderIndex().isEmpty();
            if (kalan.erase({ad, order}) > 0)
                EXPECT_TRUE(yok) << ad.toStdString() << ", order " << order.toStdString()
                                 << " walks an index now: take it off the table";
            else if (yok)
                ADD_FAILURE() << ad.toStdString() << ", order " << order.toStdString()
                              << ": no index of the joined table leads with its columns";
            else
                ++yuruyen;
        }
    });
    for (const auto& [ad, order] : kalan)
        ADD_FAILURE() << ad.toStdString() << ", order " << order.toStdString()
                      << " is no order by a joined table now: take it off the table";
    EXPECT_GE(yuruyen, 10);
}

// The movements of one box, opened from the box list: its orders as every list's, and the
// totals it shows summed over an index alone, not over the movements.
TEST_P(WindowPlans, TheBoxMovementsAndTheirTotalsReadIndexesAlone) {
    std::vector<Okunan> okunan;
    db().setStatementWatch([&](const QString& sql, const QVariantMap& values) {
        if (sql.contains(QStringLiteral("SUM(Giren)")))
            okunan.push_back({sql, values});
    });
    TFKasahar w;
    w.Kasasira = 1;
    w.Kasaadi = QStringLiteral("Merkez");
    w.show();
    // The totals are summed on a connection of the box list's own, which takes the watch along.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.toplamlarSayiliyor(); }, 10000));
    db().setStatementWatch({});
    for (const Hata& h : hatalar(w))
        ADD_FAILURE() << "order " << h.order.toStdString() << ": " << h.text.toStdString();
    ASSERT_FALSE(okunan.empty());
    const QueryPlan plan = explainStatement(db(), okunan[0].sql, okunan[0].values);
    EXPECT_TRUE(plan.scanned.isEmpty()) << plan.text.toStdString();
    // The server picks among the indexes of the box by the rows it holds.
    if (GetParam() == TestBackend::Sqlite) {
        EXPECT_TRUE(plan.text.contains(QStringLiteral("COVERING INDEX Kasahar_KasaToplam")))
            << plan.text.toStdString();
    }
}

// The box list reads the boxes alone; the totals it shows beside them are summed over the totals'
// index alone, box after box, for every box or for those reserved for the user.
TEST_P(WindowPlans, TheBoxTotalsAreSummedOverTheirIndexAlone) {
    for (const bool izinli : {false, true}) {
        SCOPED_TRACE(izinli);
        std::vector<Okunan> okunan;
        db().setStatementWatch([&](const QString& sql, const QVariantMap& values) {
            if (sql.contains(QStringLiteral("SUM(Giren)")))
                okunan.push_back({sql, values});
        });
        const QHash<int, KasaToplami> toplamlar = KasaToplamlari(db(), izinli, QStringLiteral("1"));
        db().setStatementWatch({});
        EXPECT_FALSE(toplamlar.isEmpty());
        ASSERT_EQ(okunan.size(), 1u);
        const QueryPlan plan = explainStatement(db(), okunan[0].sql, okunan[0].values);
        // The reservations are read whole: a user's few rows.
        for (const QString& t : plan.scanned)
            EXPECT_FALSE(kHareketTablolari.contains(t.toLower())) << plan.text.toStdString();
        if (GetParam() == TestBackend::Sqlite) {
            EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
            EXPECT_TRUE(plan.text.contains(QStringLiteral("COVERING INDEX Kasahar_KasaToplam")))
                << plan.text.toStdString();
        }
    }
}

// The lists the card list opens for one card: special prices, price history, extra barcodes.
TEST_P(WindowPlans, TheListsOfOneCardReadTheirOrdersOverIndexes) {
    TFStokfiyat fiyatlar;
    fiyatlar.Stsirano = 2;
    fiyatlar.FiyatTuru = 2;
    TFStokfiydeg gecmis;
    gecmis.Stsirano = 2;
    TFStekbarkod barkodlar;
    barkodlar.StokNo = 2;
    for (ormo::ui::ListWindow* w :
         std::initializer_list<ormo::ui::ListWindow*>{&fiyatlar, &gecmis, &barkodlar}) {
        w->show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isEmpty()) << w->objectName().toStdString();
        for (const Hata& h : hatalar(*w))
            ADD_FAILURE() << w->objectName().toStdString() << ", order " << h.order.toStdString()
                          << ": " << h.text.toStdString();
        w->close();
    }
}

// The delivery-note templates, a modal list over the delivery-note list.
TEST_P(WindowPlans, TheDeliveryNoteTemplatesReadTheirOrdersOverIndexes) {
    IrsaliyeKaydi b;
    IrsaliyeTemizle(b);
    b.Crsirano = 1;
    b.Itur = 2;
    IrsaliyeSablonServisi(db()).SablonKaydet(b, {}, 9, {});
    if (db().backend() == ormo::db::Backend::MariaDb)
        db().exec(QStringLiteral("ANALYZE TABLE Irssabbas"));
    TFirsaliye liste;
    TFIrssablon sablonlar(liste);
    // Over the note list as a window of its own, as its modal showing makes it.
    sablonlar.setWindowFlag(Qt::Window);
    sablonlar.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sablonlar.isEmpty());
    for (const Hata& h : hatalar(sablonlar))
        ADD_FAILURE() << "order " << h.order.toStdString() << ": " << h.text.toStdString();
    sablonlar.close();
}

// The lists of the stock bulk jobs: the movements to re-price and the work rows of the bulk
// price change.
TEST_P(WindowPlans, TheStockBulkJobListsReadTheirOrdersOverIndexes) {
    StokFiyatlariniGetir(db(), {}, 4);
    TFStfiydegis fiyatlar;
    TFStharfiyat hareketler;
    hareketler.Ebastar->setDate(QDate(2026, 3, 1));
    hareketler.EBittar->setDate(QDate(2026, 3, 31));
    for (ormo::ui::ListWindow* w :
         std::initializer_list<ormo::ui::ListWindow*>{&fiyatlar, &hareketler}) {
        w->show();
        QCoreApplication::processEvents();
        if (w == &hareketler)
            hareketler.SecClick();
        for (const Hata& h : hatalar(*w))
            ADD_FAILURE() << w->objectName().toStdString() << ", order " << h.order.toStdString()
                          << ": " << h.text.toStdString();
        w->close();
    }
    EXPECT_FALSE(fiyatlar.isEmpty());
}

// The stock statement of a card, long enough to be written in parts: its work rows in every
// order its titles offer read over the work table's indexes, not sorted; its own orders (date,
// account code, title) over the indexes it is written with, the others over the index a title
// has built for its order.
TEST_P(WindowPlans, TheStockStatementReadsEveryOrderOverAnIndex) {
    db().exec(QStringLiteral("UPDATE Stokhar SET Stsirano = 2"));
    TFstokekstre w;
    w.Stsirano = 2;
    w.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w.EkstreTamam() && !w.rows().countPending(); }, 60000));
    ASSERT_GE(w.rows().rowCount(), kHareketSatiri);
    if (db().backend() == ormo::db::Backend::MariaDb)
        db().exec(QStringLiteral("ANALYZE TABLE ") + db().work(QStringLiteral("DStokekstre")));
    QHeaderView* h = w.grid()->horizontalHeader();
    QSet<QString> bakilan;
    for (int sutun = 0; sutun < h->count(); ++sutun) {
        if (h->isSectionHidden(sutun))
            continue;
        w.grid()->scrollTo(w.rows().index(0, sutun));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.BeklenenSira().isEmpty(); }, 30000));
        const QString order = w.currentOrder();
        if (bakilan.contains(order))
            continue;
        bakilan.insert(order);
        const std::vector<Okunan> okunan = okunanlar(w, order);
        ASSERT_FALSE(okunan.empty()) << order.toStdString();
        for (const Okunan& o : okunan) {
            const QueryPlan plan = explainStatement(db(), o.sql, o.values);
            if (!plan.sortsTable)
                continue;
            const std::string metin =
                order.toStdString() + "\n" + o.sql.toStdString() + "\n" + plan.text.toStdString();
            // A server weighs its plans by the rows it holds: written out, as the registry's.
            if (GetParam() == TestBackend::Sqlite)
                ADD_FAILURE() << metin;
            else
                std::fprintf(stderr, "server plan: %s\n", metin.c_str());
        }
    }
    // Every column shown but the currency's, the warehouse's and the lots' (off in the company's
    // settings): their orders are each their column's.
    EXPECT_GE(bakilan.size(), 14);
    w.close();
}

ORMO_COMPANY_BACKENDS(WindowPlans);

} // namespace
