/*
 * Shows one cheque in an entry dialog and takes the user's input back into the record Kayit.
 * Kayit, Tip and Mod must be set before prepareFields runs, because it fills the fields from them.
 * On saving, write checks the input first and then copies the fields to Kayit; storing the record
 * is left to the opener. The keys of the account and the bank travel as text in the labels
 * LCrsirano and LBansirano, so whatever changes a code on the form has to keep its label in step.
 */
#include "cheques/windows/tfceknew.h"

#include "cashbank/windows/tfbansec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// A number's prefix: up to and including its last character that is not a digit; the whole
// number when it is all digits.
QString onek(const QString& No) {
    // The scan runs from the end, so the prefix reaches to the last non-digit: "CK12A7" gives
    // "CK12A". The comparison with '9' is there because isDigit also accepts the digits of other
    // scripts, which count as prefix characters here.
    for (qsizetype i = No.size() - 1; i >= 0; --i)
        if (!No.at(i).isDigit() || No.at(i).unicode() > u'9')
            return No.left(i + 1);
    // An empty number ends here too, since the loop starts at -1 and does not run.
    return No;
}

// The earliest transaction and due date that CekKontrol accepts; the day itself still passes.
const QDate kEnErken(2000, 1, 1);

} // namespace

TFceknew::TFceknew(QWidget* parent)
    : BelgeGirisi(QStringLiteral("Fceknew"), QStringLiteral("Çek Giriş"), parent) {
    CekFormuAcik = true;
    QWidget* ust = Alanlar();
    ESaat = textField(ust, QStringLiteral("ESaat"), 5);
    // With this mask an empty field reads as ":" and not as an empty string.
    ESaat->setInputMask(QStringLiteral("99:99"));
    Ebankakod = textField(ust, QStringLiteral("Ebankakod"), 15);
    BBankasec = ormo::ui::toolButton(ust, QStringLiteral("BBankasec"), QStringLiteral("..."));
    // Hidden holder of the bank's Sirano. CekFormaYaz, bankaSec and CekKontrol write it, and
    // CekFormdanOku reads it into Cbnsirano.
    LBansirano = etiket(ust, QStringLiteral("LBansirano"));
    LBansirano->hide();
    ESube = textField(ust, QStringLiteral("ESube"), 20);
    EHesapno = textField(ust, QStringLiteral("EHesapno"), 20);
    Ecekno = textField(ust, QStringLiteral("Ecekno"), 20);
    BBelgeno = ormo::ui::toolButton(ust, QStringLiteral("BBelgeno"), QStringLiteral("..."),
                                    QStringLiteral("F8 - Numara Ver"));
    ormo::ui::Form(ust)
        .row(QStringLiteral("İşlem Tarihi"), {Ealvertar, Lislemgun})
        .row(QStringLiteral("Saat"), {ESaat})
        .row(QStringLiteral("Vade"), {Evade, Lvadegun, Evadegun})
        .row(QStringLiteral("Banka"), {Ebankakod, BBankasec})
        .row(QStringLiteral("Şube"), {ESube})
        .row(QStringLiteral("Hesap No"), {EHesapno})
        .row(QStringLiteral("Çek No"), {Ecekno})
        .row(QStringLiteral(" Tutar "), {ETutar})
        .row(QStringLiteral(" Belge No "), {EBelgeno, BBelgeno})
        .row(QStringLiteral("Asıl Sahibi"), {Easilsahibi})
        .row(QStringLiteral("Özel Kod"), {Eozkod})
        .row(QStringLiteral(" Açıklama "), {Eaciklama1})
        .row(QStringLiteral("İş Kodu"), {Eiskodu, BIskodusifir})
        .row(QStringLiteral("Personel"), {EPerkodu, SbPersifir});
    SekmeSirasi({Ealvertar, ESaat, Evade, Evadegun, Ebankakod, BBankasec, ESube, EHesapno, Ecekno,
                 ETutar, EBelgeno, BBelgeno, Easilsahibi});
    Cbdoviz = ormo::ui::checkField(GDoviz, QStringLiteral("Cbdoviz"),
                                   QStringLiteral("Cariye Dövizi Ata"));
    DovizFormu().row(Cbdoviz);
    Yerlestir();
    GIlkkur = named(new QGroupBox(body()), QStringLiteral("GIlkkur"));
    Eilkkur = ormo::ui::numberField(GIlkkur, QStringLiteral("Eilkkur"), 6);
    // The first rate is for display: CekFormdanOku does not read it back, so Cilkkur keeps the
    // value it came with.
    Eilkkur->setReadOnly(true);
    ormo::ui::Form(GIlkkur).row(QStringLiteral(" İlk Kur "), {Eilkkur});
    // The group is added to the layout the body already has, so this must come after that layout
    // is made.
    body()->layout()->addWidget(GIlkkur);

    connect(BBankasec, &QToolButton::clicked, this, [this] { bankaSec(); });
    connect(BBelgeno, &QToolButton::clicked, this, [this] { BelgeNoOner(); });
    // The lookup runs for cheques of source 0 while the code can be edited. The argument tells
    // which field leads: false after a change of the code, true after a change of the title.
    connect(Ecarikod, &QLineEdit::editingFinished, this, [this] {
        if (Kayit.Cekkaynak == 0 && !Ecarikod->isReadOnly())
            CariGoster(false);
    });
    connect(EUnvan, &QLineEdit::editingFinished, this, [this] {
        // A title typed next to both a code and a chosen person (index above 0) starts no lookup,
        // so the code already entered stays.
        const bool kodVePersonel = !Ecarikod->text().isEmpty() && EPerkodu->currentIndex() > 0;
        if (Kayit.Cekkaynak == 0 && !EUnvan->isReadOnly() && !kodVePersonel)
            CariGoster(true);
    });
    // textEdited is sent for the user's typing but not for setText, so filling the form is not
    // taken for a change of the amount.
    connect(ETutar, &QLineEdit::textEdited, this, [this] { TutarDegisti(); });
    for (QLineEdit* alan : {Ebankakod, EBelgeno})
        alan->installEventFilter(this);
}

