/*
 * Collects invoices, current-account movements, bank movements and cheques by the filter, lets the
 * user tick the ones to post, and turns the ticked ones into a ledger voucher. The filter page
 * comes first; entering a document page makes servis_ fill that page's selection table, and
 * gridleriAc shows it. Ticks and account changes are written through the service rather than kept
 * in the grids, so each such command ends by opening the grids again. FisleriOlustur has the
 * service prepare the voucher, opens TFMuhFisNew for it and returns to the filter page once that
 * window ends with 1.
 */
#include "ledger/windows/tfmuhasebelestir.h"

#include "ledger/windows/tfhesapsec.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::GridColumn;

// Points to the one open dialog: set by the constructor, cleared by the destructor and tested by
// TopluMuhasebelestirmeAc.
TFMuhasebelestir* TFMuhasebelestir::Acik = nullptr;

namespace {

// The service that fills the selection tables and the grids that read them are both given this
// connection.
ormo::db::Connection& baglanti() {
    return ormo::ui::shellHooks().database();
}

// Field names are plain Latin-1, while titles hold Turkish letters and must be decoded as UTF-8;
// the same goes for the two helpers below.
GridColumn tutar(const char* Alan, const char* Baslik) {
    return {QString::fromLatin1(Alan), QString::fromUtf8(Baslik), ColumnKind::Float, 90, 0, 2};
}

GridColumn metin(const char* Alan, const char* Baslik, int Genislik = 90) {
    return {QString::fromLatin1(Alan), QString::fromUtf8(Baslik), ColumnKind::Text, Genislik};
}

GridColumn sayi(const char* Alan, const char* Baslik) {
    return {QString::fromLatin1(Alan), QString::fromUtf8(Baslik), ColumnKind::Integer, 70};
}

} // namespace

