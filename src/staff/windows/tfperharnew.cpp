/*
 * Runs the dialog in which one staff movement is entered, changed or shown. prepareFields fills
 * the lists and copies Kayit into the fields; after that, signals look up the employee and the
 * cash box and work out the foreign-currency amount. The employee's key travels in the hidden
 * label LSirano, which personelBul keeps in step with the code in EPerkod. To save, write calls
 * kontrol, then doldur to copy the fields back into Kayit, then the service that stores it. A
 * failed check puts the focus on the field concerned and ends the save.
 */
#include "staff/windows/tfperharnew.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/kayit_damgasi.h"
#include "shell/util/lookups_rates.h"
#include "staff/personel_hareket.h"
#include "staff/windows/personel_secici.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;

namespace {

QLabel* etiket(QWidget* parent, const char* ad) {
    return named(new QLabel(parent), QString::fromLatin1(ad));
}

} // namespace

TFPerharnew::TFPerharnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPerharnew"));
    setWindowTitle(QStringLiteral("Personel Hareketi Girişi"));
    QWidget* b = body();
    EFisno = textField(b, QStringLiteral("EFisno"), 10);
    EPerkod = textField(b, QStringLiteral("EPerkod"), 15);
    BPerkod = ormo::ui::toolButton(b, QStringLiteral("BPerkod"), QStringLiteral("..."));
    // Holds the employee's key as text, with 0 for an unknown code. kontrol and doldur read the
    // key from here and not from EPerkod, so a change of the code must also bring this label up to
    // date.
    LSirano = etiket(b, "LSirano");
    LSirano->hide();
    Lisim = etiket(b, "Lisim");
    LGorev = etiket(b, "LGorev");
    LBakiye = etiket(b, "LBakiye");
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    Esaat = textField(b, QStringLiteral("Esaat"), 2);
    Edakika = textField(b, QStringLiteral("Edakika"), 2);
    EMiktar = ormo::ui::numberField(b, QStringLiteral("EMiktar"), 2);
    Grdoviz = named(new QGroupBox(b), QStringLiteral("Grdoviz"));
    EDovcins = ormo::ui::comboField(Grdoviz, QStringLiteral("EDovcins"));
    EKur = ormo::ui::numberField(Grdoviz, QStringLiteral("EKur"), 4);
    EDoviz = ormo::ui::numberField(Grdoviz, QStringLiteral("EDoviz"), 2);
    ormo::ui::Form(Grdoviz)
        .row(QStringLiteral("Döviz Cinsi"), {EDovcins})
        .row(QStringLiteral("Kur"), {EKur})
        .row(QStringLiteral("Döviz Tutarı"), {EDoviz});
    GrKasakodsec = named(new QGroupBox(b), QStringLiteral("GrKasakodsec"));
    EKasakod = ormo::ui::comboField(GrKasakodsec, QStringLiteral("EKasakod"));
    LKasadov = etiket(GrKasakodsec, "LKasadov");
    Lkasamuh = etiket(GrKasakodsec, "Lkasamuh");
    Lkasamuh->hide();
    ormo::ui::Form(GrKasakodsec).row(QStringLiteral("Kasa"), {EKasakod, LKasadov, Lkasamuh});
    auto* Griskodu =
        named(new QGroupBox(QStringLiteral(" İş Kodu "), b), QStringLiteral("Griskodu"));
    Eiskodu = ormo::ui::comboField(Griskodu, QStringLiteral("Eiskodu"));
    ormo::ui::Form(Griskodu).row(QString(), {Eiskodu});
    EOzelkod = textField(b, QStringLiteral("EOzelkod"), 10);
    EAciklama = textField(b, QStringLiteral("EAciklama"), 50);
    LFistipi = etiket(b, "LFistipi");
    LKayittip = etiket(b, "LKayittip");
    ormo::ui::Form(b)
        .row(QStringLiteral(" Fiş Tipi "), {LFistipi, LKayittip})
        .row(QStringLiteral(" Fiş No "), {EFisno})
        .row(QStringLiteral("Kod"), {EPerkod, BPerkod, LSirano, Lisim})
        .row(QStringLiteral("Görevi"), {LGorev})
        .row(QStringLiteral("Bakiye"), {LBakiye})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Saat"), {Esaat, Edakika})
        .row(QStringLiteral("Miktar"), {EMiktar})
        .row(Grdoviz)
        .row(GrKasakodsec)
        .row(Griskodu)
        .row(QStringLiteral("Özel Kod"), {EOzelkod})
        .row(QStringLiteral("Not"), {EAciklama});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EFisno);
    setArrowKeysMoveFocus(true);
    EPerkod->installEventFilter(this);

    connect(BPerkod, &QToolButton::clicked, this, &TFPerharnew::personelSec);
    // textChanged also fires for setText, so a code set by personelSec or prepareFields is looked
    // up just like a typed one, with one query per change.
    connect(EPerkod, &QLineEdit::textChanged, this, &TFPerharnew::personelBul);
    // The description follows the employee each time the code is left.
    connect(EPerkod, &QLineEdit::editingFinished, this, [this] {
        // Code P01, name Ali and type Avans give the text P01,Ali,Avans, cut at the 50 characters
        // the field takes. Whatever stood in the field before is replaced.
        EAciklama->setText(
            QString(EPerkod->text() + u',' + Lisim->text() + u',' + LFistipi->text()).left(50));
    });
    connect(EKasakod, &QComboBox::currentIndexChanged, this, &TFPerharnew::kasaBilgisi);
    // activated is sent for a choice by the user and not for a selection made in code, so loading
    // a movement keeps its stored rate instead of fetching a new one.
    connect(EDovcins, &QComboBox::activated, this, &TFPerharnew::kurGetir);
    // textEdited is likewise sent for typing alone, so the values set in prepareFields do not
    // recalculate the stored currency amount. Code that sets EKur has to call dovizHesapla itself,
    // as kurGetir does.
    connect(EMiktar, &QLineEdit::textEdited, this, &TFPerharnew::dovizHesapla);
    connect(EKur, &QLineEdit::textEdited, this, &TFPerharnew::dovizHesapla);
    resize(520, 520);
}