TFceknew::~TFceknew() {
    CekFormuAcik = false;
}

void TFceknew::prepareFields() {
    // A cheque that already has a currency passes true here even when DovizliCalisma is off, so
    // that its currency is still taken into account.
    Hazirla(Tip.Calistipi, Tip.Tipprompt, DovizliCalisma || Kayit.Cdovsira != 0);
    // The bank of a given cheque is one of the company's accounts; a received one's is typed.
    BBankasec->setVisible(Tip.Cektip == 1 || Tip.Cektip == 3);
    CekFormaYaz();
    GunleriGoster();
    Ecarikod->setFocus();
    // Comes last, when the amount, the currency and the rate are already in their fields.
    Hesapla(true);
}

// Fills the form from Kayit. The account's code and title are cleared first because the record
// holds just the key Ccrsirano; they are looked up again at the end and stay blank if nothing is
// found.
void TFceknew::CekFormaYaz() {
    const CekKaydi& k = Kayit;
    Ecarikod->clear();
    EUnvan->clear();
    Lbakiye->clear();
    LDovbakiye->hide();
    Ealvertar->setDate(k.Calvertar);
    ESaat->setText(k.Calversaat);
    Evade->setDate(k.Cvade);
    // Days from the transaction to the due date: 1 March to 31 March gives 30, and a due date
    // before the transaction gives a negative number.
    Evadegun->setText(QString::number(k.Calvertar.daysTo(k.Cvade)));
    Ebankakod->setText(k.CBanka);
    LBansirano->setText(QString::number(k.Cbnsirano));
    ESube->setText(k.Csube);
    EHesapno->setText(k.Chesapno);
    Ecekno->setText(k.Ccekno);
    ETutar->setValue(k.Ctutar);
    EBelgeno->setText(k.Cbelgeno);
    Easilsahibi->setText(k.Casilsahip);
    Eozkod->setText(k.Cozkod);
    Eaciklama1->setText(k.Ccekacik);
    anahtarKutusuSec(Eiskodu, k.Ciskodu);
    anahtarKutusuSec(EPerkodu, k.Cpersirano);
    anahtarKutusuSec(EDovcins, k.Cdovsira);
    EKur->setValue(k.Cdovkur);
    EDoviz->setValue(k.Cdoviz);
    Cbdoviz->setChecked(k.Cdovkay == 1);
    Eilkkur->setValue(k.Cilkkur);
    GIlkkur->setVisible(k.Cilkkur != 0);
    LCrsirano->setText(QString::number(k.Ccrsirano));
    // For source 2 the key Ccrsirano points into Mustahsil and not into Carikart, so this branch
    // returns before the account lookup below.
    if (k.Cekkaynak == 2) {
        Query q(hooks().database(),
                QStringLiteral("SELECT Sirano, Kod, Adi, SoyAdi FROM Mustahsil WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), k.Ccrsirano);
        // The query is opened only if the database has the table. Otherwise the code stays empty,
        // and CekKontrol stops at its first test.
        if (hooks().database().tableExists(QStringLiteral("Mustahsil"))) {
            q.open();
            if (!q.eof()) {
                Ecarikod->setText(q.asText(QStringLiteral("Kod")));
                EUnvan->setText(q.asText(QStringLiteral("Adi")) + u' ' +
                                q.asText(QStringLiteral("SoyAdi")));
            }
        }
        return;
    }
    Query q(hooks().database(),
            QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :Crsirano"));
    q.bind(QStringLiteral("Crsirano"), k.Ccrsirano);
    q.open();
    Ecarikod->setText(q.eof() ? QString() : q.asText(QStringLiteral("Carikod")));
    q.close();
    // Needs the code set just above, and the query is closed before it runs.
    CariGoster(false);
}

// F10 gets here even when the button is hidden, so the visibility test is what keeps the bank of a
// received cheque a typed one.
void TFceknew::bankaSec() {
    if (!BBankasec->isVisible() || !FBansec)
        return;
    FBansec->setSearchText(Ebankakod->text());
    // Any result other than 1 leaves the fields as they were. On 1 the key and the three texts
    // change together, so they describe the same account.
    if (FBansec->Goster(this) == 1) {
        LBansirano->setText(FBansec->currentValue(QStringLiteral("Sirano")).toString());
        Ebankakod->setText(FBansec->currentValue(QStringLiteral("Bankakod")).toString());
        ESube->setText(FBansec->currentValue(QStringLiteral("Sube")).toString());
        EHesapno->setText(FBansec->currentValue(QStringLiteral("Hesapno")).toString());
    }
    Ebankakod->setFocus();
}

// A text already in the field is used whole as the prefix. With an empty field the prefix comes
// from the newest cheque of the same kind: after "A-0041" it is "A-".
void TFceknew::BelgeNoOner() {
    QString onekMetni = EBelgeno->text();
    Query q(hooks().database());
    if (onekMetni.isEmpty()) {
        // With no cheque of this kind MAX gives NULL, which matches no row, and the prefix stays
        // empty.
        q.setSql(QStringLiteral("SELECT Cbelgeno FROM Cek WHERE Csirano = (SELECT MAX(Csirano) "
                                "FROM Cek WHERE Ctur = :Ctur)"));
        q.bind(QStringLiteral("Ctur"), Tip.Cektip);
        q.open();
        onekMetni = q.eof() ? QString() : onek(q.asText(QStringLiteral("Cbelgeno"), 10));
        q.close();
    }
    EBelgeno->setText(
        BelgeNoUret(q, QStringLiteral("Cek"), QStringLiteral("CBelgeno"), onekMetni, 10));
    EBelgeno->setFocus();
}

// Returning true consumes the key, so the field does not see F10 or F8 as well; everything else
// goes on to the base class.
bool TFceknew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_F10 && watched == Ebankakod) {
            bankaSec();
            return true;
        }
        if (tus == Qt::Key_F8 && watched == EBelgeno) {
            BelgeNoOner();
            return true;
        }
    }
    return BelgeGirisi::eventFilter(watched, event);
}

