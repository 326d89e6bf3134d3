/*
 * Shows what has been collected against one invoice and lets the user add or delete payments and
 * enter card instalments. FaturaAc copies the invoice into the window's fields, prepareFields puts
 * them on screen, and SayfalariYukle fills both pages from the database and works out the open
 * amount. New payments pass through FaturaKapatmaHareketiYaz, which prefills the account movement
 * window and saves what the user accepts. After a change the pages are read again rather than
 * adjusted, because the open amount is the default for the next payment. FaturaAc therefore has to
 * run before the window opens.
 */
#include "invoicing/windows/tffaturakapat.h"

#include "accounts/posting_service.h"
#include "accounts/windows/tfcariharnew.h"
#include "cashbank/windows/tfbansec.h"
#include "invoicing/fatura_kapatma.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// Section name for the window's placement; the constructor reads it and the destructor writes it,
// so both must use the same one.
const QString kBolum = QStringLiteral("Fatkapama");
// The value of FaturaKapatmaHareketiYaz's argument that selects a card payment, not the movement
// type, which is 85.
constexpr int kKrediKarti = 3;

ormo::ui::GridView* izgara(QWidget* parent, const char* ad, ormo::ui::WindowHooks& h,
                           std::vector<ormo::ui::GridColumn> sutunlar) {
    auto* g = new ormo::ui::GridView(parent);
    g->setObjectName(QString::fromLatin1(ad));
    g->setLook(h.gridLook());
    g->gridModel().setColumns(std::move(sutunlar));
    return g;
}

// Adds the field over the rows now loaded in the grid, so it must be called after load; an empty
// grid gives 0.
double toplam(const ormo::ui::GridView& g, const QString& alan) {
    double t = 0;
    for (int r = 0; r < g.gridModel().rowCount(); ++r)
        t += g.gridModel().value(r, alan).toDouble();
    return t;
}

} // namespace

