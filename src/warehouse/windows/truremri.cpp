/*
 * Lists production orders chosen by recipe, period, special code, warehouses and state, and beside
 * them the goods lines of the current order and the period's expenses by type. buildQuery states
 * the query for the orders; once they are shown, resultShown makes the first one current, lists
 * its lines and fills the expenses. From then on each change of the current row runs
 * satirlariListele again, which reads the order's key from the grid's model. For printing,
 * setVariables sums over the filtered orders with statements of its own, while prepareReport hands
 * over the rows of the three side grids. The condition builders are shared by the grids and the
 * sums, so both follow the same filters.
 */
#include "warehouse/windows/truremri.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/secim_kutusu.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The lines of one order of a kind, with the card's list prices.
const QString kSatirSecimi =
    QStringLiteral("SELECT Urfsat.*, Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Fiyat1 AS Alfiy, "
                   "Stokkart.Fiyat4 AS Satfiy");
// LEFT JOIN, so a line whose card row is missing is still listed, with the card's columns empty.
const QString kSatirKaynagi =
    QStringLiteral("FROM Urfsat LEFT JOIN Stokkart ON Urfsat.Stsirano = Stokkart.Stsirano");

// A combo box with an "X" button beside it that goes back to entry 0, the one that stands for no
// choice. The box is the context object of the connection, so the connection ends with it.
QComboBox* temizlenen(QWidget* sayfa, QFormLayout* form, const QString& ad, const QString& baslik) {
    QComboBox* k = ormo::ui::comboField(sayfa, ad);
    QToolButton* t = ormo::ui::toolButton(sayfa, QStringLiteral("Sb") + ad, QStringLiteral("X"),
                                          QStringLiteral("Temizle"));
    QObject::connect(t, &QToolButton::clicked, k, [k] { k->setCurrentIndex(0); });
    form->addRow(baslik, ormo::ui::sideBySide({k, t}, sayfa));
    return k;
}

} // namespace