// Tests the fields in turn and stops at the first that fails, with the focus on that field. The
// tests that need no query of this dialog come before those that read Carikart and Bankalar.
bool TFceknew::CekKontrol() {
    if (Ecarikod->text().isEmpty())
        return Uyar(Ecarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."));
    if (ETutar->value() == 0)
        return Uyar(ETutar, QStringLiteral("Tutarı Girmelisiniz !.."));
    if (Ebankakod->text().isEmpty())
        return Uyar(Ebankakod, QStringLiteral("Bankayı Girmelisiniz !.."));
    if (!Ealvertar->date().isValid() || Ealvertar->date() < kEnErken)
        return Uyar(Ealvertar, QStringLiteral("Lütfen işlem tarihini kontrol edin."));
    if (!Evade->date().isValid() || Evade->date() < kEnErken)
        return Uyar(Evade, QStringLiteral("Lütfen çek vadesini kontrol edin."));
    // This test is made for the transaction date and not for the due date.
    if (!TarihAraligiKontrol(true, Ealvertar->date())) {
        Ealvertar->setFocus();
        return false;
    }
    ormo::db::Connection& db = hooks().database();
    // Accounts of another source are not looked for in Carikart, where a Mustahsil code need not
    // exist.
    if (Kayit.Cekkaynak == 0 &&
        !db.scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Kod"),
                   {{QStringLiteral("Kod"), Ecarikod->text()}})
             .isValid())
        return Uyar(Ecarikod, QStringLiteral("Tanımsız Cari Kart !.."));
    // Kinds 1 and 3 need a bank known in Bankalar. For other kinds any text will do, and
    // LBansirano keeps the key that came with the record.
    if ((Tip.Cektip == 1 || Tip.Cektip == 3)) {
        const QVariant banka =
            db.scalar(QStringLiteral("SELECT Sirano FROM Bankalar WHERE Bankakod = :Kod"),
                      {{QStringLiteral("Kod"), Ebankakod->text()}});
        if (!banka.isValid())
            return Uyar(Ebankakod, QStringLiteral("Tanımsız Banka !.."));
        // A typed code stands for its account as a picked one does.
        LBansirano->setText(banka.toString());
    }
    return true;
}

