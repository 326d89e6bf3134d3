/*
 * Builds the shared part of a document entry dialog: the account box, dates, amount, codes and
 * foreign currency, with the links between them. The constructor creates and connects the fields,
 * Yerlestir places them with the buttons, and Hazirla sets the mode and colour and loads the
 * lists. Mod must be set before Hazirla, and Hazirla must run before a rate is fetched, since the
 * rate depends on the side it stores. An account found by CariGoster fills in the name and balance
 * and, where still empty, the currency and person.
 */
#include "cheques/windows/belge_girisi.h"

#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;

namespace {

QLabel* etiket(QWidget* ust, const QString& ad) {
    return named(new QLabel(ust), ad);
}

} // namespace

BelgeGirisi::BelgeGirisi(const QString& Ad, const QString& Baslik, QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), duzen_(new QVBoxLayout(body())),
      alanlar_(new QWidget(body())),
      dovizFormu_(named(new QGroupBox(body()), QStringLiteral("GDoviz"))) {
    setObjectName(Ad);
    setWindowTitle(Baslik);
    QWidget* b = body();
    LFistipi = etiket(alanlar_, QStringLiteral("LFistipi"));
    LKayittip = etiket(alanlar_, QStringLiteral("LKayittip"));
    duzen_->addWidget(ormo::ui::sideBySide({LFistipi, LKayittip}, b));

    GCari = named(new QGroupBox(QStringLiteral(" Cari Hesap "), b), QStringLiteral("GCari"));
    Ecarikod = textField(GCari, QStringLiteral("Ecarikod"), 20);
    BCarikodsec = ormo::ui::toolButton(GCari, QStringLiteral("BCarikodsec"), QStringLiteral("..."));
    EUnvan = textField(GCari, QStringLiteral("EUnvan"), 50);
    BUnvansec = ormo::ui::toolButton(GCari, QStringLiteral("BUnvansec"), QStringLiteral("..."));
    // This hidden label holds the key of the account shown, as text; "0" means no account was
    // found.
    LCrsirano = etiket(GCari, QStringLiteral("LCrsirano"));
    LCrsirano->hide();
    Lbakiye = etiket(GCari, QStringLiteral("Lbakiye"));
    LDovbakiye = etiket(GCari, QStringLiteral("LDovbakiye"));
    ormo::ui::Form(GCari)
        .row(QStringLiteral("Kod"), {Ecarikod, BCarikodsec})
        .row(QStringLiteral("Ünvan"), {EUnvan, BUnvansec})
        .row(QStringLiteral("Bakiye"), {Lbakiye, LDovbakiye});
    duzen_->addWidget(GCari);

    QWidget* u = alanlar_;
    Ealvertar = ormo::ui::dateField(u, QStringLiteral("Ealvertar"));
    Lislemgun = etiket(u, QStringLiteral("Lislemgun"));
    Evade = ormo::ui::dateField(u, QStringLiteral("Evade"));
    Lvadegun = etiket(u, QStringLiteral("Lvadegun"));
    Evadegun = textField(u, QStringLiteral("Evadegun"), 4);
    ETutar = ormo::ui::numberField(u, QStringLiteral("ETutar"), 2);
    EBelgeno = textField(u, QStringLiteral("EBelgeno"), 10);
    Easilsahibi = textField(u, QStringLiteral("Easilsahibi"), 30);
    Eozkod = textField(u, QStringLiteral("Eozkod"), 5);
    Eaciklama1 = textField(u, QStringLiteral("Eaciklama1"), 40);
    Eiskodu = ormo::ui::comboField(u, QStringLiteral("Eiskodu"));
    BIskodusifir = ormo::ui::toolButton(u, QStringLiteral("SpeedButton1"), QStringLiteral("X"));
    EPerkodu = ormo::ui::comboField(u, QStringLiteral("EPerkodu"));
    SbPersifir = ormo::ui::toolButton(u, QStringLiteral("SbPersifir"), QStringLiteral("X"));

    // The same box that the initialiser list handed to dovizFormu_. It was created there as a
    // QGroupBox, which is what makes the cast valid.
    GDoviz = static_cast<QGroupBox*>(dovizFormu_.widget());
    EDovcins = ormo::ui::comboField(GDoviz, QStringLiteral("EDovcins"));
    EKur = ormo::ui::numberField(GDoviz, QStringLiteral("EKur"), 6);
    EDoviz = ormo::ui::numberField(GDoviz, QStringLiteral("EDoviz"), 2);
    dovizFormu_.row(QStringLiteral("Döviz Cinsi"), {EDovcins})
        .row(QStringLiteral("Kur"), {EKur})
        .row(QStringLiteral("Döviz Tutarı"), {EDoviz});

    connect(BCarikodsec, &QToolButton::clicked, this, [this] { CariSec(Ecarikod); });
    connect(BUnvansec, &QToolButton::clicked, this, [this] { CariSec(EUnvan); });
    // Index 0 is the entry for no choice, so the X buttons clear by selecting it.
    connect(BIskodusifir, &QToolButton::clicked, this, [this] { Eiskodu->setCurrentIndex(0); });
    connect(SbPersifir, &QToolButton::clicked, this, [this] { EPerkodu->setCurrentIndex(0); });
    connect(Ealvertar, &QLineEdit::editingFinished, this, [this] { GunleriGoster(); });
    // A due date typed by hand gives the day count: from 1 March to 31 March it shows 30. With
    // either date invalid the old count stays.
    connect(Evade, &QLineEdit::editingFinished, this, [this] {
        GunleriGoster();
        if (Evade->date().isValid() && Ealvertar->date().isValid())
            Evadegun->setText(QString::number(Ealvertar->date().daysTo(Evade->date())));
    });
    // textEdited fires for typing but not for setText, so the count written by the handler above
    // does not come back here and set the due date again.
    connect(Evadegun, &QLineEdit::textEdited, this, [this] { VadeGunuDegisti(); });
    kur_ = new ormo::ui::CurrencyFields(ETutar, EKur, EDoviz, this,
                                        ormo::ui::CurrencyFields::ForeignGives::RateOrAmount);
    // activated fires only when the user picks an entry. Code that selects a currency itself has
    // to call DovizSecildi afterwards, as CariGoster does.
    connect(EDovcins, &QComboBox::activated, this, [this] { DovizSecildi(); });
    // Lets eventFilter catch F10 in the two fields that can open the account picker.
    for (QLineEdit* alan : {Ecarikod, EUnvan})
        alan->installEventFilter(this);
}