// Builds the controls only; no invoice is known yet. Values such as Calistipi are therefore read
// inside the button handlers when they are clicked, and the labels stay empty until FaturaAc and
// prepareFields have run.
TFFaturakapat::TFFaturakapat(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFaturakapat"));
    setWindowTitle(QStringLiteral("Fatura Kapatma ..."));
    QWidget* b = body();
    LTarih = FaturaBilgiEtiketi(b, "LTarih");
    LVade = FaturaBilgiEtiketi(b, "LVade");
    LBelgeno = FaturaBilgiEtiketi(b, "LBelgeno");
    LCari = FaturaBilgiEtiketi(b, "LCari");
    LTutar = FaturaBilgiEtiketi(b, "LTutar");
    ormo::ui::Form ust(new QWidget(b));
    ust.row(QStringLiteral("Tarih"), {LTarih});
    ust.row(QStringLiteral("Vade"), {LVade});
    ust.row(QStringLiteral("Belge No"), {LBelgeno});
    ust.row(QStringLiteral("Cari Hesap"), {LCari});
    ust.row(QStringLiteral("Fatura Tutarı"), {LTutar});

    Sayfalar = new QTabWidget(b);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    auto* tahsilat = new QWidget(Sayfalar);
    DbTahsilat =
        izgara(tahsilat, "DbTahsilat", hooks(),
               {{QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
                {QStringLiteral("Tipprompt"), QStringLiteral("Tip"), ColumnKind::Text, 120},
                {QStringLiteral("Miktar"), QStringLiteral("Tutar"), ColumnKind::Float, 100},
                {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 220}});
    LTahToplam = FaturaBilgiEtiketi(tahsilat, "LTahToplam");
    LKapanan = FaturaBilgiEtiketi(tahsilat, "LKapanan");
    LAcik = FaturaBilgiEtiketi(tahsilat, "LAcik");
    auto* tahDuzen = new QVBoxLayout(tahsilat);
    tahDuzen->addWidget(DbTahsilat, 1);
    ormo::ui::Form tahAlt(new QWidget(tahsilat));
    tahAlt.row(QStringLiteral("Toplam"), {LTahToplam});
    tahAlt.row(QStringLiteral("Kapanan Toplam"), {LKapanan});
    tahAlt.row(QStringLiteral("Açık Kalan"), {LAcik});
    tahDuzen->addWidget(tahAlt.widget());
    auto* tahDugme = new QHBoxLayout;
    tahDuzen->addLayout(tahDugme);
    // A sales invoice (Calistipi 2) asks for kind 2 and any other for kind 1. The pages are read
    // again even if the movement window was left without saving.
    BEkle = addButtonIn(tahDugme, QStringLiteral("BEkle"), QStringLiteral("Ekle"), [this] {
        FaturaKapatmaHareketiYaz(Calistipi == 2 ? 2 : 1);
        SayfalariYukle();
    });
    BSil = addButtonIn(tahDugme, QStringLiteral("BSil"), QStringLiteral("Sil"),
                       [this] { TahsilatSil(); });
    Sayfalar->addTab(tahsilat, QStringLiteral("Tahsilatlar"));

    auto* taksit = new QWidget(Sayfalar);
    DbTaksit =
        izgara(taksit, "DbTaksit", hooks(),
               {{QStringLiteral("Vade"), QStringLiteral("Vade"), ColumnKind::Date, 80},
                {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 100},
                {QStringLiteral("Bankakod"), QStringLiteral("Banka Kodu"), ColumnKind::Text, 90},
                {QStringLiteral("Bankaadi"), QStringLiteral("Banka Adı"), ColumnKind::Text, 160}});
    LTakToplam = FaturaBilgiEtiketi(taksit, "LTakToplam");
    ETaksitsay = ormo::ui::numberField(taksit, QStringLiteral("ETaksitsay"), 0);
    // Read-only, because the typed code alone would not change the bank key kept in LBanka;
    // bankaSec sets the two together.
    EBanka = new QLineEdit(taksit);
    EBanka->setObjectName(QStringLiteral("EBanka"));
    EBanka->setReadOnly(true);
    BBankasec = new QToolButton(taksit);
    BBankasec->setObjectName(QStringLiteral("BBankasec"));
    BBankasec->setText(QStringLiteral("..."));
    connect(BBankasec, &QToolButton::clicked, this, [this] { bankaSec(); });
    // Never shown to the user: the label holds the chosen bank's key as text, and "0" means that
    // no bank is chosen.
    LBanka = FaturaBilgiEtiketi(taksit, "LBanka");
    LBanka->hide();
    EBastar = ormo::ui::dateField(taksit, QStringLiteral("EBastar"));
    ECekilen = ormo::ui::numberField(taksit, QStringLiteral("ECekilen"), 2);
    auto* takDuzen = new QVBoxLayout(taksit);
    takDuzen->addWidget(DbTaksit, 1);
    ormo::ui::Form takAlt(new QWidget(taksit));
    takAlt.row(QStringLiteral("Toplam"), {LTakToplam});
    takAlt.row(QStringLiteral("Taksit Sayısı"), {ETaksitsay});
    takAlt.row(QStringLiteral("Banka"), {EBanka, BBankasec});
    takAlt.row(QStringLiteral("Başlagıç Tarihi"), {EBastar});
    takAlt.row(QStringLiteral("Çekilen Tutar"), {ECekilen});
    takDuzen->addWidget(takAlt.widget());
    auto* takDugme = new QHBoxLayout;
    takDuzen->addLayout(takDugme);
    BTaksitEkle = addButtonIn(takDugme, QStringLiteral("BTaksitEkle"),
                              QStringLiteral("Yeni Taksitleri Ekle"), [this] { TaksitleriEkle(); });
    Sayfalar->addTab(taksit, QStringLiteral("Kredi Kartı Taksitleri"));

    auto* duzen = new QVBoxLayout(b);
    duzen->addWidget(ust.widget());
    duzen->addWidget(Sayfalar, 1);
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    resize(640, 520);
    // Comes after resize, so a stored placement replaces the default 640 by 520.
    ormo::ui::restorePlacement(this, hooks().placementFile(), kBolum);
}

TFFaturakapat::~TFFaturakapat() {
    ormo::ui::savePlacement(this, hooks().placementFile(), kBolum);
}

// Copies the invoice into the window's fields. When it is not found the function returns false
// before the first assignment, so the fields keep what they had.
bool TFFaturakapat::FaturaAc(int Sirano) {
    FaturaBilgi f;
    FaturaTemizle(f);
    ormo::db::Query q(hooks().database());
    FaturaOku(Sirano, q, f);
    if (f.Bulundu != 1)
        return false;
    Faturasirano = Sirano;
    Crsirano = f.Crsirano;
    Calistipi = f.Fcalistipi;
    Tutar = f.Ftutar;
    Tarih = f.Ftarih.date();
    Vade = f.Fvade.date();
    Belgeno = f.Fbelgeno;
    ormo::db::Query c(hooks().database(), QStringLiteral("SELECT Carikod, Unvan FROM Carikart "
                                                         "WHERE Crsirano = :Crsirano"));
    c.bind(QStringLiteral("Crsirano"), Crsirano);
    c.open();
    // An account that is not found leaves the label empty, and the invoice still opens.
    LCari->setText(c.eof() ? QString()
                           : QString(c.asText(QStringLiteral("Carikod")) + QStringLiteral(" - ") +
                                     c.asText(QStringLiteral("Unvan"))));
    return true;
}

// Starts the window on the payments page with no bank chosen. Resetting LBanka to "0" is what
// makes TaksitleriEkle ask for a bank again.
void TFFaturakapat::prepareFields() {
    const QString bicim = QStringLiteral("dd.MM.yyyy");
    LTarih->setText(Tarih.toString(bicim));
    LVade->setText(Vade.toString(bicim));
    LBelgeno->setText(Belgeno);
    LTutar->setText(ormo::numeric::groupedNumber(Tutar, 2));
    Sayfalar->setCurrentIndex(0);
    LBanka->setText(QStringLiteral("0"));
    EBanka->clear();
    SayfalariYukle();
}

// Fills both pages and renews acikKalan_, on which the next payment's amount depends. Payments are
// the account's movements that carry this invoice's key and Degis 3, the values
// FaturaKapatmaHareketiYaz writes. The left join keeps a movement whose type has no Chartip row.
void TFFaturakapat::SayfalariYukle() {
    ormo::db::Query t(hooks().database(),
                      QStringLiteral("SELECT Carihar.Cariharkod, Carihar.Tarih, Carihar.Miktar, "
                                     "Carihar.Aciklama, Carihar.Tur, Chartip.Tipprompt FROM "
                                     "Carihar LEFT JOIN Chartip ON Carihar.Tur = "
                                     "Chartip.Carhartip WHERE Carihar.Crsirano = :Crsirano AND "
                                     "Carihar.Karsievrno = :Sirano AND Carihar.Degis = 3 ORDER "
                                     "BY Carihar.Tarih, Carihar.Cariharkod"));
    t.bind(QStringLiteral("Crsirano"), Crsirano).bind(QStringLiteral("Sirano"), Faturasirano);
    t.open();
    DbTahsilat->gridModel().load(t);
    const double kapanan = toplam(*DbTahsilat, QStringLiteral("Miktar"));
    // An invoice of 1000 with payments of 300 and 250 leaves 450 open. Payments of 1100 would give
    // -100, as the result is not held at zero.
    acikKalan_ = Tutar - kapanan;
    LTahToplam->setText(ormo::numeric::groupedNumber(kapanan, 2));
    LKapanan->setText(ormo::numeric::groupedNumber(kapanan, 2));
    LAcik->setText(ormo::numeric::groupedNumber(acikKalan_, 2));

    // Instalments are selected by the invoice key alone and have their own total; they do not
    // reduce the open amount, which comes from the account movements.
    ormo::db::Query k(hooks().database(),
                      QStringLiteral("SELECT Kktaksit.Sirano, Kktaksit.Vade, Kktaksit.Tutar, "
                                     "Bankalar.Bankakod, Bankalar.Bankaadi FROM Kktaksit LEFT "
                                     "JOIN Bankalar ON Kktaksit.Banka = Bankalar.Sirano WHERE "
                                     "Kktaksit.Faturano = :Sirano ORDER BY Kktaksit.Vade, "
                                     "Kktaksit.Sirano"));
    k.bind(QStringLiteral("Sirano"), Faturasirano);
    k.open();
    DbTaksit->gridModel().load(k);
    LTakToplam->setText(
        ormo::numeric::groupedNumber(toplam(*DbTaksit, QStringLiteral("Tutar")), 2));
}

// Tur is the kind of payment, not the movement type: 1 gives side 2 and type 2, 2 gives side 1 and
// type 1, and 3 gives side 1 and type 85. Returns the movement's key, or 0 when its type cannot be
// loaded or the user leaves the window without accepting.
int TFFaturakapat::FaturaKapatmaHareketiYaz(int Tur) {
    TFCariharnew F(this);
    CariHareket& h = F.Kayit;
    CariharTemizle(h);
    h.Carifisno = Belgeno.left(10);
    h.Karsievrak = Belgeno.left(10);
    h.Crsirano = Crsirano;
    // Together with the invoice key and the account, this value is what lets SayfalariYukle find
    // the movement again.
    h.Degis = 3;
    h.Karsievrno = Faturasirano;
    h.Valor = Vade.startOfDay();
    h.Aciklama = QString(Belgeno + QStringLiteral(" Nolu Fat.Kapanışı")).left(50);
    h.Kasasira = ProgramAyarlari.Defkasa;
    h.Acan = Kullanici;
    h.Actarih = QDate::currentDate();
    h.Acsaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    // A card payment takes its date, amount and bank from the instalment page; the other kinds
    // take the invoice date and the amount still open.
    if (Tur == kKrediKarti) {
        h.Islem = 1;
        h.Tur = 85;
        h.Tarih = EBastar->date().startOfDay();
        h.Miktar = ECekilen->value();
        h.Kkbanka = LBanka->text().toInt();
    } else {
        h.Islem = Tur == 1 ? 2 : 1;
        h.Tur = Tur == 1 ? 2 : 1;
        h.Tarih = Tarih.startOfDay();
        // Uses the figure from the last SayfalariYukle, so the pages must be up to date before a
        // payment is added.
        h.Miktar = acikKalan_;
    }
    F.Islem = 1;
    // The type is loaded first, and the window does not open if that fails. Nothing has been
    // written to the database up to this point.
    if (!F.CariharTipYukle(h.Tur) || F.exec() != 1)
        return 0;
    // The card branch also passes the instalment count, first date and bank. These come from the
    // page's own fields, so a change made to the date in the movement window does not reach them.
    if (Tur == kKrediKarti)
        KrediKartiTahsilatiKaydet(hooks().database(), Faturasirano, F.Kayit,
                                  static_cast<int>(ETaksitsay->value()), EBastar->date(),
                                  LBanka->text().toInt());
    else
        CariHareketKaydet(hooks().database(), F.Kayit, 1);
    return F.Kayit.Cariharkod;
}

QLabel* FaturaBilgiEtiketi(QWidget* parent, const char* Ad, const QString& Metin) {
    auto* l = new QLabel(Metin, parent);
    l->setObjectName(QString::fromLatin1(Ad));
    return l;
}

// Tells the caller whether the closing is gone, not whether it was deleted just now. A posted
// movement is refused with false; one that no longer exists gives its message but returns true, so
// the caller goes on to refresh its view.
bool KapatmaHareketiniSil(ormo::db::Connection& Baglanti, int Cariharkod) {
    switch (FaturaKapatmaGeriAl(Baglanti, Cariharkod)) {
    case KapatmaGeriAlSonucu::Muhasebeli:
        BilgiKutusu(QStringLiteral(
            "Bu Hareket Muhasebeleştirilmiş. Kapatma İşlemini Geri Alamazsınız !.."));
        return false;
    case KapatmaGeriAlSonucu::HareketYok:
        BilgiKutusu(QStringLiteral("Cari Harekete Ait Bilgiler Bulunamadı !.."));
        return true;
    case KapatmaGeriAlSonucu::GeriAlindi:
        break;
    }
    return true;
}

void TFFaturakapat::TahsilatSil() {
    const int satir = DbTahsilat->currentRow();
    // The row is tested first, so the user is not asked to confirm a deletion when nothing is
    // selected.
    if (satir < 0 || SilmeOnayi() != 1)
        return;
    // Cariharkod is not among the grid's columns; it is there because the query selects it, and
    // deleting depends on it staying in that select.
    const int kod = DbTahsilat->gridModel().value(satir, QStringLiteral("Cariharkod")).toInt();
    if (KapatmaHareketiniSil(hooks().database(), kod))
        SayfalariYukle();
}

// Checks bank, start date, amount and instalment count in that order and stops at the first one
// missing, so the user sees one message at a time.
void TFFaturakapat::TaksitleriEkle() {
    const auto uyar = [](const char* metin) { UyariMesaj(QString::fromUtf8(metin), 0); };
    // An unset bank reads as 0, the value prepareFields puts in the label.
    if (LBanka->text().toInt() == 0)
        return uyar("Bankayı seçmelisiniz.");
    if (!EBastar->date().isValid())
        return uyar("Başlangıç tarihini girmelisiniz.");
    if (ECekilen->value() == 0)
        return uyar("Çekilen tutarı girmelisiniz.");
    if (ETaksitsay->value() < 1)
        return uyar("Taksit sayısını girmelisiniz.");
    // Only a sales invoice gets a card payment; for any other, nothing is written and the pages
    // are just read again.
    if (Calistipi == 2)
        FaturaKapatmaHareketiYaz(kKrediKarti);
    SayfalariYukle();
}

// FBansec is a shared window that may not exist, so the pointer is tested before use and the user
// is told that the section is unavailable. Leaving the selection without 1 keeps the bank chosen
// earlier.
void TFFaturakapat::bankaSec() {
    if (!FBansec) {
        KullanilamayanBolumMesaji();
        return;
    }
    if (FBansec->Goster(this) != 1)
        return;
    // The key goes to the hidden label for saving and the code to the visible field; both must
    // come from the same selection.
    LBanka->setText(FBansec->LSirano->text());
    EBanka->setText(FBansec->EBankakod->text());
}
