/*
 * Takes the payment for one instalment and lets an overpayment be spread over further ones.
 * prepareFields loads the instalment into Kayit, which write later uses for its comparisons rather
 * than the disabled display fields. The typed amount includes what was collected earlier, so the
 * new money is that amount less Kayit.Tahmik. write checks the input, has taksitleriSec settle
 * which instalments take the money, reads that selection back through the database and hands it to
 * the collection service. The selection window shares no objects with the dialog: its exec result
 * and the selection kept in the database are what come back.
 */
#include "instalments/windows/tfmustahsilat.h"

#include "instalments/tahsilat_secimi.h"
#include "instalments/tahsilat_servisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::named;

namespace {

// Upper bound for the Space shortcut in eventFilter, which multiplies the amount by 1000. Starting
// at 5, four presses give 5e12 and then 5e15 on the fifth; since 5e15 is no longer below the
// bound, a further press changes nothing.
constexpr double kTahsilatBinligi = 1e14;

QString tahsilatTutari(double x) {
    return ormo::numeric::groupedNumber(x, 2);
}

// Gives a UTF-8 literal, so the caller must convert it with QString::fromUtf8 to keep the Turkish
// letters. Type 1 and every value outside 2 to 4 get the cash title.
const char* tipBasligi(int Tahtip) {
    switch (Tahtip) {
    case 2:
        return "Kredi Kartıyla Tahsilat";
    case 3:
        return "Çekle Tahsilat";
    case 4:
        return "Senetle Tahsilat";
    default:
        return "Nakit Tahsilat";
    }
}

} // namespace

TFMustahsilat::TFMustahsilat(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMustahsilat"));
    setWindowTitle(QStringLiteral("Tahsilat"));
    QWidget* b = body();
    LKod = named(new QLabel(b), QStringLiteral("LKod"));
    LAd = named(new QLabel(b), QStringLiteral("LAd"));
    Lsirano = named(new QLabel(b), QStringLiteral("Lsirano"));
    LTahtiplabel = named(new QLabel(b), QStringLiteral("LTahtiplabel"));
    LKayittip = named(new QLabel(QStringLiteral("Yeni Kayıt"), b), QStringLiteral("LKayittip"));
    EKasa = ormo::ui::comboField(b, QStringLiteral("EKasa"));
    EBanka = ormo::ui::comboField(b, QStringLiteral("EBanka"));
    EVade = ormo::ui::dateField(b, QStringLiteral("EVade"));
    ETutar = ormo::ui::numberField(b, QStringLiteral("ETutar"), 2);
    EKasatar = ormo::ui::dateField(b, QStringLiteral("EKasatar"));
    ETahmiktar = ormo::ui::numberField(b, QStringLiteral("ETahmiktar"), 2);
    EKalvade = ormo::ui::dateField(b, QStringLiteral("EKalvade"));
    EKalan = ormo::ui::numberField(b, QStringLiteral("EKalan"), 2);
    Eaciklama = ormo::ui::textField(b, QStringLiteral("Eaciklama"), 40);
    // These three are shown for reference only: the due date and amount come from the record, and
    // the remainder is worked out by kalanHesapla.
    for (QWidget* w : {static_cast<QWidget*>(EVade), static_cast<QWidget*>(ETutar),
                       static_cast<QWidget*>(EKalan)})
        w->setEnabled(false);
    // The filter must be on the amount field itself, because that is where eventFilter expects the
    // Space key.
    ETahmiktar->installEventFilter(this);
    connect(ETahmiktar, &QLineEdit::textChanged, this, [this] { kalanHesapla(); });

    ormo::ui::Form f(b);
    f.row(QStringLiteral("Müşteri"), {LKod, LAd, Lsirano})
        .row(QString(), {LTahtiplabel, LKayittip});
    ormo::ui::Form kasa = f.group(QStringLiteral("GKasa"), QStringLiteral(" Kasa "));
    kasa.row(QStringLiteral("Kasa"), {EKasa});
    GKasa = qobject_cast<QGroupBox*>(kasa.widget());
    ormo::ui::Form banka = f.group(QStringLiteral("GBanka"), QString());
    banka.row(QStringLiteral("Banka"), {EBanka});
    GBanka = qobject_cast<QGroupBox*>(banka.widget());
    f.row(QStringLiteral("Vade"), {EVade}).row(QStringLiteral("Miktar"), {ETutar});
    f.group(QStringLiteral("GTahsilat"), QStringLiteral(" Tahsilat "))
        .row(QStringLiteral("Tarih"), {EKasatar})
        .row(QStringLiteral("Miktar"), {ETahmiktar});
    f.group(QStringLiteral("GKalan"), QStringLiteral(" Kalan "))
        .row(QStringLiteral("Vade"), {EKalvade})
        .row(QStringLiteral("Miktar"), {EKalan});
    f.row(
        ormo::ui::framed(b, QStringLiteral("GAciklama"), QStringLiteral(" Açıklama "), Eaciklama));
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setArrowKeysMoveFocus(true);
}