TRUremri::TRUremri(QWidget* parent)
    : StokRaporPenceresi(*StokRaporAyarlari(QStringLiteral("TRUremri")), parent) {
    setObjectName(QStringLiteral("RUremri"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Tarbas = ormo::ui::dateField(sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(sayfa, QStringLiteral("Tarbit"));
    Erecete = temizlenen(sayfa, form, QStringLiteral("Erecete"), QStringLiteral(" Reçete "));
    form->addRow(QStringLiteral(" Tarih Aralığı "), ormo::ui::sideBySide({Tarbas, Tarbit}, sayfa));
    EOzelkod = ormo::ui::textField(sayfa, QStringLiteral("EOzelkod"), 10);
    form->addRow(QStringLiteral(" Özel Kod "), EOzelkod);
    EDepogir =
        temizlenen(sayfa, form, QStringLiteral("EDepogir"), QStringLiteral(" Mal Giriş Deposu "));
    EDepocik = temizlenen(sayfa, form, QStringLiteral("EDepocik"),
                          QStringLiteral(" Üretim Çıkış Deposu "));
    EDurum = ormo::ui::comboField(sayfa, QStringLiteral("EDurum"),
                                  {QStringLiteral("Hepsi"), QStringLiteral("Başlamadı"),
                                   QStringLiteral("Üretiliyor"), QStringLiteral("Bitti")});
    form->addRow(QStringLiteral(" Durum "), EDurum);
    Esifirlari = ormo::ui::comboField(sayfa, QStringLiteral("Esifirlari"),
                                      {QStringLiteral("Gösterme"), QStringLiteral("Göster")});
    form->addRow(QStringLiteral(" Miktarı Sıfır Olanları "), Esifirlari);
    EGidozkod = ormo::ui::textField(sayfa, QStringLiteral("EGidozkod"), 5);
    form->addRow(QStringLiteral(" Gider Özel Kod "), EGidozkod);
    // Each order names its column with the table: the query joins Urfbas and Uretbas, and a bare
    // Sirano would be ambiguous between them.
    setOrderings({{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Urfbas.Tarih")},
                  {QStringLiteral("Reçete No"), QStringLiteral("ORDER BY Uretbas.Kod")},
                  {QStringLiteral("Fiş No"), QStringLiteral("ORDER BY Urfbas.Fisno")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Urfbas.Sirano")}});
    // The orders' grid and the three others on the pages of SBilgiler.
    SBilgiler = new QTabWidget(Sayfa2);
    SBilgiler->setObjectName(QStringLiteral("SBilgiler"));
    // The tabs take the place of the grid box first; only then does the box become their first
    // page, since addTab gives it a new parent.
    replaceGridBox(SBilgiler);
    RxRapor->setObjectName(QStringLiteral("DBRapor"));
    SBilgiler->addTab(Gridgrup, QStringLiteral("Emirler"));
    const auto grid = [&](const QString& ad, const QString& baslik) {
        auto* v = new QTableView(SBilgiler);
        v->setObjectName(ad);
        SBilgiler->addTab(v, baslik);
        return v;
    };
    DBGirenler = grid(QStringLiteral("DBGirenler"), QStringLiteral("Girenler"));
    DBCikanlar = grid(QStringLiteral("DBCikanlar"), QStringLiteral("Çıkanlar"));
    DbGiderler = grid(QStringLiteral("DbGiderler"), QStringLiteral("Giderler"));
    dateColumns_ << QStringLiteral("Tarih") << QStringLiteral("Bastar") << QStringLiteral("Bittar")
                 << QStringLiteral("Testar");
    finishFilters();
    resize(1000, 680);
}

void TRUremri::firstShown() {
    // Recipes are read in the order of their code but shown by their description. Sirano is the
    // key that Urfbas.Recete holds, so it is what the filter compares.
    KutuArkadaDoldur(Erecete, Dm->DBK_Ormodb, QStringLiteral("Uretbas"),
                     QStringLiteral("SELECT Sirano, Aciklama FROM Uretbas ORDER BY Kod"),
                     QStringLiteral("Sirano"), QStringLiteral("Aciklama"));
    // Filled before clearFilters, which selects entry 0: an empty box has no such entry to select.
    DepoKutusuDoldur(Dm->DBK_Ormodb, EDepogir, QStringLiteral("Depokod"));
    DepoKutusuDoldur(Dm->DBK_Ormodb, EDepocik, QStringLiteral("Depokod"));
    clearFilters();
    Erecete->setFocus();
}

void TRUremri::clearFilters() {
    // The zero lines' choice and the expense special code keep their values.
    EOzelkod->clear();
    // Both dates start at today instead of empty, so the first list covers one day. The same two
    // dates also limit the expenses.
    Tarbas->setDate(QDate::currentDate());
    Tarbit->setDate(QDate::currentDate());
    for (QComboBox* k : {EDepogir, EDepocik, Erecete, EDurum})
        k->setCurrentIndex(0);
    SiralamaIlki(RSiralama);
    SBilgiler->setCurrentIndex(0);
}

// Adds the filters on the orders to k and their values to p, without clearing either, so a caller
// may put conditions of its own first. Every condition names Urfbas, which must therefore be in
// the caller's FROM: buildQuery reads it directly, setVariables joins it to the lines.
void TRUremri::emirKosullari(QStringList& k, QVariantMap& p) const {
    const KosulToplayici t{k, p};
    TarihAraligi(k, p, QStringLiteral("Urfbas.Tarih"), Tarbas, Tarbit, QStringLiteral("Tar"));
    // A key of 0 or less means nothing is chosen and adds no condition, so the orders of every
    // recipe or warehouse stay in.
    const auto anahtar = [&](const QComboBox* kutu, const char* alan, const char* ad) {
        if (const int s = KutuSecili(kutu); s > 0)
            t.ekle(QString::fromLatin1(alan), QString::fromLatin1(ad), s);
    };
    anahtar(Erecete, "Urfbas.Recete =", "Recete");
    anahtar(EDepogir, "Urfbas.Girdepo =", "Girdepo");
    anahtar(EDepocik, "Urfbas.Cikdepo =", "Cikdepo");
    t.metin(EOzelkod, QStringLiteral("Urfbas.Ozelkod ="), QStringLiteral("Ozelkod"));
    // " Durum " restricts the orders: not started 0, in production 1, finished 2.
    if (EDurum->currentIndex() > 0)
        t.ekle(QStringLiteral("Urfbas.Durum ="), QStringLiteral("Durum"),
               EDurum->currentIndex() - 1);
}

// The filters on the expenses, used for the grid by type and for the printed total. With no date
// and no special code k is left as it came, so a caller that starts with an empty list must be
// ready to leave out WHERE.
void TRUremri::giderKosullari(QStringList& k, QVariantMap& p) const {
    TarihAraligi(k, p, QStringLiteral("Genelgid.Tarih"), Tarbas, Tarbit, QStringLiteral("Gid"));
    KosulToplayici{k, p}.metin(EGidozkod, QStringLiteral("Genelgid.Ozkod ="),
                               QStringLiteral("Gidozkod"));
}

ormo::reporting::ReportWindow::QueryParts TRUremri::buildQuery() {
    QueryParts q;
    q.select =
        QStringLiteral("SELECT Urfbas.*, Uretbas.Kod AS Recetekod, Uretbas.Aciklama AS Receteadi");
    // Each order's recipe looked up by its key, the orders driving: read in the index of the
    // order (by number or in entry order, over a long period), the first page is its first rows.
    // Left to weigh the join itself, the server may start from the recipes and sort every order
    // of the period for the page.
    q.from = QStringLiteral("FROM Urfbas ") +
             Dm->DBK_Ormodb.dialect().lookedUpJoin(QStringLiteral("Uretbas"),
                                                   QStringLiteral("Uretbas_Sirano")) +
             QStringLiteral(" ON Urfbas.Recete = Uretbas.Sirano");
    emirKosullari(q.conditions, q.parameters);
    // Sirano comes from Urfbas.*; the recipe's columns are renamed and its own Sirano is not
    // selected, so the name stays unique. satirlariListele reads the order's key under this name.
    q.key = QStringLiteral("Sirano");
    return q;
}

void TRUremri::resultShown() {
    StokRaporPenceresi::resultShown();
    SBilgiler->setCurrentIndex(0);
    if (RxRapor->model()->rowCount() > 0)
        RxRapor->setCurrentIndex(RxRapor->model()->index(0, 0));
    // Called directly as well as by the signal: with no orders, or with the current row unchanged,
    // no currentRowChanged comes and the lines would stay those of the previous result.
    satirlariListele();
    // This runs after every build. A view given a new model gets a new selection model, which
    // needs connecting again; where it is still the same one, UniqueConnection keeps the lines
    // from being listed twice per change.
    connect(RxRapor->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TRUremri::satirlariListele, Qt::UniqueConnection);
    // The period's expenses by type, not linked to the orders: each type with an expense in the
    // period, its sum over the index of the type's expenses by date, which holds what the
    // conditions test and what is summed (the few types read whole, not the period's expenses).
    QStringList k{QStringLiteral("Genelgid.Gidsirano = Gidertur.Sirano")};
    QueryParts g;
    // The link to the type is already in k, so the joined text after WHERE is never empty,
    // whatever the filters.
    giderKosullari(k, g.parameters);
    const QString giderler =
        QStringLiteral(" FROM Genelgid WHERE ") + k.join(QStringLiteral(" AND "));
    g.select = QStringLiteral("SELECT Gidertur.Sirano AS Gidsirano, Gidertur.Gidkod AS Giderkod, "
                              "Gidertur.Aciklama AS GidAciklama, (SELECT SUM(Genelgid.Miktar)") +
               giderler + QStringLiteral(") AS TopMiktar");
    g.from = QStringLiteral("FROM Gidertur");
    // Tests for expense rows, not for their sum: a type with expenses of 100 and -100 stays listed
    // with a total of 0, while one without expenses in the period is left out.
    g.conditions << QStringLiteral("EXISTS (SELECT 1") + giderler + u')';
    g.orderBy = QStringLiteral("ORDER BY Gidertur.Sirano");
    listInto(*DbGiderler, g);
}

// Lists the goods lines of the current order in both grids. Without a current row the key is -1
// and the queries run all the same, so that no lines of an earlier order remain.
void TRUremri::satirlariListele() {
    const QModelIndex at = RxRapor->currentIndex();
    const auto* emirler = qobject_cast<const ormo::ui::GridModel*>(RxRapor->model());
    const int emir =
        at.isValid() && emirler ? emirler->value(at.row(), QStringLiteral("Sirano")).toInt() : -1;
    // Tip 1 marks the lines of DBGirenler and 2 those of DBCikanlar, the same split setVariables
    // makes between its "Gir" and "Cik" sums.
    for (auto [v, tip] : {std::pair{DBGirenler, 1}, std::pair{DBCikanlar, 2}}) {
        QueryParts s;
        s.select = kSatirSecimi;
        s.from = kSatirKaynagi;
        s.conditions << QStringLiteral("Urfsat.Urembasno = :Emir")
                     << QStringLiteral("Urfsat.Tip = %1").arg(tip);
        // Read at each listing, so a changed choice takes effect at the next change of row without
        // a new build. A NULL quantity fails the test too and is hidden with the zeros.
        if (Esifirlari->currentIndex() == 0)
            s.conditions << QStringLiteral("Urfsat.Miktar <> 0");
        s.parameters.insert(QStringLiteral("Emir"), emir);
        s.orderBy = QStringLiteral("ORDER BY Urfsat.Sirano");
        s.key = QStringLiteral("Sirano");
        listInto(*v, s);
    }
}

void TRUremri::setVariables(ormo::report::Report& Rapor) {
    // Entry 0 is no choice, so the layout gets an empty text for it; the warehouses below follow
    // the same rule.
    Rapor.setVariable(QStringLiteral("Recete"),
                      Erecete->currentIndex() > 0 ? Erecete->currentText() : QString());
    Rapor.setVariable(QStringLiteral("Tarbas"), RaporTarihi(Tarbas, QString()));
    Rapor.setVariable(QStringLiteral("Tarbit"), RaporTarihi(Tarbit, QString()));
    const auto depo = [](const QComboBox* k) {
        return k->currentIndex() > 0 ? k->currentText() : QString();
    };
    Rapor.setVariable(QStringLiteral("Aldepo"), depo(EDepogir));
    Rapor.setVariable(QStringLiteral("Verdepo"), depo(EDepocik));
    // Used and produced quantities valued at the cards' list prices 1 and 4, whatever
    // " Miktarı Sıfır Olanları " hides: both in one statement, so that they are of one moment
    // and an order saved meanwhile counts in both or in neither.
    QStringList k{QStringLiteral("Urfsat.Tip IN (1, 2)")};
    QVariantMap p;
    emirKosullari(k, p);
    // One row per Tip, summed over all the filtered orders and not just the current one. Lines of
    // 2 at a list price of 10 and 3 at 4 give ToplaMiktar 5 and Altop 32.
    ormo::db::Query t(
        Dm->DBK_Ormodb,
        QStringLiteral("SELECT Urfsat.Tip, SUM(Urfsat.Miktar) AS ToplaMiktar, "
                       "SUM(Stokkart.Fiyat1 * Urfsat.Miktar) AS Altop, "
                       "SUM(Stokkart.Fiyat4 * Urfsat.Miktar) AS Sattop FROM Stokkart INNER JOIN "
                       "Urfsat ON Stokkart.Stsirano = Urfsat.Stsirano INNER JOIN Urfbas ON "
                       "Urfsat.Urembasno = Urfbas.Sirano WHERE ") +
            k.join(QStringLiteral(" AND ")) + QStringLiteral(" GROUP BY Urfsat.Tip"));
    for (auto it = p.begin(); it != p.end(); ++it)
        t.bind(it.key(), it.value());
    // Both sets start at 0 because GROUP BY returns no row for a Tip without lines, and the
    // layout's variables must not keep the values of an earlier print.
    for (const char* onek : {"Gir", "Cik"}) {
        const QString o = QString::fromLatin1(onek);
        for (const char* ad : {"miktar", "TopFiy1", "TopFiy4"})
            Rapor.setVariable(o + QLatin1String(ad), 0.0);
    }
    for (t.open(); !t.eof(); t.next()) {
        // Anything but 1 counts as "Cik", which holds only because the statement is limited to Tip
        // 1 and 2.
        const QString o =
            t.asInt(QStringLiteral("Tip")) == 1 ? QStringLiteral("Gir") : QStringLiteral("Cik");
        Rapor.setVariable(o + QStringLiteral("miktar"), t.asDouble(QStringLiteral("ToplaMiktar")));
        Rapor.setVariable(o + QStringLiteral("TopFiy1"), t.asDouble(QStringLiteral("Altop")));
        Rapor.setVariable(o + QStringLiteral("TopFiy4"), t.asDouble(QStringLiteral("Sattop")));
    }
    t.close();
    QStringList gk;
    QVariantMap gp;
    giderKosullari(gk, gp);
    ormo::db::Query g(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT SUM(Genelgid.Miktar) AS ToplaMiktar FROM Genelgid") +
                          (gk.isEmpty()
                               ? QString()
                               : QStringLiteral(" WHERE ") + gk.join(QStringLiteral(" AND "))));
    for (auto it = gp.begin(); it != gp.end(); ++it)
        g.bind(it.key(), it.value());
    g.open();
    // Read without testing eof: SUM without GROUP BY returns exactly one row, even when no expense
    // matches.
    Rapor.setVariable(QStringLiteral("Gidmiktar"), g.asDouble(QStringLiteral("ToplaMiktar")));
}

// The lines are those of the order current in the grid, with the zero lines hidden or shown as
// there, whereas the sums of setVariables cover every filtered order. With three orders listed,
// the layout gets the lines of one beside the totals of three.
void TRUremri::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frGirenler"), rowsOf(*DBGirenler));
    Rapor.setDataSet(QStringLiteral("frCikanlar"), rowsOf(*DBCikanlar));
    Rapor.setDataSet(QStringLiteral("frGiderler"), rowsOf(*DbGiderler));
}
