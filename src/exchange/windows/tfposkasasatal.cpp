/*
 * Shows the sales of one cashier's till and takes them over into the company's books. Two
 * connections are in play: the company database, and a till connection that belongs to the data
 * module. KasiyerSatislariniGetir points the till connection at the chosen file, remembers path
 * and kind in kasaDosyasi_ and tur_, computes the totals and opens the four till grids; saving,
 * deleting and reporting then rely on that state. The till grids read through queries on the till
 * connection, so they are emptied before it is disconnected or a takeover starts. The work on the
 * data itself is done by the service that servis() builds.
 */
#include "exchange/windows/tfposkasasatal.h"

#include "exchange/poskasa_aktarim.h"
#include "exchange/poskasa_jet.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/report/document_report.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// The values are the tab positions in Gorunumler, counted from 0, so they must follow the order of
// the addTab calls. BSilClick compares currentIndex() with kSatislar, which is 2.
enum Gorunum { kStoklar, kCariler, kSatislar, kOdemeler };

ormo::db::Connection& sirket() {
    return ormo::ui::shellHooks().database();
}

// This connection belongs to the data module and not to the window, so closing the window doesn't
// close it by itself. done() and the destructor have to disconnect it.
ormo::db::Connection& kasa() {
    return Dm->DBK_Poskasa;
}

// The first string of each column is a field name that must match a column or alias of the query
// opened on the grid later; the second is the heading. The grid has columns but no rows until a
// ListQuery is opened on it.
ormo::ui::GridView* gridYap(QWidget* parent, const char* Ad,
                            std::vector<ormo::ui::GridColumn> Sutunlar) {
    auto* g = new ormo::ui::GridView(parent);
    g->setObjectName(QString::fromLatin1(Ad));
    g->gridModel().setColumns(std::move(Sutunlar));
    GridFontAyarla(*g);
    return g;
}

} // namespace