// Tahtip, Taksitno and Defkasa must be set by the opener before this runs. The lists are filled
// before a key is selected in them, and the due date and amount are set before the collected
// amount, whose change already triggers kalanHesapla.
void TFMustahsilat::prepareFields() {
    setMode(ormo::ui::EntryMode::New);
    ormo::db::Connection& c = hooks().database();
    LTahtiplabel->setText(QString::fromUtf8(tipBasligi(Tahtip)));
    const bool kart = Tahtip == 2;
    // Only the cash type shows the box group and only the card type the bank group. Both lists are
    // filled in either case, so a hidden one still holds a selection that write reads.
    GKasa->setVisible(Tahtip == 1);
    GBanka->setVisible(kart);
    ormo::db::Query kasalar(c);
    ormo::db::Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(EKasa, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    ormo::db::Query bankalar(c, QStringLiteral("SELECT Sirano, Bankaadi FROM Bankalar ORDER BY "
                                               "Bankaadi, Sirano"));
    bankalar.open();
    anahtarKutusuDoldur(EBanka, bankalar, QStringLiteral("Sirano"), QStringLiteral("Bankaadi"));

    ormo::db::Query q(c, QStringLiteral("SELECT Taksits.*, Musteri.Kod, Musteri.Ad, Musteri.Soyad "
                                        "FROM Taksits INNER JOIN Musteri ON Taksits.Musteri = "
                                        "Musteri.Sirano WHERE Taksits.Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Taksitno);
    q.open();
    // Clearing first means that an instalment which is not found leaves an emptied record on the
    // screen, not values from an earlier load.
    TaksitTemizle(Kayit);
    if (!q.eof()) {
        TaksitOku(q, Kayit);
        LKod->setText(q.asText(QStringLiteral("Kod")));
        MusteriAdi =
            QString(q.asText(QStringLiteral("Ad")) + u' ' + q.asText(QStringLiteral("Soyad")))
                .trimmed();
    }
    q.close();
    LAd->setText(MusteriAdi);
    Lsirano->setText(QString::number(Kayit.Sirano));
    EVade->setDate(Kayit.Vade);
    ETutar->setValue(Kayit.Miktar);
    ETahmiktar->setValue(Kayit.Tahmik);
    // A box already stored with the instalment wins; a stored 0 means none, and the opener's
    // default box is taken instead.
    anahtarKutusuSec(EKasa, Kayit.Kasasira != 0 ? Kayit.Kasasira : Defkasa);
    EKasatar->setDate(Kayit.Tahtarih.isValid() ? Kayit.Tahtarih : QDate::currentDate());
    // A card instalment goes to its terminal's bank, nowhere else.
    anahtarKutusuSec(EBanka, Kayit.Taksittipi == 1 ? Kayit.Posbanka : Kayit.Bankasira);
    EBanka->setEnabled(Kayit.Taksittipi != 1);
    Eaciklama->setText(Kayit.Aciklama.left(40));
    // Called directly because textChanged is raised only when the text really changes, so setting
    // the collected amount above may not have triggered it.
    kalanHesapla();
    (kart ? static_cast<QWidget*>(EBanka) : static_cast<QWidget*>(ETahmiktar))->setFocus();
}

// Keeps the remainder in step with the typed amount. With an instalment of 300 and 100 typed, 200
// remains and an empty date field takes the instalment's own due date. A date already there is
// kept while something remains; at 300 typed the remainder is 0 and the date is cleared.
void TFMustahsilat::kalanHesapla() {
    const double kalan = ETutar->value() - ETahmiktar->value();
    EKalan->setValue(kalan);
    if (kalan != 0 && EKalvade->isEmpty())
        EKalvade->setDate(EVade->date());
    else if (kalan == 0)
        EKalvade->setDate({});
}

// Space in the amount field stands for three zeros: 5 becomes 5000. The key is consumed even when
// the bound stops the multiplication, so no blank gets into the number.
bool TFMustahsilat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ETahmiktar && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        if (ETahmiktar->value() < kTahsilatBinligi)
            ETahmiktar->setValue(ETahmiktar->value() * 1000);
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// Warns, puts the focus on the field to correct and returns false, so that write can report and
// fail in one statement.
bool TFMustahsilat::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, 10001);
    alan->setFocus();
    return false;
}

// Settles which instalments the payment covers and leaves that selection in the database for
// SecilenTaksitler. Up to the instalment's own amount no question is asked and this one alone is
// selected. Above it the user chooses: with an instalment of 300, 100 already collected and 450
// typed, the window gets 350 to distribute. False means that the window was left without its save
// button, and write then stops.
bool TFMustahsilat::taksitleriSec(double Tutar) {
    ormo::db::Connection& c = hooks().database();
    if (Tutar > Kayit.Miktar) {
        TFMustahsilsec F(Kayit.Musteri, Kayit.Sirano, Tutar - Kayit.Tahmik, this);
        return F.exec() == 1;
    }
    TekTaksitSec(c, Kayit, Tutar);
    return true;
}

// The checks run from the plain field tests to the rights and date tests, and the selection window
// opens only after them, so the user does not choose instalments for a payment that would be
// refused here. Nothing is posted before TahsilatKaydet.
bool TFMustahsilat::write() {
    const double tutar = ETahmiktar->value();
    const bool kart = Tahtip == 2;
    if (tutar == 0)
        return uyar(ETahmiktar, QStringLiteral("Tahsilat Miktarı 0 (Sıfır) Olamaz !.. Tahsilatı "
                                               "İptal Etmek İstiyorsanız CTRL+P Tahsil İptal "
                                               "İşlemini Kullanın."));
    if (Tahtip == 1 && anahtarKutusuSecili(EKasa) == 0)
        return uyar(EKasa, QStringLiteral("Lütfen Kasayı Seçiniz !.."));
    if (kart && anahtarKutusuSecili(EBanka) == 0)
        return uyar(EBanka, QStringLiteral("Lütfen Bankayı Seçiniz !.."));
    // Only the new money is measured against the balance: with 100 collected earlier and 250
    // typed, 150 is compared with Bakiye.
    if (tutar - Kayit.Tahmik > Bakiye)
        return uyar(ETahmiktar, TahsilatBakiyeMesaji());
    if (!kart) {
        // The money goes into a box the user may use, on a date the user may work on.
        ormo::db::Query q(hooks().database());
        // The box right is tested for cash only, since the box list is hidden for the other types;
        // the date test below covers cheque and note as well.
        if (Tahtip == 1 && !KasaYetkiKontrol(q, anahtarKutusuSecili(EKasa), Kullanici, true)) {
            EKasa->setFocus();
            return false;
        }
        if (!TarihAraligiKontrol(true, EKasatar->date())) {
            EKasatar->setFocus();
            return false;
        }
    }
    if (!taksitleriSec(tutar))
        return false;
    ormo::db::Connection& c = hooks().database();
    TahsilatBilgisi t;
    t.Musteri = Kayit.Musteri;
    t.MusteriAdi = MusteriAdi.left(40);
    t.Tahtip = Tahtip;
    t.Tahtarih = EKasatar->date();
    // Both keys are passed whatever the type is, together with Tahtip, so the one from the hidden
    // list goes along too.
    t.Kasasira = anahtarKutusuSecili(EKasa);
    t.Bankasira = anahtarKutusuSecili(EBanka);
    t.Aciklama = Eaciklama->text().left(40);
    // Must follow taksitleriSec, which has just set the selection that is read back here.
    t.Secilenler = SecilenTaksitler(c, Kayit.Sirano, Kayit.Tahmik);
    // An empty text means saved. Otherwise it is the reason for refusal, shown at the amount
    // field.
    const QString red = TahsilatServisi(c).TahsilatKaydet(t);
    if (!red.isEmpty())
        return uyar(ETahmiktar, red);
    return true;
}

// The grid and the total label have to exist before oku fills them, and the selection has to be
// prepared in the database before oku lists it. Hence these two calls come last.
TFMustahsilsec::TFMustahsilsec(int Musteri, int Taksit, double Dagitilacak, QWidget* parent)
    : QDialog(parent), dagitilacak_(Dagitilacak) {
    setObjectName(QStringLiteral("FMustahsilsec"));
    setWindowTitle(QStringLiteral("Tahsilat İçin Taksit Seçimi ..."));
    auto* dikey = new QVBoxLayout(this);
    auto* grup = new QGroupBox(
        QStringLiteral(" Taksitler (Seçim için taksitin üzerinde iki kere tıklayın)  "), this);
    auto* g = new QVBoxLayout(grup);
    DbTahsil = named(new ormo::ui::GridView(grup), QStringLiteral("DbTahsil"));
    DbTahsil->setLook(ormo::ui::shellHooks().gridLook());
    DbTahsil->gridModel().setColumns({
        {QStringLiteral("Haradi"), QStringLiteral("Seçim Durumu"), ormo::ui::ColumnKind::Text, 100},
        {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ormo::ui::ColumnKind::Date, 80},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ormo::ui::ColumnKind::Text, 220},
        {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ormo::ui::ColumnKind::Float, 90, 0, 2},
        {QStringLiteral("Oldmiktar"), QStringLiteral("Seçilen Miktar"), ormo::ui::ColumnKind::Float,
         90, 0, 2},
    });
    g->addWidget(DbTahsil);
    dikey->addWidget(grup, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral(" Tahsil Edilecek Miktar "), this));
    LMiktar = named(new QLabel(tahsilatTutari(Dagitilacak), this), QStringLiteral("LMiktar"));
    alt->addWidget(LMiktar);
    alt->addWidget(new QLabel(QStringLiteral(" Seçilen Toplam "), this));
    LSecilmis = named(new QLabel(this), QStringLiteral("LSecilmis"));
    alt->addWidget(LSecilmis);
    alt->addStretch(1);
    BSec = ormo::ui::button(this, QStringLiteral("BSec"), QStringLiteral("Seç / Bırak"));
    BKaydet = ormo::ui::button(this, QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    for (QPushButton* p : {BSec, BKaydet, BCikis})
        alt->addWidget(p);
    dikey->addLayout(alt);
    connect(BSec, &QPushButton::clicked, this, [this] { SecBirak(); });
    connect(DbTahsil, &ormo::ui::GridView::rowActivated, this, [this] { SecBirak(); });
    // Closes with 1, which taksitleriSec takes as consent to go on; every other result stops the
    // collection.
    connect(BKaydet, &QPushButton::clicked, this, [this] { done(1); });
    connect(BCikis, &QPushButton::clicked, this, [this] { done(0); });
    TahsilatSecimiHazirla(ormo::ui::shellHooks().database(), Musteri, Taksit);
    oku(0);
    resize(640, 420);
}

