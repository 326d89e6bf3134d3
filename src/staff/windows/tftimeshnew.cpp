/*
 * Edits one appointment and writes it together with the person it belongs to. The opener fills the
 * public members and runs the dialog; prepareFields loads them into the fields and then lets a
 * stored row with the same identifier override part of them. hesapSec may link an account in
 * between, and write collects the fields, saves them and leaves the result in the same members for
 * the opener. The linked card is held in kartsirano_ and karttip_, not in a field, so whatever
 * changes the shown name has to keep those two in step.
 */
#include "staff/windows/tftimeshnew.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::named;

namespace {

// The same text form the planner window uses for Bassaat and Bitsaat; the two have to agree, as
// the records pass between them.
const QString kSaatBicimi = QStringLiteral("hh:mm:ss");

// Shows a 24-hour clock with seconds, so nothing of the stored time is hidden from the user.
QTimeEdit* saatAlani(QWidget* parent, const QString& ad) {
    auto* e = named(new QTimeEdit(parent), ad);
    e->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return e;
}

} // namespace

TFTimeshnew::TFTimeshnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTimeshnew"));
    setWindowTitle(QStringLiteral("Ajanda Bilgi Giriş ..."));
    QWidget* b = body();
    LKayittip = named(new QLabel(b), QStringLiteral("LKayittip"));
    EAciklama = named(new QPlainTextEdit(b), QStringLiteral("EAciklama"));
    // Tab would otherwise be typed into the description instead of leading on to the dates.
    EAciklama->setTabChangesFocus(true);
    EBastar = ormo::ui::dateField(b, QStringLiteral("EBastar"));
    EBassaat = saatAlani(b, QStringLiteral("EBassaat"));
    EEkledk = ormo::ui::numberField(b, QStringLiteral("EEkledk"), 0);
    EBitsaat = saatAlani(b, QStringLiteral("EBitsaat"));
    EBittar = ormo::ui::dateField(b, QStringLiteral("EBittar"));
    Eilgili = ormo::ui::comboField(b, QStringLiteral("Eilgili"));
    auto* GHesap = named(new QGroupBox(QStringLiteral(" İlgili Hesap (Boş Bırakabilirsiniz)"), b),
                         QStringLiteral("GHesap"));
    EIsim = ormo::ui::textField(GHesap, QStringLiteral("EIsim"), 50);
    // The name is not typed: it comes from the linked card, and free text here would no longer
    // match the key that is saved.
    EIsim->setReadOnly(true);
    BIsim = ormo::ui::toolButton(GHesap, QStringLiteral("BIsim"), QStringLiteral("..."));
    LAciklama = named(new QLabel(GHesap), QStringLiteral("LAciklama"));
    ormo::ui::Form(GHesap).row(QString(), {EIsim, BIsim}).row(QString(), {LAciklama});
    // The reminder's values are kept as stored; nothing reminds yet, so the group stays hidden.
    GAlarm = named(new QGroupBox(b), QStringLiteral("GAlarm"));
    EAlarm = ormo::ui::checkField(GAlarm, QStringLiteral("EAlarm"), QStringLiteral("Hatırlatma"));
    EAlarmat = named(new QSpinBox(GAlarm), QStringLiteral("EAlarmat"));
    EAlarmat->setRange(0, 300);
    EAlarmat->setReadOnly(true);
    ormo::ui::Form(GAlarm).row(QString(),
                               {EAlarm, EAlarmat, new QLabel(QStringLiteral("(Dakika önceden)"))});
    GAlarm->hide();
    ormo::ui::Form(b)
        .row(QString(), {LKayittip})
        .row(QStringLiteral(" Açıklama "), {EAciklama})
        .row(QStringLiteral("Başlangıç"), {EBastar, EBassaat})
        .row(QStringLiteral("+"), {EEkledk, new QLabel(QStringLiteral("Dk"))})
        .row(QStringLiteral("Bitiş"), {EBittar, EBitsaat})
        .row(QStringLiteral(" İlgili Personelimiz "), {Eilgili})
        .row(GHesap)
        .row(GAlarm);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EAciklama);

    // The empty first entry of the combo has the key 0, so 0 means that no person has been chosen.
    addCheck(
        Eilgili, [this] { return anahtarKutusuSecili(Eilgili) != 0; },
        QStringLiteral("İlgili Personeli Seçmelisiniz."));
    // A new start time moves the end along by the minutes in EEkledk: 09:00 with 25 gives 09:25.
    // Changing EEkledk alone moves nothing until the start time changes again.
    connect(EBassaat, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        EBitsaat->setTime(t.addSecs(static_cast<int>(EEkledk->value()) * 60));
    });
    // textEdited is sent for the user's typing only, so filling the field from code leaves the end
    // date alone. While the typed date is still incomplete it is not valid, and the end date
    // waits.
    connect(EBastar, &QLineEdit::textEdited, this, [this] {
        if (EBastar->date().isValid())
            EBittar->setDate(EBastar->date());
    });
    connect(BIsim, &QToolButton::clicked, this, &TFTimeshnew::hesapSec);
    resize(460, 420);
}