// Builds the filter page, then the grids, then the pages that hold them. The handler for page
// changes is connected after the tabs have been added, and the filter page is the first tab, so no
// documents are loaded while the dialog is being built.
TFMuhasebelestir::TFMuhasebelestir(QWidget* parent) : QDialog(parent) {
    Acik = this;
    setObjectName(QStringLiteral("FMuhasebelestir"));
    setWindowTitle(QStringLiteral("Muhasebeleştirme İşlemi"));
    servis_ = std::make_unique<TopluMuhasebe>(baglanti());
    Sayfalar = ormo::ui::named(new QTabWidget(this), QStringLiteral("Sayfalar"));
    Sayfalar->setTabPosition(QTabWidget::South);

    // The filter page.
    Sayfa1 = ormo::ui::named(new QWidget, QStringLiteral("Sayfa1"));
    EBastar = ormo::ui::dateField(Sayfa1, QStringLiteral("EBastar"));
    EBittar = ormo::ui::dateField(Sayfa1, QStringLiteral("EBittar"));
    auto* geri = ormo::ui::toolButton(Sayfa1, QStringLiteral("BGeri"), QStringLiteral("<"),
                                      QStringLiteral("Bir Gün Geri"));
    auto* ileri = ormo::ui::toolButton(Sayfa1, QStringLiteral("BIleri"), QStringLiteral(">"),
                                       QStringLiteral("Bir Gün İleri"));
    auto* ayni = ormo::ui::toolButton(Sayfa1, QStringLiteral("BAyni"), QStringLiteral("="),
                                      QStringLiteral("Başlangıç Tarihini Bitişe Kopyala"));
    // Both ends move by the same day, so the length of the range stays: 10 to 12 March becomes 9
    // to 11 March.
    connect(geri, &QToolButton::clicked, this, [this] {
        EBastar->setDate(EBastar->date().addDays(-1));
        EBittar->setDate(EBittar->date().addDays(-1));
    });
    connect(ileri, &QToolButton::clicked, this, [this] {
        EBastar->setDate(EBastar->date().addDays(1));
        EBittar->setDate(EBittar->date().addDays(1));
    });
    connect(ayni, &QToolButton::clicked, this, [this] { EBittar->setDate(EBastar->date()); });
    CFatura = ormo::ui::checkField(Sayfa1, QStringLiteral("CFatura"), QStringLiteral("Fatura"));
    CCarihar =
        ormo::ui::checkField(Sayfa1, QStringLiteral("CCarihar"), QStringLiteral("Cari Hareketler"));
    CBanka =
        ormo::ui::checkField(Sayfa1, QStringLiteral("CBanka"), QStringLiteral("Banka Hareketleri"));
    CCek = ormo::ui::checkField(Sayfa1, QStringLiteral("CCek"), QStringLiteral("Çek Hareketleri"));
    for (QCheckBox* c : {CFatura, CCarihar, CBanka, CCek})
        c->setChecked(true);
    Ffataynisatbir = ormo::ui::checkField(
        Sayfa1, QStringLiteral("Ffataynisatbir"),
        QStringLiteral("Aynı Fatura İçindeki Aynı Muhasebe Kodlu Satırları Birleştir"));
    CbSatisk = ormo::ui::checkField(Sayfa1, QStringLiteral("CbSatisk"),
                                    QStringLiteral("Satır İskontolarını Ara Tutardan Düş"));
    ETarihegore = ormo::ui::named(new QRadioButton(QStringLiteral("Tarihe Göre")),
                                  QStringLiteral("ETarihegore"));
    EGirisegore = ormo::ui::named(new QRadioButton(QStringLiteral("Giriş Sırasına Göre")),
                                  QStringLiteral("EGirisegore"));
    ETarihegore->setChecked(true);
    BSec = ormo::ui::button(Sayfa1, QStringLiteral("BSec"), QStringLiteral("Seç"));
    auto* cikis1 = ormo::ui::button(Sayfa1, QStringLiteral("BCikis1"), QStringLiteral("Çıkış"));
    // Just changes the tab; the page-change handler further down does the loading.
    connect(BSec, &QPushButton::clicked, this, [this] { Sayfalar->setCurrentWidget(SFatbas); });
    connect(cikis1, &QPushButton::clicked, this, &QDialog::reject);
    {
        ormo::ui::Form f(Sayfa1);
        f.row(QStringLiteral("Başlangıç Tarihi"), {EBastar, geri, ileri, ayni});
        f.row(QStringLiteral("Bitiş Tarihi"), {EBittar});
        f.row(QString(), {CFatura, CCarihar, CBanka, CCek});
        ormo::ui::Form g =
            f.group(QStringLiteral("GFatura"), QStringLiteral(" Fatura Parametreleri "));
        g.row(Ffataynisatbir);
        g.row(CbSatisk);
        ormo::ui::Form s = f.group(QStringLiteral("ESiralama"), QStringLiteral(" Sıralama "));
        s.row(QString(), {ETarihegore, EGirisegore});
        f.row(QString(), {BSec, cikis1});
    }
    Sayfalar->addTab(Sayfa1, QStringLiteral("Filitre"));

    // The document pages.
    const auto gridKur = [this](const QString& Ad, std::vector<GridColumn> Sutunlar) {
        auto* g = ormo::ui::named(new ormo::ui::GridView(this), Ad);
        g->setLook(&OrtakGridGorunumu());
        g->gridModel().setColumns(std::move(Sutunlar));
        // Ticked rows in the user's second row colour.
        g->setRowStyler([g](int row, bool selected, ormo::ui::CellStyle& style) {
            // A selected row keeps its own colour. The compared text is the same one gridleriAc
            // binds to find the ticked invoices.
            if (!selected &&
                g->gridModel().value(row, QStringLiteral("Secim")).toString() == TopluSecilmis())
                style.background = QColor(0xE0, 0xF0, 0xFF);
        });
        return g;
    };
    DbFatura = gridKur(QStringLiteral("DbFatura"),
                       {metin("Secim", "Durum", 80),
                        sayi("Sirano", "Sırano"),
                        metin("Fbelgeno", "Belge No"),
                        {QStringLiteral("Ftarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
                        metin("Carikod", "Carikod"),
                        metin("Unvan", "Ünvan", 160),
                        metin("Kisaadi", "Tip", 50),
                        tutar("Faratoplam", "Ara Toplam"),
                        tutar("Fisktop", "İskonto"),
                        tutar("Faltisktop", "Fatura Altı İskonto"),
                        tutar("Fkdvtop", "Kdv Toplamı"),
                        tutar("Ftutar", "Tutar"),
                        tutar("Fotvtop", "Ötv"),
                        tutar("Ftevkiftut", "Kdv Tevkifatı"),
                        metin("Hesapkod", "Muhasebe Kodu", 100)});
    // The grid shows the invoice's number as Fatsirano. The line's own Sirano is no column here,
    // but gridleriAc selects it because gecerliSira reads it from the current row.
    DbFatsatir =
        gridKur(QStringLiteral("DbFatsatir"),
                {metin("Secim", "Seçim", 80), sayi("Fatsirano", "Fatura Sıra No"),
                 metin("Fbelgeno", "Belge No"), metin("Unvan", "Ünvan", 140),
                 sayi("Hesapfadr", "Hesap Sıra No"), metin("Hesapkod", "Hesap Kod", 100),
                 metin("Hesapadi", "Hesap Adı", 140), sayi("Fsatstsirano", "Stok Sıra No"),
                 metin("Fsatstokkod", "Stok Kod"), metin("Fsatstokadi", "Stok Adı", 140),
                 tutar("Borc", "Borç"), tutar("Alacak", "Alacak"), tutar("Miktar", "Miktar")});
    DbCarihar = gridKur(QStringLiteral("DbCarihar"),
                        {sayi("Cariharkod", "Hareket No"),
                         metin("Secim", "Durum", 80),
                         metin("Fisno", "Fiş No"),
                         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
                         metin("Carikod", "Cari Kod"),
                         metin("Unvan", "Ünvan", 160),
                         metin("Kisaadi", "Tip", 50),
                         tutar("Borc", "Borç"),
                         tutar("Alacak", "Alacak"),
                         metin("Aciklama", "Açıklama", 160),
                         metin("Hesapkod", "Hesap Kod", 100),
                         metin("Hesapadi", "Hesap Adı", 140)});
    DbBanka = gridKur(QStringLiteral("DbBanka"),
                      {sayi("Banharno", "Hareket No"),
                       metin("Secim", "Seçim", 80),
                       metin("Fisno", "Fiş No"),
                       metin("Kisaadi", "Fiş Tipi", 60),
                       {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
                       metin("Bankakod", "Banka/Cari Kod"),
                       metin("Bankaadi", "Banka/Cari Adı", 140),
                       metin("Hesapno", "Banka Hesap No", 100),
                       metin("Hesapkod", "Hesap Kod", 100),
                       metin("Hesapadi", "Hesap Adı", 140),
                       metin("Aciklama", "Açıklama", 140),
                       tutar("Borc", "Borç"),
                       tutar("Alacak", "Alacak")});
    DbCek = gridKur(QStringLiteral("DbCek"),
                    {metin("Secim", "Seçim", 80), metin("Cekno", "Çek No"),
                     metin("Cektipack", "Çek Tipi", 90), metin("Eskidurack", "Eski Durum"),
                     metin("Yenidurack", "Yeni Durum"), metin("Carikod", "Cari Kod"),
                     metin("Unvan", "Ünvan", 140), sayi("Hesapfadr", "Hesap Sıra No"),
                     metin("Hesapkod", "Hesap Kod", 100), metin("Hesapadi", "Hesap Adı", 140),
                     metin("Aciklama", "Açıklama", 160), tutar("Borc", "Borç"),
                     tutar("Alacak", "Alacak")});

    SFatbas = ormo::ui::named(new QWidget, QStringLiteral("SFatbas"));
    // A second level of tabs: both pages belong to the same document type, and grid decides by the
    // visible one which grid a command works on.
    FaturaSayfalari = ormo::ui::named(new QTabWidget(SFatbas), QStringLiteral("FaturaSayfalari"));
    SFaturalar = ormo::ui::named(new QWidget, QStringLiteral("SFaturalar"));
    SFatsatir = ormo::ui::named(new QWidget, QStringLiteral("SFatsatir"));
    (new QVBoxLayout(SFaturalar))->addWidget(DbFatura);
    (new QVBoxLayout(SFatsatir))->addWidget(DbFatsatir);
    FaturaSayfalari->addTab(SFaturalar, QStringLiteral("Faturalar"));
    FaturaSayfalari->addTab(SFatsatir, QStringLiteral("Fatura Satırları"));
    SCarihar = ormo::ui::named(new QWidget, QStringLiteral("SCarihar"));
    SBanka = ormo::ui::named(new QWidget, QStringLiteral("SBanka"));
    SCekhareket = ormo::ui::named(new QWidget, QStringLiteral("SCekhareket"));
    // The null grid tells sayfaKur to use FaturaSayfalari, so that widget has to exist by now.
    Sayfalar->addTab(sayfaKur(kTopluFatura, SFatbas, nullptr), QStringLiteral("Faturalar"));
    Sayfalar->addTab(sayfaKur(kTopluCari, SCarihar, DbCarihar), QStringLiteral("Cari Hareketler"));
    Sayfalar->addTab(sayfaKur(kTopluBanka, SBanka, DbBanka), QStringLiteral("Banka Hareketleri"));
    Sayfalar->addTab(sayfaKur(kTopluCek, SCekhareket, DbCek), QStringLiteral("Çek Hareketleri"));

    // A double click ticks or releases on the invoice grids and the cheque grid.
    for (ormo::ui::GridView* g : {DbFatura, DbFatsatir, DbCek})
        connect(g, &ormo::ui::GridView::rowActivated, this, [this](int) { SecBirak(); });
    // Another account for a row of the invoice grids and the bank and cheque grids.
    for (ormo::ui::GridView* g : {DbFatura, DbFatsatir, DbBanka, DbCek}) {
        // With this policy Qt builds the context menu from the widget's own actions, so adding the
        // action is enough.
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* a = new QAction(QStringLiteral("Bu Fiş İçin Bu Satıra Muhasebe Kodu Gir"), g);
        connect(a, &QAction::triggered, this, [this] { SecimHesabiDegistir(); });
        g->addAction(a);
    }
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int) {
        const int s = GecerliSayfa();
        // The filter page gives 0 and loads nothing, but it resets acikSayfa_. Going from the
        // invoices to the filter and back therefore fills the invoice page again, with the filter
        // as it then stands.
        if (s != 0 && s != acikSayfa_)
            SayfayaGir(s);
        acikSayfa_ = s;
    });

    auto* l = new QVBoxLayout(this);
    l->addWidget(Sayfalar);
    EBastar->setDate(QDate::currentDate());
    EBittar->setDate(QDate::currentDate());
    resize(1000, 560);
}

TFMuhasebelestir::~TFMuhasebelestir() {
    if (Acik == this)
        Acik = nullptr;
}

// Puts the content and the row of buttons on a document page. The four pages get the same buttons,
// and the handlers find their document type through GecerliSayfa at the time of the click, not
// through Tur.
QWidget* TFMuhasebelestir::sayfaKur(int Tur, QWidget* Sayfa, ormo::ui::GridView* Grid) {
    auto* l = new QVBoxLayout(Sayfa);
    l->addWidget(Grid ? static_cast<QWidget*>(Grid) : FaturaSayfalari, 1);
    const auto dugme = [&](const char* Ad, const char* Baslik, auto&& Tik) {
        // Tur is added to the name so that the same button has a different object name on each
        // page.
        auto* b = ormo::ui::button(Sayfa, QString::fromLatin1(Ad) + QString::number(Tur),
                                   QString::fromUtf8(Baslik));
        connect(b, &QPushButton::clicked, this, Tik);
        return b;
    };
    auto* ozel = ormo::ui::named(new QToolButton(Sayfa), QStringLiteral("BOzelSec%1").arg(Tur));
    ozel->setText(QStringLiteral("Özel Seç"));
    ozel->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(ozel);
    const auto& secimler = TopluOzelSecimler(Tur);
    // i is captured by value and is the position OzelSec hands to the service, so the menu must
    // keep the order of TopluOzelSecimler.
    for (int i = 0; i < static_cast<int>(secimler.size()); ++i)
        menu->addAction(secimler[static_cast<size_t>(i)].Baslik, this, [this, i] { OzelSec(i); });
    ozel->setMenu(menu);
    auto* dugmeler =
        ormo::ui::sideBySide({dugme("BTumsec", "Tümünü Seç", [this] { TumunuSec(true); }),
                              dugme("BTumbirak", "Tümünü Bırak", [this] { TumunuSec(false); }),
                              dugme("BSecbirak", "Seç / Bırak", [this] { SecBirak(); }), ozel,
                              dugme("BYenile", "Yenile", [this] { Yenile(); }),
                              dugme("BFisOlustur", "Fişleri Oluştur", [this] { FisleriOlustur(); }),
                              dugme("BCikis", "Çıkış", [this] { reject(); })},
                             Sayfa);
    l->addWidget(dugmeler);
    return Sayfa;
}

// Takes the controls as they stand at the call. They are all on the filter page, and coming back
// from there loads the document page again, so the loading and the voucher creation see the same
// values.
TopluMuhasebeFiltresi TFMuhasebelestir::Filtre() const {
    TopluMuhasebeFiltresi f;
    f.Bastar = EBastar->date();
    f.Bittar = EBittar->date();
    f.Fatura = CFatura->isChecked();
    f.Birlestir = Ffataynisatbir->isChecked();
    f.SatirIskonto = CbSatisk->isChecked();
    f.Siralama = ETarihegore->isChecked() ? 0 : 1;
    return f;
}

// Translates the visible tab into the document type. The commands below take 0, the filter page,
// as a reason to stop.
int TFMuhasebelestir::GecerliSayfa() const {
    QWidget* w = Sayfalar->currentWidget();
    return w == SFatbas       ? kTopluFatura
           : w == SCarihar    ? kTopluCari
           : w == SBanka      ? kTopluBanka
           : w == SCekhareket ? kTopluCek
                              : 0;
}

// A type not named here gives the cheque grid, 0 included, so callers test for 0 first.
ormo::ui::GridView* TFMuhasebelestir::grid(int Sayfa) const {
    switch (Sayfa) {
    case kTopluFatura:
        return FaturaSayfalari->currentWidget() == SFatsatir ? DbFatsatir : DbFatura;
    case kTopluCari:
        return DbCarihar;
    case kTopluBanka:
        return DbBanka;
    default:
        return DbCek;
    }
}

// Returns the Sirano of the current row, or 0 without one. SecBirak and SecimHesabiDegistir stop
// on 0.
int TFMuhasebelestir::gecerliSira(ormo::ui::GridView* g) const {
    const int r = g->currentRow();
    return r < 0 ? 0 : g->gridModel().value(r, QStringLiteral("Sirano")).toInt();
}

// Fills the selection table of the page from the filter, then opens its grids. When the service
// reports a database error, the grids are not opened again, and the message appears after the wait
// window is gone, since that lives inside the try block.
void TFMuhasebelestir::SayfayaGir(int Sayfa) {
    try {
        WaitWindow bekle(QStringLiteral("Dosyalar Hazırlanıyor..."));
        servis_->SayfayiDoldur(Sayfa, Filtre(), [&bekle](const QString& t) { bekle.setText(t); });
        if (Sayfa == kTopluFatura)
            bekle.setText(QStringLiteral("Dosya Hazırlanıyor ..."));
        gridleriAc(Sayfa);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
}

void TFMuhasebelestir::gridleriAc(int Sayfa, int Sirano) {
    ormo::db::Connection& c = baglanti();
    const QString w = c.work(TopluSecimTablosu(Sayfa));
    const auto ac = [&](ormo::ui::GridView* g, const QString& Select, const QString& Sira,
                        ormo::db::ListQuery::Binder b = {}) {
        g->open(std::make_unique<ormo::db::ListQuery>(c, Select, Sira, QStringLiteral("Sirano"),
                                                      std::move(b)),
                QStringLiteral("Sirano"), Sirano, 0);
    };
    if (Sayfa != kTopluFatura) {
        ac(grid(Sayfa), QStringLiteral("SELECT * FROM ") + w, QStringLiteral("Sirano"));
        return;
    }
    // Both invoice grids are opened together because the lines depend on the ticks: releasing an
    // invoice makes its lines disappear from the second grid through the Secim condition.
    ac(DbFatura, QStringLiteral("SELECT * FROM ") + w, QStringLiteral("Sirano"));
    // The lines of the ticked invoices, with the invoice's state and number.
    ac(DbFatsatir,
       QStringLiteral("SELECT s.Sirano, f.Secim, f.FatSirano AS Fatsirano, f.Fbelgeno, f.Unvan, "
                      "s.Hesapfadr, s.Hesapkod, s.Hesapadi, s.Fsatstsirano, s.Fsatstokkod, "
                      "s.Fsatstokadi, s.Borc, s.Alacak, s.Miktar FROM ") +
           c.work(QStringLiteral("Dmuhfatsatsec")) + QStringLiteral(" s INNER JOIN ") + w +
           QStringLiteral(" f ON f.FatSirano = s.Ffatsira WHERE f.Secim = :Sec"),
       QStringLiteral("s.Sirano"),
       [](ormo::db::Query& q) { q.bind(QStringLiteral("Sec"), TopluSecilmis()); });
}

void TFMuhasebelestir::TumunuSec(bool Sec) {
    const int s = GecerliSayfa();
    if (s == 0)
        return;
    servis_->TumunuSec(s, Sec);
    // The current Sirano is read before the grids are reopened, because the argument is evaluated
    // first, so the list can return to the same row.
    gridleriAc(s, gecerliSira(grid(s)));
}

// Flips the tick of one document. Say the invoice with Sirano 12 is current in DbFatura and the
// line page is open: that invoice is flipped, so its lines come or go as a group.
void TFMuhasebelestir::SecBirak() {
    const int s = GecerliSayfa();
    if (s == 0)
        return;
    // On both invoice pages the invoice current in the invoice grid.
    ormo::ui::GridView* g = s == kTopluFatura ? DbFatura : grid(s);
    const int sira = gecerliSira(g);
    if (sira == 0)
        return;
    servis_->SecBirak(s, sira);
    gridleriAc(s, sira);
    // On the line page the invoice grid is not the visible one; it is set back to the same invoice
    // so that a further click acts on it again.
    if (s == kTopluFatura && g != grid(s))
        DbFatura->setCurrentRow(DbFatura->gridModel().findRow(QStringLiteral("Sirano"), sira));
}

void TFMuhasebelestir::OzelSec(int Sira) {
    const int s = GecerliSayfa();
    if (s == 0)
        return;
    servis_->OzelSec(s, Sira);
    gridleriAc(s);
}

// Reads the selection tables again without filling them: the filter is not applied anew, which
// happens on entering the page.
void TFMuhasebelestir::Yenile() {
    const int s = GecerliSayfa();
    if (s != 0)
        gridleriAc(s, gecerliSira(grid(s)));
}

// Gives the current row another account. Invoice, invoice line and bank rows get past the first
// test.
void TFMuhasebelestir::SecimHesabiDegistir() {
    const int s = GecerliSayfa();
    // Cheque rows keep their accounts.
    if (s == 0 || s == kTopluCek || s == kTopluCari)
        return;
    ormo::ui::GridView* g = grid(s);
    const int sira = gecerliSira(g);
    if (sira == 0)
        return;
    SecilenHesap h;
    if (!HesapSec(this, QString(), h))
        return;
    // sira means a row of the table behind the grid: 45 on the line page is a row of
    // Dmuhfatsatsec, while 45 on the invoice page is one of the invoice selection table.
    const QString tablo = g == DbFatsatir ? QStringLiteral("Dmuhfatsatsec") : TopluSecimTablosu(s);
    servis_->HesapDegistir(tablo, sira, {h.Sirano, h.Hesapkod, h.Hesapadi});
    gridleriAc(s, sira);
    if (g == DbFatsatir)
        DbFatsatir->setCurrentRow(DbFatsatir->gridModel().findRow(QStringLiteral("Sirano"), sira));
    g->setFocus();
}

// Turns the ticked documents of the page into one voucher. The service prepares it first; if it
// returns false or the database fails, the voucher window is not opened.
void TFMuhasebelestir::FisleriOlustur() {
    const int s = GecerliSayfa();
    if (s == 0)
        return;
    const TopluMuhasebeFiltresi f = Filtre();
    QString aciklama;
    try {
        if (!servis_->FisiHazirla(s, f, aciklama))
            return;
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
        return;
    }
    int adet = 0;
    QString yevmiye;
    {
        // The window lives in its own block and is gone before the final message, so the journal
        // number and the count are taken out into the variables above.
        TFMuhFisNew F(this);
        F.IslemTipi = 14;
        F.BelgeSirano = 0;
        F.AltTip = s;
        F.OlmasiGerekenTutar = 0;
        F.OlmasiGerekenEk = 0;
        // The voucher window starts with the first day of the range, or today if that date is
        // invalid. For 10 to 12 March it proposes 10 March.
        F.ETarih->setDate(f.Bastar.isValid() ? f.Bastar : QDate::currentDate());
        F.EAciklama->setText(aciklama);
        // A result other than 1 ends here, with the document page left open and no message shown.
        if (F.exec() != 1)
            return;
        yevmiye = F.EYevmiyeno->text();
        adet = servis_->SeciliBelgeSayisi(s);
    }
    UyariMesaj(TopluMuhasebe::TamamMesaji(s, adet, yevmiye), 10001);
    // Shows the filter page, which also sets acikSayfa_ to 0, so the documents are loaded afresh
    // the next time a page is opened.
    Sayfalar->setCurrentWidget(Sayfa1);
}

// The dialog is modal and built on the stack. A second call while it is open returns at once; the
// destructor clears Acik after exec ends, so the next call opens a new one.
void TopluMuhasebelestirmeAc(QWidget* parent) {
    if (TFMuhasebelestir::Acik)
        return;
    TFMuhasebelestir F(parent);
    F.exec();
}