// Reloads the list and the chosen total from the database after each change, so both show the same
// stored state. Satir is the row to stand on afterwards.
void TFMustahsilsec::oku(int Satir) {
    ormo::db::Connection& c = ormo::ui::shellHooks().database();
    ormo::db::Query q(c, TahsilatSecimiListesiSql(c));
    q.open();
    DbTahsil->load(q, {}, {}, Satir);
    LSecilmis->setText(tahsilatTutari(SecilenToplam(c)));
}

// Toggles the current row; the rule for choosing or releasing is in TahsilatSecimiDegistir, which
// gets the amount to distribute and answers with a text when it refuses.
void TFMustahsilsec::SecBirak() {
    const int satir = DbTahsil->currentRow();
    if (satir < 0)
        return;
    ormo::db::Connection& c = ormo::ui::shellHooks().database();
    // Indsira is not among the grid's columns but is read from the loaded row; it identifies the
    // instalment independently of its position in the list.
    const int indsira = DbTahsil->gridModel().value(satir, QStringLiteral("Indsira")).toInt();
    const QString red = TahsilatSecimiDegistir(c, indsira, dagitilacak_);
    if (!red.isEmpty())
        ormo::ui::shellHooks().warn(red, 10001);
    // Runs after a refusal as well, and returns to the same row so that the user can work down the
    // list.
    oku(satir);
}
