/*
 * Carries one promissory note between a SenetKaydi and the fields of a dialog. When shown,
 * prepareFields loads the stamp duty settings and writes Kayit into the form; on saving, write
 * runs the checks and only then reads the form back into Kayit. The note itself is not stored
 * here: the opener does that after result 1. The opener must have filled Kayit, Tipprompt and Mod
 * before exec. SenetIncele is an opener of its own that shows a stored note for inspection.
 */
#include "cheques/windows/tfsenetnew.h"

#include "cheques/senet_servisi.h"
#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using ormo::ui::textField;

TFSenetnew::TFSenetnew(QWidget* parent)
    : BelgeGirisi(QStringLiteral("FSenetnew"), QStringLiteral("Senet Giriş"), parent) {
    // Set for the lifetime of the dialog object, not just while it is visible; SenetIncele refuses
    // to open while it is set.
    SenetFormuAcik = true;
    QWidget* ust = Alanlar();
    Esaat = textField(ust, QStringLiteral("Esaat"), 2);
    Edakika = textField(ust, QStringLiteral("Edakika"), 2);
    Esenetno = textField(ust, QStringLiteral("Esenetno"), 10);
    Epulmiktari = ormo::ui::numberField(ust, QStringLiteral("Epulmiktari"), 2);
    Egerpulmiktari = ormo::ui::numberField(ust, QStringLiteral("Egerpulmiktari"), 2);
    // The required stamp amount is calculated from the note's amount, so the user cannot type it;
    // what was really paid goes into Epulmiktari.
    Egerpulmiktari->setReadOnly(true);
    Ekefil1 = textField(ust, QStringLiteral("Ekefil1"), 40);
    Ekefil2 = textField(ust, QStringLiteral("Ekefil2"), 40);
    ormo::ui::Form(ust)
        .row(QStringLiteral("İşlem Tarihi"), {Ealvertar, Lislemgun})
        .row(QStringLiteral("Saat"), {Esaat, Edakika})
        .row(QStringLiteral("Vade"), {Evade, Lvadegun, Evadegun})
        .row(QStringLiteral(" Senet No "), {Esenetno})
        .row(QStringLiteral(" Tutar "), {ETutar})
        .row(QStringLiteral(" Pul Tutarı "), {Epulmiktari})
        .row(QStringLiteral(" Gerekli Pul Tutarı "), {Egerpulmiktari})
        .row(QStringLiteral(" Belge No "), {EBelgeno})
        .row(QStringLiteral("Asıl Sahibi"), {Easilsahibi})
        .row(QStringLiteral("Özel Kod"), {Eozkod})
        .row(QStringLiteral(" Açıklama "), {Eaciklama1})
        .row(QStringLiteral(" Kefiller "), {Ekefil1})
        .row(QString(), {Ekefil2})
        .row(QStringLiteral("İş Kodu"), {Eiskodu, BIskodusifir})
        .row(QStringLiteral("Personel"), {EPerkodu, SbPersifir});
    SekmeSirasi({Ealvertar, Esaat, Edakika, Evade, Evadegun, Esenetno, ETutar, Epulmiktari,
                 Egerpulmiktari, EBelgeno, Easilsahibi, Eozkod, Eaciklama1, Ekefil1, Ekefil2,
                 Eiskodu});
    Yerlestir();

    // Leaving the code or the title looks the account up by the code typed.
    for (QLineEdit* alan : {Ecarikod, EUnvan})
        connect(alan, &QLineEdit::editingFinished, this, [this, alan] {
            if (!alan->isReadOnly())
                CariGoster(false);
            // Remembered after the lookup, which may have changed the currency box. SenetKontrol
            // later compares the user's choice with this value.
            cariDovizi_ = EDovcins->currentText();
        });
    // textEdited fires for typing only, not for values set by code, so filling the form from the
    // record does not start this calculation.
    connect(ETutar, &QLineEdit::textEdited, this, [this] {
        if (Hesapliyor())
            Egerpulmiktari->setValue(GerekliPulTutari(ETutar->value(), Senpulorani, Senpulsabit));
        TutarDegisti();
    });
}