// The lists are filled first, because a key can be selected only in a box that already holds it.
// The code is set near the end, because its lookup overwrites LSirano, Lisim, LGorev and LBakiye.
void TFPerharnew::prepareFields() {
    const PerHareket& k = Kayit;
    setMode(k.Kayittip == 3   ? ormo::ui::EntryMode::Inspect
            : k.Kayittip == 2 ? ormo::ui::EntryMode::Edit
                              : ormo::ui::EntryMode::New);
    const quint32 renk = k.Calistipi == 1 ? EkranRenkleri.Tahekrrenk : EkranRenkleri.Odeekrrenk;
    QPalette p = palette();
    p.setColor(QPalette::Window, ormo::ui::colourFromWindows(renk));
    setPalette(p);
    setAutoFillBackground(true);
    Grdoviz->setVisible(DovizliCalisma);
    ormo::db::Connection& c = hooks().database();
    Query kasalar(c);
    Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    Query q(c);
    q.setSql(QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
    anahtarKutusuTablodan(Eiskodu, q, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    q.setSql(QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, q, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    Lisim->clear();
    LGorev->clear();
    LBakiye->clear();
    EFisno->setText(k.Phfisno);
    LSirano->setText(QString::number(k.Persirano));
    EMiktar->setValue(k.Phmiktar);
    EOzelkod->setText(k.Phozelkod);
    EAciklama->setText(k.Phaciklama);
    ETarih->setDate(k.Phtarih.date());
    // Phsaat has the form 14:35: two characters from position 0 give 14, two from position 3 give
    // 35, and the colon is skipped.
    Esaat->setText(k.Phsaat.mid(0, 2));
    Edakika->setText(k.Phsaat.mid(3, 2));
    anahtarKutusuSec(Eiskodu, k.Phiskodu);
    anahtarKutusuSec(EDovcins, k.Phdovsirano);
    EDoviz->setValue(k.Phdoviz);
    EKur->setValue(k.Phdovkur);
    anahtarKutusuSec(EKasakod, k.Kasasira);
    // Called directly as well, because currentIndexChanged stays silent when the selected index is
    // the one already set.
    kasaBilgisi();
    LFistipi->setText(k.Tipprompt);
    LKayittip->setText(k.Kayittip == 3   ? QStringLiteral("İnceleme")
                       : k.Kayittip == 2 ? QStringLiteral("Düzeltme")
                                         : QStringLiteral("Yeni Kayıt"));
    EPerkod->clear();
    if (k.Persirano != 0)
        EPerkod->setText(
            c.scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :Persirano"),
                     {{QStringLiteral("Persirano"), k.Persirano}})
                .toString());
    // Clearing a field that is already empty sends no textChanged, so this call makes the labels
    // match the code for a new movement too.
    personelBul();
    GrKasakodsec->setVisible(k.Nakit == 1);
    EFisno->setFocus();
}

// Finds the employee by the code and puts key, name, job title and balance in the labels. A code
// without a row gives key 0, which kontrol later hands to the service for its existence check. An
// empty code counts as not found without looking at the result.
void TFPerharnew::personelBul() {
    Query q(hooks().database(),
            QStringLiteral("SELECT Persirano, Perissoy, Pergorev, Peraldigi, Perverdigi FROM "
                           "Personel WHERE Perkod = :Perkod"));
    q.bind(QStringLiteral("Perkod"), EPerkod->text());
    q.open();
    if (q.eof() || EPerkod->text().isEmpty()) {
        LSirano->setText(QStringLiteral("0"));
        Lisim->setText(TanimsizPersonelMesaji());
        LGorev->clear();
        LBakiye->setText(QStringLiteral("0"));
        return;
    }
    LSirano->setText(QString::number(q.asInt(QStringLiteral("Persirano"))));
    Lisim->setText(q.asText(QStringLiteral("Perissoy")));
    LGorev->setText(q.asText(QStringLiteral("Pergorev")));
    // A Peraldigi of 1500 and a Perverdigi of 2000 give a balance of -500, shown with two
    // decimals.
    LBakiye->setText(ormo::numeric::groupedNumber(
        q.asDouble(QStringLiteral("Peraldigi")) - q.asDouble(QStringLiteral("Perverdigi")), 2));
}

// Takes just the code from the selection; key and name are found again by personelBul through
// textChanged. Leaving the selection without a choice empties the code, and with it the key.
void TFPerharnew::personelSec() {
    int sira = 0;
    QString kod, ad;
    if (PersonelSec(this, sira, kod, ad))
        EPerkod->setText(kod);
    else
        EPerkod->clear();
    EPerkod->setFocus();
}

void TFPerharnew::kasaBilgisi() {
    LKasadov->clear();
    Lkasamuh->clear();
    const int kasa = anahtarKutusuSecili(EKasakod);
    if (kasa == 0)
        return;
    // The LEFT JOINs still give a row for a cash box that has no ledger account or no currency.
    Query q(hooks().database(),
            QStringLiteral("SELECT Kasa.Kasakod, Hesplan.Hesapkod, Dovizler.Dovkod FROM (Kasa LEFT "
                           "JOIN Hesplan ON Kasa.Muhsira = Hesplan.Sirano) LEFT JOIN Dovizler ON "
                           "Kasa.Dovsira = Dovizler.Sirano WHERE Kasa.Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), kasa);
    q.open();
    if (q.eof())
        return;
    Lkasamuh->setText(q.asText(QStringLiteral("Hesapkod")));
    LKasadov->setText(q.asText(QStringLiteral("Dovkod")));
}

void TFPerharnew::kurGetir() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    if (doviz != 0) {
        Query q(hooks().database());
        EKur->setValue(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
    }
    dovizHesapla();
}

// Amount divided by rate: 1000 at a rate of 40 gives 25. A rate of 0 gives 0 instead of a division
// by zero.
void TFPerharnew::dovizHesapla() {
    EDoviz->setValue(EKur->value() != 0 ? EMiktar->value() / EKur->value() : 0);
}

bool TFPerharnew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EPerkod && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        personelSec();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// The result is false in every case, so that a check can warn, move the focus and fail in one
// return statement.
bool TFPerharnew::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, 10001);
    alan->setFocus();
    return false;
}

bool TFPerharnew::kontrol() {
    if (EPerkod->text().isEmpty())
        return uyar(EPerkod, QStringLiteral("Personel Kodu Girmelisiniz !.."));
    if (EMiktar->value() == 0)
        return uyar(EMiktar, QStringLiteral("Miktarı Girmelisiniz !.."));
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    PersonelHareketServisi s(hooks().database());
    const QString yok = s.PersonelBulunamadiMesaji(LSirano->text().toInt());
    if (!yok.isEmpty())
        return uyar(EPerkod, yok);
    if (Kayit.Nakit == 1) {
        const int kasa = anahtarKutusuSecili(EKasakod);
        if (kasa == 0)
            return uyar(EKasakod, QStringLiteral("Bir Kasa Seçmelisiniz !.."));
        Query q(hooks().database());
        if (!KasaYetkiKontrol(q, kasa, Kullanici, true)) {
            EKasakod->setFocus();
            return false;
        }
    }
    // The limits are tested on a copy, so a refusal leaves Kayit as it was. Phtur is derived from
    // Perhartip here just as in doldur.
    PerHareket h = Kayit;
    h.Persirano = LSirano->text().toInt();
    h.Phfisno = EFisno->text();
    h.Phmiktar = EMiktar->value();
    h.Phtur = h.Perhartip;
    // An empty message means that the limits hold. Otherwise its wording picks the field: with Fiş
    // in it the voucher number gets the focus, without it the amount, so a change to the service's
    // texts can move the focus.
    const QString sinir = s.PersonelHareketSinirMesaji(h);
    if (!sinir.isEmpty())
        return uyar(sinir.contains(QLatin1String("Fiş")) ? static_cast<QWidget*>(EFisno) : EMiktar,
                    sinir);
    return true;
}

void TFPerharnew::doldur() {
    PerHareket& k = Kayit;
    k.Phfisno = EFisno->text().left(10);
    k.Persirano = LSirano->text().toInt();
    k.Perkod = EPerkod->text().left(15);
    k.Phmiktar = EMiktar->value();
    k.Phozelkod = EOzelkod->text().left(10);
    k.Phaciklama = EAciklama->text().left(50);
    k.Phtarih = QDateTime(ETarih->date(), QTime(0, 0));
    k.Phsaat = QString(Esaat->text() + u':' + Edakika->text()).left(5);
    k.Phtur = k.Perhartip;
    k.Phislem = k.Calistipi;
    k.Phdovsirano = anahtarKutusuSecili(EDovcins);
    k.Phdoviz = EDoviz->value();
    k.Phdovkur = EKur->value();
    k.Phiskodu = anahtarKutusuSecili(Eiskodu);
    // A movement that is not in cash gets 0, whatever the hidden box has selected.
    k.Kasasira = k.Nakit == 1 ? anahtarKutusuSecili(EKasakod) : 0;
    // A new movement gets a fresh key value; an edited one keeps the one it was loaded with.
    if (k.Kayittip == 1)
        k.Keyvalue = KeyvalueUret();
    KayitDamgasiBas(k, k.Kayittip == 1);
}

bool TFPerharnew::write() {
    if (!kontrol())
        return false;
    doldur();
    // An error of kind Other with an empty detail is taken as a refused check and shown as a
    // warning; anything else is thrown on to the caller. Kayit is already filled by then, and the
    // next attempt checks and fills it afresh.
    try {
        PersonelHareketServisi(hooks().database()).PersonelHareketKaydet(Kayit);
    } catch (const ormo::db::DbError& e) {
        // A check that another user's save made fail meanwhile: the movement stays to be changed.
        if (e.failure() != ormo::db::DbFailure::Other || !e.detail().isEmpty())
            throw;
        return uyar(EMiktar, e.headline());
    }
    return true;
}