TFPoskasaSatAl::TFPoskasaSatAl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FPoskasaSatAl"));
    setWindowTitle(QStringLiteral("PosKasa Satışları"));
    Sayfalar = ormo::ui::named(new QTabWidget(this), QStringLiteral("Sayfalar"));

    auto* satislar = new QWidget;
    auto* sl = new QVBoxLayout(satislar);
    LVeritabani = ormo::ui::named(new QLabel(satislar), QStringLiteral("LVeritabani"));
    LVeritabani->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* vt = new QHBoxLayout;
    vt->addWidget(new QLabel(QStringLiteral("Veritabanı"), satislar));
    vt->addWidget(LVeritabani, 1);
    sl->addLayout(vt);

    Gorunumler = ormo::ui::named(new QTabWidget(satislar), QStringLiteral("Gorunumler"));
    DbStok =
        gridYap(Gorunumler, "DbStok",
                {{QStringLiteral("StSirano"), QStringLiteral("Stok No"), ColumnKind::Integer, 60},
                 {QStringLiteral("Stkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 110},
                 {QStringLiteral("Stadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 230},
                 {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 80},
                 {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), ColumnKind::Float, 80},
                 {QStringLiteral("Aratutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90}});
    // Two sums are shown side by side: "Ara Tutar" is the sum of Dfaratutar and "Tutar" the sum of
    // Dftutar, which gorunumleriAc names ToplamSatis.
    DbCari =
        gridYap(Gorunumler, "DbCari",
                {{QStringLiteral("Carikod"), QStringLiteral("CariKod"), ColumnKind::Text, 100},
                 {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 230},
                 {QStringLiteral("Telefon"), QStringLiteral("Telefon"), ColumnKind::Text, 100},
                 {QStringLiteral("Aratutar"), QStringLiteral("Ara Tutar"), ColumnKind::Float, 90},
                 {QStringLiteral("ToplamSatis"), QStringLiteral("Tutar"), ColumnKind::Float, 90}});
    DbSatis =
        gridYap(Gorunumler, "DbSatis",
                {{QStringLiteral("Dftarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
                 {QStringLiteral("Dfsaat"), QStringLiteral("Saat"), ColumnKind::Text, 60},
                 {QStringLiteral("Dfstokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 100},
                 {QStringLiteral("Dfstokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 180},
                 {QStringLiteral("Dfmiktar"), QStringLiteral("Miktar"), ColumnKind::Float, 70},
                 {QStringLiteral("Dffiyat"), QStringLiteral("Fiyat"), ColumnKind::Float, 70},
                 {QStringLiteral("Dfaratutar"), QStringLiteral("Tutar"), ColumnKind::Float, 80},
                 {QStringLiteral("Carikod"), QStringLiteral("Carikod"), ColumnKind::Text, 90},
                 {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 150}});
    DbOdeme = gridYap(
        Gorunumler, "DbOdeme",
        {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("Saat"), QStringLiteral("Saat"), ColumnKind::Text, 60},
         {QStringLiteral("Kasasira"), QStringLiteral("Kasa Sıra No"), ColumnKind::Integer, 90},
         {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90}});
    // The tabs are added in the order of Gorunum. Moving one without changing the enum would let
    // BSilClick delete from the wrong view.
    Gorunumler->addTab(DbStok, QStringLiteral("Stoklara Göre Satış Toplamları"));
    Gorunumler->addTab(DbCari, QStringLiteral("Cari Hesap Toplamları"));
    Gorunumler->addTab(DbSatis, QStringLiteral("Tek Tek Satışlar"));
    Gorunumler->addTab(DbOdeme, QStringLiteral("Tahsilat Tipleri"));
    sl->addWidget(Gorunumler, 1);
    LKasadosyasi = ormo::ui::named(new QLabel(satislar), QStringLiteral("LKasadosyasi"));
    sl->addWidget(LKasadosyasi);

    auto* alt = new QHBoxLayout;
    auto* sol = new QFormLayout;
    // The texts are the cashier numbers themselves: they are turned into an int both for finding
    // the till file and for looking up the cashier's personnel record.
    EKasiyer = ormo::ui::comboField(satislar, QStringLiteral("EKasiyer"),
                                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5")});
    BYenile = ormo::ui::toolButton(satislar, QStringLiteral("BYenile"), QStringLiteral("Yenile"));
    connect(BYenile, &QToolButton::clicked, this, [this] { KasiyerSatislariniGetir(); });
    sol->addRow(QStringLiteral("Kasiyer"), ormo::ui::sideBySide({EKasiyer, BYenile}, satislar));
    EIslemtarihi = ormo::ui::dateField(satislar, QStringLiteral("EIslemtarihi"));
    sol->addRow(QStringLiteral("İşlem Tarihi"), EIslemtarihi);
    ECari = ormo::ui::textField(satislar, QStringLiteral("ECari"));
    ECari->setReadOnly(true);
    BCariSec = ormo::ui::toolButton(satislar, QStringLiteral("BCariSec"), QStringLiteral("..."));
    // The selected account comes back in c. The name is not used here, because PesinCariAta reads
    // it again from the database and shows it.
    connect(BCariSec, &QToolButton::clicked, this, [this] {
        int c = 0;
        QString unvan;
        if (CariHesapSec(this, c, unvan))
            PesinCariAta(c);
    });
    sol->addRow(QStringLiteral("Peşin Satışların Atılacağı Cari Hesap"),
                ormo::ui::sideBySide({ECari, BCariSec}, satislar));
    EDepo = ormo::ui::comboField(satislar, QStringLiteral("EDepo"));
    sol->addRow(QStringLiteral("Satışların Düşüleceği Depo"), EDepo);
    alt->addLayout(sol, 3);

    auto* sag = new QFormLayout;
    // Makes one read-only total with its caption on the right-hand form. It captures by reference,
    // which holds because it is called only while the constructor is running.
    const auto toplam = [&](const QString& Baslik, const char* Ad) {
        ormo::ui::NumberEdit* e = ormo::ui::numberField(satislar, QString::fromLatin1(Ad));
        e->setReadOnly(true);
        sag->addRow(Baslik, e);
        return e;
    };
    EPesin = toplam(QStringLiteral("Peşin Satış Toplamı"), "EPesin");
    EVeresiye = toplam(QStringLiteral("Veresiye Satış Toplamı"), "EVeresiye");
    EAratoplam = toplam(QStringLiteral("Ara Toplam"), "EAratoplam");
    EIskonto = toplam(QStringLiteral("İskonto"), "EIskonto");
    EKdv = toplam(QStringLiteral("Kdv"), "EKdv");
    EGeneltoplam = toplam(QStringLiteral("Genel Toplam"), "EGeneltoplam");
    alt->addLayout(sag, 2);
    sl->addLayout(alt);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    BKaydet = ormo::ui::button(satislar, QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BSil = ormo::ui::button(satislar, QStringLiteral("BSil"), QStringLiteral("Sil"));
    BYazdir = ormo::ui::button(satislar, QStringLiteral("BYazdir"), QStringLiteral("Yazdır"));
    QPushButton* cikis =
        ormo::ui::button(satislar, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    connect(BKaydet, &QPushButton::clicked, this, [this] { BKaydetClick(); });
    connect(BSil, &QPushButton::clicked, this, [this] { BSilClick(); });
    connect(BYazdir, &QPushButton::clicked, this, [this] { PosSatisRaporu(1); });
    // reject() ends in the virtual done(), so leaving this way releases the till just as a
    // successful save does.
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {BKaydet, BSil, BYazdir, cikis})
        dugmeler->addWidget(b);
    sl->addLayout(dugmeler);
    Sayfalar->addTab(satislar, QStringLiteral("Kasiyer Satışları"));

    // The menu repeats the buttons and adds the report designer, which has no button of its own.
    // It opens only over the DbStok grid.
    Popup = new QMenu(this);
    Popup->addAction(QStringLiteral("Kaydet"), this, [this] { BKaydetClick(); });
    Popup->addAction(QStringLiteral("Satış Raporu Yazdır"), this, [this] { PosSatisRaporu(1); });
    Popup->addAction(QStringLiteral("Satış Raporu Tasarla"), this, [this] { PosSatisRaporu(2); });
    Popup->addAction(QStringLiteral("Çıkış"), this, &QDialog::reject);
    ormo::ui::shellHooks().styleMenu(*Popup);
    DbStok->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point of the signal is in viewport coordinates, so it is mapped through the viewport and
    // not through the grid, whose header would shift the menu.
    connect(DbStok, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Popup->popup(DbStok->viewport()->mapToGlobal(p)); });

    auto* onceki = new QWidget;
    auto* ol = new QVBoxLayout(onceki);
    DbOnceki =
        gridYap(onceki, "DbOnceki",
                {{QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
                 {QStringLiteral("Saat"), QStringLiteral("Saat"), ColumnKind::Text, 70},
                 {QStringLiteral("Aktaran"), QStringLiteral("Aktaran"), ColumnKind::Text, 90},
                 {QStringLiteral("Kasiyer"), QStringLiteral("Kasiyer"), ColumnKind::Text, 60},
                 {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 100}});
    ol->addWidget(DbOnceki, 1);
    auto* od = new QHBoxLayout;
    od->addStretch(1);
    BYeni = ormo::ui::button(onceki, QStringLiteral("BYeni"),
                             QStringLiteral("Faturaları Yeniden Oluştur"));
    connect(BYeni, &QPushButton::clicked, this, [this] { BYeniClick(); });
    QPushButton* cikisEsc =
        ormo::ui::button(onceki, QStringLiteral("BCikisEsc"), QStringLiteral("Çıkış - ESC"));
    connect(cikisEsc, &QPushButton::clicked, this, &QDialog::reject);
    od->addWidget(BYeni);
    od->addWidget(cikisEsc);
    ol->addLayout(od);
    Sayfalar->addTab(onceki, QStringLiteral("Önceki Satışlar"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(Sayfalar);
    resize(900, 640);

    LVeritabani->setText(sirket().target().path);
    // The blank entry with the value 0 comes first and means that no depot is chosen.
    // PosVarsayilanlariGetir falls back to it by its index 0, so it has to stay at the top.
    EDepo->addItem(QString(), 0);
    // If the depots can't be read, the message is shown and the window still opens, with the blank
    // entry at least.
    try {
        ormo::db::Query q(sirket(),
                          QStringLiteral("SELECT Sirano, Depoadi FROM Depolar ORDER BY Depoadi"));
        for (q.open(); !q.eof(); q.next())
            EDepo->addItem(q.asText(QStringLiteral("Depoadi")), q.asInt(QStringLiteral("Sirano")));
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
    // The earlier takeovers in their order.
    DbOnceki->gridModel().open(std::make_unique<ormo::db::ListQuery>(
        sirket(),
        QStringLiteral("SELECT Sirano, Keyvalue, Tarih, Saat, Aktaran, Kasiyer, Tutar, Fatsira "
                       "FROM Poskasabas"),
        QStringLiteral("Tarih, Saat, Kasiyer"), QStringLiteral("Sirano")));
    // The till is loaded while the window is still being built, so a message about a missing or
    // unreadable till can appear before the window does. Construction goes on after it, and the
    // second page works without a till.
    KasiyerSatislariniGetir();
    PosVarsayilanlariGetir();
}

// Repeats the release made in done(), because a dialog can be destroyed without ever being closed
// through it. The grids are child widgets and outlive this body, so their queries must be dropped
// here, before the connection under them goes. After a normal close the grids are already empty.
TFPoskasaSatAl::~TFPoskasaSatAl() {
    for (ormo::ui::GridView* g : {DbStok, DbCari, DbSatis, DbOdeme})
        g->gridModel().clear();
    kasa().disconnect();
}

// accept() and reject() both arrive here, which makes it the common place to let the till go. The
// grids are emptied first, since their queries still use the connection that is closed next.
void TFPoskasaSatAl::done(int r) {
    for (ormo::ui::GridView* g : {DbStok, DbCari, DbSatis, DbOdeme})
        g->gridModel().clear();
    kasa().disconnect();
    QDialog::done(r);
}

// Builds a new service on each call, so it picks up the till that is current at that moment. The
// path it receives is the till's own file even when the open database is a copy, because
// kasaDosyasi_ holds the original path. Without a loaded till no path is set.
PoskasaAktarimi TFPoskasaSatAl::servis() {
    PoskasaAktarimi s(sirket(), kasa());
    if (!kasaDosyasi_.isEmpty())
        s.KasaDosyasiAta(kasaDosyasi_);
    return s;
}

// Sets the account that receives the cash sales and refreshes its name on screen. 0 means none,
// which tasarimKontrol refuses before a save or a report.
void TFPoskasaSatAl::PesinCariAta(int Crsirano) {
    pesinCari_ = Crsirano;
    cariGoster();
}

// Account 0 skips the query and blanks the field, so no earlier name stays on screen.
void TFPoskasaSatAl::cariGoster() {
    QString unvan;
    if (pesinCari_ != 0)
        unvan = sirket()
                    .scalar(QStringLiteral("SELECT Unvan FROM Carikart WHERE Crsirano = :C"),
                            {{QStringLiteral("C"), pesinCari_}})
                    .toString();
    ECari->setText(unvan);
}

// Finds the till file of the chosen cashier, works out its kind, frees the shared connection,
// opens the new file on it and fills the totals and grids. It also serves as the way back after a
// failed takeover, when the grids have been emptied.
void TFPoskasaSatAl::KasiyerSatislariniGetir() {
    const int kasiyer = EKasiyer->currentText().toInt();
    const QString dosya = PoskasaDosyasiBul(kasiyer, ProgramKlasoru(), sirket().target().path);
    if (dosya.isEmpty()) {
        UyariMesaj(QStringLiteral("Bu Kasiyer Tanımlı Değil !.."), 10001);
        return;
    }
    // The kind decides how the file is opened below, and later whether sales may be deleted from
    // it.
    const PoskasaTuru tur = PoskasaDosyaTuru(dosya);
    for (ormo::ui::GridView* g : {DbStok, DbCari, DbSatis, DbOdeme})
        g->gridModel().clear();
    // There is one till connection for all cashiers, so the previous file has to be closed before
    // another can be opened on it. The grids were emptied first because their queries belong to
    // it.
    kasa().disconnect();
    QString hata;
    // A till of another program is read through a copy of it in the user's cache.
    QString acilan = dosya;
    // Each cashier has a copy path of its own. A failed copy empties acilan, which leads into the
    // common error message below with the reason already in hata.
    if (tur == PoskasaTuru::Jet) {
        acilan = PoskasaJetKopyaYolu(kasiyer);
        if (!PoskasaJetKopyala(dosya, acilan, hata))
            acilan.clear();
    }
    // The tests run from left to right, so PoskasaBaglan is tried only for the two supported kinds
    // and only with a usable path. The message names the original file and not the copy.
    if ((tur != PoskasaTuru::Sqlite && tur != PoskasaTuru::Jet) || acilan.isEmpty() ||
        !PoskasaBaglan(kasa(), acilan, hata)) {
        HataMesaj(QStringLiteral("Kasa Dosyası Açılamadı !.. ") + dosya + u' ' + hata, 10001);
        // An empty path marks that no till is loaded. tasarimKontrol then refuses to save or
        // report, and servis() leaves the path out.
        kasaDosyasi_.clear();
        return;
    }
    // Both are set only once the connection is open. The original path is kept, not the copy's,
    // because the takeover settings and the report folder are derived from it.
    kasaDosyasi_ = dosya;
    tur_ = tur;
    LKasadosyasi->setText(dosya);
    // Each load puts the date back to today, so another processing date has to be entered after
    // refreshing.
    EIslemtarihi->setDate(QDate::currentDate());
    try {
        // A takeover of this till left unfinished is undone first, unless another user is
        // taking it over now.
        servis().YarimKalanlariTemizle(kasiyer);
        // COALESCE turns the NULL that SUM gives for an empty table into 0. This sum takes in
        // every row, while the stock, account and single-sale grids skip rows with Dfstsirano 0:
        // with 480 of normal sales and 20 of such rows the total is 500, but the stock grid adds
        // up to 480.
        const double ara =
            kasa()
                .scalar(QStringLiteral("SELECT COALESCE(SUM(Dfaratutar), 0) FROM Dpossat"))
                .toDouble();
        // Rows without an account, Dfcarisira 0, count as cash sales and the rest as credit. With
        // a total of 500 and 320 of it cash, EVeresiye gets 180.
        const double pesin =
            kasa()
                .scalar(QStringLiteral(
                    "SELECT COALESCE(SUM(Dfaratutar), 0) FROM Dpossat WHERE Dfcarisira = 0"))
                .toDouble();
        EAratoplam->setValue(ara);
        EPesin->setValue(pesin);
        EVeresiye->setValue(ara - pesin);
        EKdv->setValue(0);
        EIskonto->setValue(0);
        EGeneltoplam->setValue(ara);
        gorunumleriAc();
        // This list was first opened in the constructor, before the cleanup above ran. Opening it
        // again shows the takeovers as they stand now.
        DbOnceki->gridModel().open(std::make_unique<ormo::db::ListQuery>(
            sirket(),
            QStringLiteral("SELECT Sirano, Keyvalue, Tarih, Saat, Aktaran, Kasiyer, Tutar, "
                           "Fatsira FROM Poskasabas"),
            QStringLiteral("Tarih, Saat, Kasiyer"), QStringLiteral("Sirano")));
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Opens the four till grids, after a load and again after a deletion. The preparation has to come
// first, because two of the queries join temp.Poscari, and a table in SQLite's temp schema exists
// only on the connection that made it and is gone after a disconnect.
void TFPoskasaSatAl::gorunumleriAc() {
    PoskasaAlicilariHazirla(kasa(), sirket());
    // One row per stock item; MIN merely picks one code and one name from the group. Fiyat is the
    // plain average of the line prices and is not weighted by quantity: 1 piece at 10 and 9 pieces
    // at 20 give 15, although the amounts 10 and 180 over 10 pieces come to 19.
    DbStok->gridModel().open(std::make_unique<ormo::db::ListQuery>(
        kasa(),
        QStringLiteral("SELECT Dfstsirano AS StSirano, MIN(Dfstokkod) AS Stkod, MIN(Dfstokadi) AS "
                       "Stadi, SUM(Dfmiktar) AS Miktar, AVG(Dffiyat) AS Fiyat, SUM(Dfaratutar) AS "
                       "Aratutar FROM Dpossat WHERE Dfstsirano <> 0 GROUP BY Dfstsirano"),
        QStringLiteral("Dfstsirano"), QStringLiteral("Dfstsirano")));
    // The LEFT JOIN keeps sales whose account has no row in Poscari. They still form a group with
    // their sums, but with empty code, name and telephone.
    DbCari->gridModel().open(std::make_unique<ormo::db::ListQuery>(
        kasa(),
        QStringLiteral("SELECT Dpossat.Dfcarisira, MIN(Poscari.Carikod) AS Carikod, "
                       "MIN(Poscari.Unvan) AS Unvan, MIN(Poscari.Telefon1) AS Telefon, "
                       "SUM(Dpossat.Dfaratutar) AS Aratutar, SUM(Dpossat.Dfkdvtutar) AS Kdvtutar, "
                       "SUM(Dpossat.Dftutar) AS ToplamSatis FROM Dpossat LEFT JOIN temp.Poscari "
                       "Poscari ON Poscari.Crsirano = Dpossat.Dfcarisira WHERE "
                       "Dpossat.Dfstsirano <> 0 GROUP BY Dpossat.Dfcarisira"),
        QStringLiteral("Dpossat.Dfcarisira"), QStringLiteral("Dfcarisira")));
    // Dpossat.* also brings in Sirano, which no column displays but which BSilClick reads to know
    // the sale to delete.
    DbSatis->gridModel().open(std::make_unique<ormo::db::ListQuery>(
        kasa(),
        QStringLiteral("SELECT Dpossat.*, Poscari.Carikod, Poscari.Unvan, Poscari.Telefon1 FROM "
                       "Dpossat LEFT JOIN temp.Poscari Poscari ON Poscari.Crsirano = "
                       "Dpossat.Dfcarisira WHERE Dpossat.Dfstsirano <> 0"),
        QStringLiteral("Dpossat.Sirano"), QStringLiteral("Sirano")));
    DbOdeme->gridModel().open(
        std::make_unique<ormo::db::ListQuery>(kasa(), QStringLiteral("SELECT * FROM Dposodeme"),
                                              QStringLiteral("Sirano"), QStringLiteral("Sirano")));
}

// Preselects the depot and the cash account stored in Params. If that table has no row, the blank
// depot and account 0 stay, and the user must choose an account before saving.
void TFPoskasaSatAl::PosVarsayilanlariGetir() {
    try {
        ormo::db::Query q(sirket(), QStringLiteral("SELECT Defdepo, Poscari FROM Params"));
        q.open();
        if (q.eof())
            return;
        // findData gives -1 for a depot that is no longer in the list; max turns that into 0, the
        // blank entry.
        EDepo->setCurrentIndex(std::max(0, EDepo->findData(q.asInt(QStringLiteral("Defdepo")))));
        PesinCariAta(q.asInt(QStringLiteral("Poscari")));
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// The checks shared by saving and reporting. They stop at the first failure, so the user sees one
// message at a time. RaporIcin changes only the wording of the date message.
bool TFPoskasaSatAl::tasarimKontrol(bool RaporIcin) {
    if (pesinCari_ == 0) {
        UyariMesaj(QStringLiteral("Lütfen Peşin Satışlar İçin Bir Cari Hesap Seçiniz !.."), 10001);
        return false;
    }
    if (EIslemtarihi->isEmpty()) {
        UyariMesaj(RaporIcin ? QStringLiteral("Lütfen İşlem Tarihi Giriniz !..")
                             : QStringLiteral("Lütfen Faturanın Yaratılacağı Tarihi Giriniz !.."),
                   10001);
        return false;
    }
    // The rows counted are those of the stock grid, which leaves out sales with Dfstsirano 0. A
    // till holding nothing but such sales is therefore refused as empty.
    if (kasaDosyasi_.isEmpty() || DbStok->gridModel().rowCount() == 0) {
        UyariMesaj(QStringLiteral("Aktarılacak Kayıt Yok !.."), 10001);
        return false;
    }
    return true;
}

// Runs the takeover: checks, settings, release of the grids, transfer with progress, then closing.
// Everything that can refuse without touching the till comes before the grids are emptied, so a
// refusal leaves the window as it was.
void TFPoskasaSatAl::BKaydetClick() {
    // The date range is checked only after tasarimKontrol has made sure that a date was entered.
    if (!tasarimKontrol(false) || !TarihAraligiKontrol(true, EIslemtarihi->date()))
        return;
    // The local variable has the same name as the method, hence the explicit this-> in the call.
    PoskasaAktarimi servis = this->servis();
    PosAktarimAyarlari a;
    a.Kasiyer = EKasiyer->currentText().toInt();
    // 0 means that no personnel card carries this cashier number. The takeover can't go on without
    // it, so the user is told where to enter it.
    a.Persirano = servis.KasiyerPersoneli(a.Kasiyer);
    if (a.Persirano == 0) {
        UyariMesaj(QStringLiteral("Tanımsız kasiyer. Lütfen kasiyer kodlarını personel kartında "
                                  "otomasyon kısmına yazın."),
                   10001);
        return;
    }
    a.PesinCari = pesinCari_;
    a.Depo = EDepo->currentData().toInt();
    a.Tarih = EIslemtarihi->date();
    a.Kullanici = Kullanici;
    a.KasaDosyasi = kasaDosyasi_;
    // True for a Jet till, where the open database is only a copy of the other program's file.
    a.SaltOkunur = tur_ != PoskasaTuru::Sqlite;
    // The views let the till go while the takeover reads and empties it.
    for (ormo::ui::GridView* g : {DbStok, DbCari, DbSatis, DbOdeme})
        g->gridModel().clear();
    // Declared outside the try block, because the number of sales left behind is needed after the
    // wait window has gone.
    PosAktarimSonucu s;
    try {
        // The wait window lives inside the try block, so it is already destroyed when a catch
        // handler shows its message. The callback refers to it and is meant for use during Aktar
        // only; after 3 of 10 steps it shows "3 / 10".
        WaitWindow bekle(QStringLiteral("Kasiyer Satışları Aktarılıyor"), true);
        s = servis.Aktar(a, [&](const QString& Metin, int Yapilan, int Toplam) {
            bekle.setText(Metin);
            bekle.setProgress(Yapilan, Toplam);
            bekle.setResult(QStringLiteral("%1 / %2").arg(Yapilan).arg(Toplam));
        });
    } catch (const PosAktarimHatasi& e) {
        UyariMesaj(e.mesaj(), 10001);
        // The grids were emptied for the takeover, so the till is loaded again. That load also
        // calls YarimKalanlariTemizle for this cashier.
        KasiyerSatislariniGetir();
        return;
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
        KasiyerSatislariniGetir();
        return;
    }
    // Sales left in the till don't make the takeover fail. The user is told how many there are,
    // and the window still closes as accepted.
    if (s.StoksuzKalan > 0)
        UyariMesaj(QString::number(s.StoksuzKalan) +
                       QStringLiteral(" Adet Stok Kartı Olmayan Satış Kasada Bırakıldı !.."),
                   10001);
    accept();
}

// Deletes one sale from the till. It works only from the single-sale view, as the rows of the
// other views are sums or payments and don't stand for one sale.
void TFPoskasaSatAl::BSilClick() {
    if (Gorunumler->currentIndex() != kSatislar) {
        UyariMesaj(QStringLiteral("Sadece Tek Tek satışlar Sayfasından Silme Yapabilirsiniz !.."),
                   10001);
        return;
    }
    const int satir = DbSatis->currentRow();
    if (satir < 0)
        return;
    // For such a till the open database is a copy in the user's cache, so a deletion there would
    // never reach the real till.
    if (tur_ != PoskasaTuru::Sqlite) {
        UyariMesaj(QStringLiteral("Başka Bir Programın Kasasından Silme Yapılamaz !.."), 10001);
        return;
    }
    // The key is read before the confirmation appears, so the sale deleted is the one that was
    // selected when the button was pressed.
    const int sirano = DbSatis->gridModel().value(satir, QStringLiteral("Sirano")).toInt();
    if (SilmeOnayi() != 1)
        return;
    try {
        servis().SatisSil(sirano);
        // The totals stay until the next refresh.
        gorunumleriAc();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Has the service write the invoices of the selected earlier takeover again. It passes the cash
// account now chosen on the first page, which may differ from the one used at the time of the
// takeover.
void TFPoskasaSatAl::BYeniClick() {
    const int satir = DbOnceki->currentRow();
    if (satir < 0 || !ormo::ui::shellHooks().rightGranted(QStringLiteral("Fatura"), 3))
        return;
    const int sirano = DbOnceki->gridModel().value(satir, QStringLiteral("Sirano")).toInt();
    QStringList mesajlar;
    try {
        // false means that the invoices were in order and nothing was written, so it is reported
        // as information and not as an error. Messages collected in mesajlar are shown after a
        // successful run only.
        if (!servis().FaturalariYenidenOlustur(sirano, pesinCari_, Kullanici, mesajlar)) {
            UyariMesaj(QStringLiteral("Bu Satışa İlişkin Fatura Kaydında Bir Sorun Yok !.. "
                                      "Herhangi Bir İşlem Yapılmadı."),
                       10001);
            return;
        }
    } catch (const PosAktarimHatasi& e) {
        UyariMesaj(e.mesaj(), 10001);
        return;
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
        return;
    }
    for (const QString& m : mesajlar)
        UyariMesaj(m, 10001);
}

// The report folder lies beside the till folder, so the path is cut before the first "Kasalar".
// "/srv/ormo/Kasalar/k1.db" has it at position 10, which leaves "/srv/ormo/" and gives
// "/srv/ormo/Raporlar/Possat.rep". Without that folder name the result is relative to the working
// directory. The search is case-sensitive.
QString TFPoskasaSatAl::raporDosyasi() const {
    const qsizetype k = kasaDosyasi_.indexOf(QStringLiteral("Kasalar"));
    return (k < 0 ? QString() : kasaDosyasi_.left(k)) + QStringLiteral("Raporlar/Possat.rep");
}

bool TFPoskasaSatAl::PosSatisRaporuHazirla(ormo::report::DocumentReport& Belge) {
    if (!tasarimKontrol(true))
        return false;
    const QString dosya = raporDosyasi();
    if (!QFile::exists(dosya)) {
        HataMesaj(QStringLiteral("Possat.rep Dosyası Bulunamadı. Dosya Konumu : ") + dosya, 10001);
        return false;
    }
    if (!BelgeDosyasiYukle(Belge, dosya))
        return false;
    // The number the next takeover would show: 42 after a highest Sirano of 41. On an empty table
    // MAX gives NULL, which reads as 0 and yields 1. It is only printed; nothing reserves it.
    const int no =
        sirket().scalar(QStringLiteral("SELECT MAX(Sirano) FROM Poskasabas")).toInt() + 1;
    // Taken from the field on screen and not queried again, so the amount in words and the figure
    // in the report agree with each other and with the window.
    const double toplam = EGeneltoplam->value();
    Belge.setParameter(QStringLiteral("YAZIYLA"), YaziyaCevir(QString(), QString(), toplam));
    Belge.setParameter(QStringLiteral("Tarih"), ormo::shortDateText(QDate::currentDate()));
    Belge.setParameter(QStringLiteral("Kasiyer"), EKasiyer->currentText());
    Belge.setParameter(QStringLiteral("Sirano"), no);
    Belge.setParameter(QStringLiteral("Baslik"), SirketAdi);
    Belge.setParameter(QStringLiteral("Toplam"), ormo::numeric::plainNumber(toplam));
    return true;
}

// The designer gets the same checks and parameters as the printout, so it too needs a loaded till
// with sales, an account and a date.
void TFPoskasaSatAl::PosSatisRaporu(int Tur) {
    ormo::report::DocumentReport belge;
    if (!PosSatisRaporuHazirla(belge))
        return;
    try {
        if (Tur == 2) {
            belge.design(this);
        } else {
            belge.setPreview(true);
            belge.run(this);
        }
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}