// A plain flag and not a count, so it describes one dialog at a time.
TFSenetnew::~TFSenetnew() {
    SenetFormuAcik = false;
}

void TFSenetnew::prepareFields() {
    Hazirla(Kayit.Calistipi, Tipprompt, DovizliCalisma);
    ormo::db::Connection& db = hooks().database();
    Senpulorani = db.scalar(QStringLiteral("SELECT Senpulorani FROM Params")).toDouble();
    Senpulsabit = db.scalar(QStringLiteral("SELECT Senpulsabit FROM Params")).toDouble();
    SenetFormaYaz();
    GunleriGoster();
    Ecarikod->setFocus();
    // Comes last, when every field already holds the record's values.
    Hesapla(true);
}

void TFSenetnew::SenetFormaYaz() {
    const SenetKaydi& k = Kayit;
    Ecarikod->clear();
    EUnvan->clear();
    Lbakiye->clear();
    LDovbakiye->hide();
    LCrsirano->setText(QString::number(k.Scrsirano));
    Ealvertar->setDate(k.Salvertar);
    // The hour is the first two characters and the minute the two after the separator: "14:35"
    // gives "14" and "35".
    Esaat->setText(k.Salversaat.mid(0, 2));
    Edakika->setText(k.Salversaat.mid(3, 2));
    Evade->setDate(k.Svade);
    // Days from the transaction to the due date: 1 March to 31 March shows 30. A due date before
    // the transaction gives a negative number.
    Evadegun->setText(QString::number(k.Salvertar.daysTo(k.Svade)));
    Esenetno->setText(k.Ssenetno.left(10));
    ETutar->setValue(k.Stutar);
    Epulmiktari->setValue(k.Spulmiktari);
    // The required amount is not part of the record, so it starts at 0 until the amount is edited.
    Egerpulmiktari->setValue(0);
    anahtarKutusuSec(EDovcins, k.Sdovsira);
    EKur->setValue(k.Sdovkur);
    EDoviz->setValue(k.Sdoviz);
    Eozkod->setText(k.Sozkod);
    Easilsahibi->setText(k.Sasilsahip);
    Eaciklama1->setText(k.Ssenetacik);
    anahtarKutusuSec(Eiskodu, k.Siskodu);
    anahtarKutusuSec(EPerkodu, k.Spersirano);
    Ekefil1->setText(k.Skefil1);
    Ekefil2->setText(k.Skefil2);
    EBelgeno->setText(k.Sbelgeno);
    // The record holds the account's key, while the form works with its code, so the code is
    // fetched first and CariGoster then shows the account by it.
    const QVariant kod = hooks().database().scalar(
        QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :K"),
        {{QStringLiteral("K"), k.Scrsirano}});
    Ecarikod->setText(kod.toString());
    if (kod.isValid())
        CariGoster(false);
    else {
        // No account has this key. The code field stays empty, so SenetKontrol refuses to save
        // until an account is entered.
        LCrsirano->setText(QStringLiteral("0"));
        EUnvan->setText(QStringLiteral("Tanımsız Cari Hesap"));
        Lbakiye->setText(QStringLiteral("0"));
    }
    // Taking the currency as it now stands as the reference lets a note whose currency is left
    // alone pass the check.
    cariDovizi_ = EDovcins->currentText();
}