void BelgeGirisi::Yerlestir() {
    duzen_->addWidget(alanlar_);
    duzen_->addWidget(GDoviz);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - Esc"));
    setFirstField(Ecarikod);
    setArrowKeysMoveFocus(true);
}

// Links each field to the one before it: a, b, c sets a to b, then b to c. A list of one or none
// changes nothing.
void BelgeGirisi::SekmeSirasi(std::initializer_list<QWidget*> Alanlar) {
    QWidget* onceki = nullptr;
    for (QWidget* alan : Alanlar) {
        if (onceki)
            QWidget::setTabOrder(onceki, alan);
        onceki = alan;
    }
}

// Gives a 24-hour time with leading zeros, such as "09:05", always five characters long.
QString BelgeGirisi::Simdi() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void BelgeGirisi::Hazirla(int Calistipi, const QString& Tipprompt, bool DovizGoster) {
    Hesapla(false);
    // Kept for DovizSecildi, which picks the kind of rate by it.
    calistipi_ = Calistipi;
    // Any Mod other than 2 or 3 opens the dialog as a new entry.
    setMode(Mod == 3   ? ormo::ui::EntryMode::Inspect
            : Mod == 2 ? ormo::ui::EntryMode::Edit
                       : ormo::ui::EntryMode::New);
    // Side 1 gets Tahekrrenk; every other value gets Odeekrrenk.
    const quint32 renk = Calistipi == 1 ? EkranRenkleri.Tahekrrenk : EkranRenkleri.Odeekrrenk;
    QPalette p = palette();
    p.setColor(QPalette::Window, ormo::ui::colourFromWindows(renk));
    setPalette(p);
    setAutoFillBackground(true);
    LKayittip->setText(Mod == 3   ? QStringLiteral("İncele")
                       : Mod == 2 ? QStringLiteral("Düzeltme")
                                  : QStringLiteral("Yeni Kayıt"));
    LFistipi->setText(Tipprompt);
    // One query serves all three lists, so each box is filled before the next text is set.
    Query q(hooks().database());
    q.setSql(QStringLiteral("SELECT PerSirano, Perissoy FROM Personel ORDER BY Perissoy"));
    anahtarKutusuTablodan(EPerkodu, q, QStringLiteral("Personel"), QStringLiteral("PerSirano"),
                          QStringLiteral("Perissoy"));
    q.setSql(QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, q, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    q.setSql(QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
    anahtarKutusuTablodan(Eiskodu, q, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    GDoviz->setVisible(DovizGoster);
}

// The text must equal the code or the name, as Unvanla says. The column is chosen from two fixed
// texts, and what the user typed is passed as a bound value.
void BelgeGirisi::CariGoster(bool Unvanla) {
    Query q(
        hooks().database(),
        QStringLiteral("SELECT Crsirano, Carikod, Unvan, Borc, Alacak, Dovcins, Dovbakiye, "
                       "Csatici FROM Carikart WHERE ") +
            (Unvanla ? QStringLiteral("Unvan = :Aranan") : QStringLiteral("Carikod = :Aranan")));
    q.bind(QStringLiteral("Aranan"), (Unvanla ? EUnvan : Ecarikod)->text());
    q.open();
    // Nothing found: the key goes back to 0 so that the previous account is not kept by mistake.
    // The typed code stays for correction, but a typed name is cleared.
    if (q.eof()) {
        LCrsirano->setText(QStringLiteral("0"));
        EUnvan->clear();
        Lbakiye->setText(QStringLiteral("0"));
        LDovbakiye->hide();
        EPerkodu->setCurrentIndex(0);
        return;
    }
    LCrsirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    Ecarikod->setText(q.asText(QStringLiteral("Carikod")));
    EUnvan->setText(q.asText(QStringLiteral("Unvan")));
    // Debit minus credit: Borc 1500 and Alacak 2000 give a balance of -500.
    Lbakiye->setText(ormo::numeric::groupedNumber(
        q.asDouble(QStringLiteral("Borc")) - q.asDouble(QStringLiteral("Alacak")), 2));
    // The account's currency is only a default and does not replace one already chosen. It is
    // selected before the label below is written, because that label shows the selected currency's
    // code.
    if (anahtarKutusuSecili(EDovcins) == 0 && q.asInt(QStringLiteral("Dovcins")) != 0) {
        anahtarKutusuSec(EDovcins, q.asInt(QStringLiteral("Dovcins")));
        DovizSecildi();
    }
    const double dovbakiye = q.asDouble(QStringLiteral("Dovbakiye"));
    LDovbakiye->setVisible(dovbakiye != 0);
    LDovbakiye->setText(u'(' + ormo::numeric::groupedNumber(dovbakiye, 2) + u' ' +
                        EDovcins->currentText() + u')');
    // The account's Csatici is likewise used only when no person is selected yet.
    if (anahtarKutusuSecili(EPerkodu) == 0)
        anahtarKutusuSec(EPerkodu, q.asInt(QStringLiteral("Csatici")));
}

void BelgeGirisi::CariSec(QLineEdit* Alan) {
    // Holds for both the buttons and F10, so a read-only field cannot have its account changed
    // through the picker.
    if (Alan->isReadOnly())
        return;
    CariSecimIstegi istek;
    istek.SiralamaTuru = Alan == Ecarikod ? 1 : 2;
    istek.Aranan = Alan->text();
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (s.Secildi) {
        // Even a search started from the name ends in a lookup by the chosen code. A cancelled
        // picker leaves the fields as they were.
        Ecarikod->setText(s.Carikod);
        CariGoster(false);
    }
    Alan->setFocus();
}

void BelgeGirisi::GunleriGoster() {
    Lislemgun->setText(GunAdi(Ealvertar->date()));
    Lvadegun->setText(GunAdi(Evade->date()));
}

// Runs on each keystroke: typing "90" first sets the due date 9 days after the transaction date,
// then 90.
void BelgeGirisi::VadeGunuDegisti() {
    bool tamam = false;
    const int gun = Evadegun->text().toInt(&tamam);
    // Text that is no number, a count outside 0 to 1500 or an invalid transaction date leaves the
    // due date alone.
    if (!tamam || gun < 0 || gun > 1500 || !Ealvertar->date().isValid())
        return;
    Evade->setDate(Ealvertar->date().addDays(gun));
    GunleriGoster();
}

void BelgeGirisi::DovizSecildi() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    Query q(hooks().database());
    // No currency means rate 0 without a lookup. Otherwise side 1 asks for rate kind 2 and any
    // other side for kind 1, as of the transaction date rather than today.
    EKur->setValue(doviz == 0 ? 0
                              : DovizKuruGetir(q, QString::number(doviz), calistipi_ == 1 ? 2 : 1,
                                               Ealvertar->date()));
}

// Returns false every time, so a check can warn, move the focus and fail in one return statement.
// The focus is set after the warning so that the user ends up in the field concerned.
bool BelgeGirisi::Uyar(QWidget* Alan, const QString& Mesaj) {
    hooks().warn(Mesaj, 10001);
    Alan->setFocus();
    return false;
}

bool BelgeGirisi::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        (watched == Ecarikod || watched == EUnvan)) {
        CariSec(static_cast<QLineEdit*>(watched));
        // F10 is used up here, so neither the field nor the dialog acts on it as well.
        return true;
    }
    // Everything else must still reach the base class, which may filter events of its own.
    return EntryDialog::eventFilter(watched, event);
}