// Overwrites just the members that have a field or follow from Tip and Mod; the rest of Kayit,
// such as Cekkaynak, stays as the opener set it. Texts are cut to a fixed length, so "ABCDEFG" in
// Eozkod is kept as "ABCDE".
void TFceknew::CekFormdanOku() {
    CekKaydi& k = Kayit;
    k.Ccrsirano = LCrsirano->text().toInt();
    k.Calvertar = Ealvertar->date();
    k.Cvade = Evade->date();
    k.Cbnsirano = LBansirano->text().toInt();
    k.CBanka = Ebankakod->text().left(15);
    k.Csube = ESube->text().left(20);
    k.Chesapno = EHesapno->text().left(20);
    k.Ccekno = Ecekno->text().left(20);
    k.Ctutar = ETutar->value();
    k.Cdovsira = anahtarKutusuSecili(EDovcins);
    k.Cdovkur = EKur->value();
    k.Cdoviz = EDoviz->value();
    k.Cozkod = Eozkod->text().left(5);
    k.Casilsahip = Easilsahibi->text().left(40);
    k.Ccekacik = Eaciklama1->text().left(40);
    k.Calversaat = ESaat->text().left(5);
    k.Ctur = Tip.Cektip;
    k.Crhartip = Tip.Crhartip;
    k.Cbelgeno = EBelgeno->text().left(10);
    k.Cdovkay = Cbdoviz->isChecked() ? 1 : 0;
    k.Cpersirano = anahtarKutusuSecili(EPerkodu);
    k.Ciskodu = anahtarKutusuSecili(Eiskodu);
    // A new cheque, also a copy, gets the opening stamp. An edit gets the change stamp and leaves
    // the opening one untouched.
    if (Mod == 1) {
        k.Acan = Kullanici;
        k.Actarih = QDate::currentDate();
        k.Acsaat = Simdi();
    } else {
        k.Degistiren = Kullanici;
        k.Degtarih = QDate::currentDate();
        k.Degsaat = Simdi();
    }
}

// Mode 3 is refused here too, not just by the hidden button. CekKontrol must come before
// CekFormdanOku, because it puts the key of a typed bank code into LBansirano, which is then read.
bool TFceknew::write() {
    if (Mod == 3 || !CekKontrol())
        return false;
    CekFormdanOku();
    return true;
}