// Stops at the first failure. The plain field tests come before those that query the database.
bool TFSenetnew::SenetKontrol() {
    if (Ecarikod->text().isEmpty())
        return Uyar(Ecarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."));
    if (ETutar->value() == 0)
        return Uyar(ETutar, QStringLiteral("Tutarı Girmelisiniz !.."));
    if (DovizliCalisma && EDovcins->currentText() != cariDovizi_)
        return Uyar(EDovcins, QStringLiteral("Cari Kartın Çalıştığı Dövizi Seçmelisiniz !.."));
    // Works on a copy, so Kayit keeps its old number if the save is refused. The copy still
    // carries the note's own key for the check.
    SenetKaydi aranan = Kayit;
    aranan.Ssenetno = Esenetno->text();
    const QString no = SenetServisi(hooks().database()).SenetNoEngeli(Mod, aranan);
    if (!no.isEmpty())
        return Uyar(Esenetno, no);
    if (!TarihAraligiKontrol(true, Ealvertar->date())) {
        Ealvertar->setFocus();
        return false;
    }
    // The code may have been typed by hand, so it is checked against the account table before the
    // save.
    if (!hooks()
             .database()
             .scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Kod"),
                     {{QStringLiteral("Kod"), Ecarikod->text()}})
             .isValid())
        return Uyar(Ecarikod, QStringLiteral("Tanımsız Cari Kart !.."));
    return true;
}

void TFSenetnew::SenetFormdanOku() {
    SenetKaydi& k = Kayit;
    // The account's key travels through the label: SenetFormaYaz puts it there and it is read back
    // as a number.
    k.Scrsirano = LCrsirano->text().toInt();
    k.Salvertar = Ealvertar->date();
    k.Svade = Evade->date();
    k.Ssenetno = Esenetno->text().left(10);
    k.Stutar = ETutar->value();
    k.Spulmiktari = Epulmiktari->value();
    k.Sdovkur = EKur->value();
    k.Sdoviz = EDoviz->value();
    // The cuts here keep each text within a fixed length: 5 characters for this code, 40 for names
    // and guarantors, 10 for the numbers.
    k.Sozkod = Eozkod->text().left(5);
    k.Sasilsahip = Easilsahibi->text().left(40);
    k.Ssenetacik = Eaciklama1->text().left(40);
    k.Skefil1 = Ekefil1->text().left(40);
    k.Skefil2 = Ekefil2->text().left(40);
    k.Salversaat = SenetSaati(Esaat->text(), Edakika->text());
    k.Sbelgeno = EBelgeno->text().left(10);
    k.Sdovsira = anahtarKutusuSecili(EDovcins);
    k.Spersirano = anahtarKutusuSecili(EPerkodu);
    k.Siskodu = anahtarKutusuSecili(Eiskodu);
    // A new note, copies included, records who opened it and when; an edit fills the separate
    // fields for the change and leaves the opening ones as they were.
    if (Mod == 1) {
        k.Acan = Kullanici.left(8);
        k.Actarih = QDate::currentDate();
        k.Acsaat = Simdi();
    } else {
        k.Degistiren = Kullanici.left(8);
        k.Degtarih = QDate::currentDate();
        k.Degsaat = Simdi();
    }
}

bool TFSenetnew::write() {
    // Mode 3 is refused before any check runs. Kayit is overwritten only once all checks have
    // passed, so a refused save leaves it as it was.
    if (Mod == 3 || !SenetKontrol())
        return false;
    SenetFormdanOku();
    return true;
}

void SenetIncele(QWidget* parent, int Ssirano) {
    ormo::ui::WindowHooks& h = ormo::ui::shellHooks();
    // Has to be tested before F is created, because the constructor sets this very flag.
    if (SenetFormuAcik) {
        h.warn(QStringLiteral("Senedin İçinden Senedi İnceleyemezsiniz !.."), 10001);
        return;
    }
    SenetServisi s(h.database());
    TFSenetnew F(parent);
    SenetTemizle(F.Kayit);
    s.SenetGetir(Ssirano, F.Kayit);
    // Tested before the kind is loaded, since the kind number is taken from the record itself; the
    // list's yukle has a row to take it from.
    if (F.Kayit.Bulundu != 1) {
        h.warn(SenetBulunamadiMesaji(), 10001);
        return;
    }
    // The note's own kind row.
    const SenetTipi tip = s.SenetTipYukle(F.Kayit, F.Kayit.Stur);
    if (!tip.Bulundu) {
        h.warn(SenetTipiBulunamadiMesaji(), 10001);
        return;
    }
    F.Tipprompt = tip.Tipprompt;
    F.Mod = 3;
    F.exec();
}