// Runs in layers: the opener's values first, then the stored row, then the linked card's name, and
// last the mode, which depends on whether a row was found.
void TFTimeshnew::prepareFields() {
    Eilgili->clear();
    Eilgili->addItem(QString(), 0);
    for (const PlanlamaPersoneli& p : Kisiler)
        Eilgili->addItem(p.Perissoy, p.Persirano);
    anahtarKutusuSec(Eilgili, Secili);
    // Read back from the combo, so it is the person the field really stands on. write passes it
    // beside the new choice, which lets a change of person be told from an unchanged one.
    eskiPersirano_ = anahtarKutusuSecili(Eilgili);
    kartsirano_ = karttip_ = 0;
    EIsim->clear();
    LAciklama->clear();
    EEkledk->setValue(25);
    // The end fields follow the start ones only as the user changes them.
    {
        const QSignalBlocker durdur(EBassaat);
        EBastar->setDate(Kayit.Bastar);
        EBassaat->setTime(QTime::fromString(Kayit.Bassaat, kSaatBicimi));
    }
    // The end is set after the start so that it stands as given: 09:00 to 10:30 stays 90 minutes
    // although EEkledk says 25.
    EBittar->setDate(Kayit.Bittar);
    EBitsaat->setTime(QTime::fromString(Kayit.Bitsaat, kSaatBicimi));
    EAciklama->setPlainText(Kayit.Aciklama);
    EAlarm->setChecked(false);
    EAlarmat->setValue(0);
    ormo::db::Connection& c = hooks().database();
    AjandaKaydi kayitli;
    // A stored row makes this a change even if the opener said new. It supplies the description,
    // the link and the reminder, while the dates and times stay those of Kayit, as the planner
    // shows them.
    if (AjandaKaydiOku(c, Kayit.Appid, kayitli)) {
        kartsirano_ = kayitli.Kartsirano;
        karttip_ = kayitli.Karttip;
        EAciklama->setPlainText(kayitli.Aciklama);
        EAlarm->setChecked(kayitli.Alarmvar == 2);
        EAlarmat->setValue(kayitli.Alarmvar == 2 ? kayitli.Alarmonce : 0);
        Mod = 2;
    }
    // With karttip_ 1 the key is a Sirano of Hastalar. If no such row is found the name stays
    // empty, but the link is kept and saved again.
    if (kartsirano_ != 0 && karttip_ == 1) {
        Query q(c, QStringLiteral("SELECT Ad, Protokolno, Tel1, Sehir FROM Hastalar WHERE Sirano "
                                  "= :Sirano"));
        q.bind(QStringLiteral("Sirano"), kartsirano_);
        q.open();
        if (!q.eof()) {
            EIsim->setText(q.asText(QStringLiteral("Ad")));
            LAciklama->setText(q.asText(QStringLiteral("Protokolno")) + QStringLiteral(" - ") +
                               q.asText(QStringLiteral("Tel1")) + QStringLiteral(" - ") +
                               q.asText(QStringLiteral("Sehir")));
        }
    }
    // Must follow the reading of the stored row, which may have set Mod to 2.
    setMode(Mod == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    LKayittip->setText(Mod == 2 ? QStringLiteral("Düzeltme") : QStringLiteral("Yeni Kayıt"));
    EAciklama->setFocus();
}

// Leaving the picker without a choice keeps the present link. A choice sets key and kind together:
// karttip_ 0 marks kartsirano_ as a Crsirano of Carikart, where 1 would send it to Hastalar.
void TFTimeshnew::hesapSec() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (!s.Secildi)
        return;
    kartsirano_ = s.Crsirano;
    karttip_ = 0;
    EIsim->setText(s.Unvan);
    Query q(hooks().database(), QStringLiteral("SELECT Carikod, Telefon1, Sehir FROM Carikart "
                                               "WHERE Crsirano = :Crsirano"));
    q.bind(QStringLiteral("Crsirano"), s.Crsirano);
    q.open();
    if (!q.eof())
        LAciklama->setText(q.asText(QStringLiteral("Carikod")) + QStringLiteral(" - ") +
                           q.asText(QStringLiteral("Telefon1")) + QStringLiteral(" - ") +
                           q.asText(QStringLiteral("Sehir")));
}

bool TFTimeshnew::write() {
    // Starting from Kayit carries along what has no field here, above all the identifier.
    AjandaKaydi k = Kayit;
    k.Bastar = EBastar->date();
    k.Bittar = EBittar->date();
    k.Bassaat = EBassaat->time().toString(kSaatBicimi);
    k.Bitsaat = EBitsaat->time().toString(kSaatBicimi);
    k.Aciklama = EAciklama->toPlainText();
    k.Karttip = karttip_;
    k.Kartsirano = kartsirano_;
    // The hidden reminder fields still take part: 2 with its minutes when ticked, 1 with 0 minutes
    // when not.
    k.Alarmvar = EAlarm->isChecked() ? 2 : 1;
    k.Alarmonce = EAlarm->isChecked() ? EAlarmat->value() : 0;
    const int kisi = anahtarKutusuSecili(Eilgili);
    AjandaKaydiYaz(hooks().database(), k, Mod, kisi, eskiPersirano_);
    // The members are updated only after the write call has returned; diyalogAc draws the
    // planner's box from these three.
    Kayit = k;
    Persirano = kisi;
    Isim = EIsim->text();
    return true;
}
