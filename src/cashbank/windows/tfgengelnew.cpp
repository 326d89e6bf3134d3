/*
 * Lets the user enter or change one general income held in Kayit, without storing it.
 * prepareFields shows the record, and write checks the fields and copies them back; the opener
 * saves after result 1. The income type is chosen in a picker and never typed: its key sits in the
 * hidden label LGelsira, which GelirKontrol tests and GelirKaydiDoldur reads. Mod tells the slip
 * number check and the stamp whether the record is new.
 */
#include "cashbank/windows/tfgengelnew.h"

#include "accounts/windows/komsu_bolumler.h"
#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/kayit_damgasi.h"
#include "cashbank/windows/tftursec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;

TFGengelnew::TFGengelnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGengelnew"));
    setWindowTitle(QStringLiteral("Genel Gelir Girişi"));
    QWidget* b = body();
    EFisno = textField(b, QStringLiteral("EFisno"), 10);
    EGelkod = textField(b, QStringLiteral("EGelkod"), 15);
    // Read-only, because the code must match the key in LGelsira. Both are set together by the
    // picker or from the stored record.
    EGelkod->setReadOnly(true);
    BGelkod = ormo::ui::toolButton(b, QStringLiteral("BGelkod"), QStringLiteral("..."));
    connect(BGelkod, &QToolButton::clicked, this, &TFGengelnew::turSec);
    LGelsira = named(new QLabel(QStringLiteral("0"), b), QStringLiteral("LGelsira"));
    LGelsira->hide();
    LGeladi = named(new QLabel(b), QStringLiteral("LGeladi"));
    EMiktar = ormo::ui::numberField(b, QStringLiteral("EMiktar"), 2);
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    Esaat = textField(b, QStringLiteral("Esaat"));
    // In a Qt mask 9 is a required digit and 0 an optional one. text() leaves out unfilled places
    // but keeps the colon, so "08:30" comes back as five characters, the length GelirKaydiDoldur
    // keeps.
    Esaat->setInputMask(QStringLiteral("90:00;_"));
    EOzelkod = textField(b, QStringLiteral("EOzelkod"), 5);
    EAciklama = textField(b, QStringLiteral("EAciklama"), 40);
    EKarsimuhhes = textField(b, QStringLiteral("EKarsimuhhes"), 20);
    BKarsimuhhes = ormo::ui::toolButton(b, QStringLiteral("BKarsimuhhes"), QStringLiteral("..."));
    connect(BKarsimuhhes, &QToolButton::clicked, this, &TFGengelnew::hesapSec);
    connect(EKarsimuhhes, &QLineEdit::editingFinished, this, &TFGengelnew::MuhasebeHesapAdiGoster);
    LHesapadi = named(new QLabel(b), QStringLiteral("LHesapadi"));
    EKasakod = ormo::ui::comboField(b, QStringLiteral("EKasakod"));
    // These two fields open a picker on F10, which eventFilter has to see before the field does.
    for (QLineEdit* e : {EGelkod, EKarsimuhhes})
        e->installEventFilter(this);
    ormo::ui::Form(b)
        .row(QStringLiteral("Fiş No"), {EFisno})
        .row(QStringLiteral("Kod"), {EGelkod, BGelkod, LGeladi})
        .row(QStringLiteral("Miktar"), {EMiktar})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Saat"), {Esaat})
        .row(QStringLiteral("Özel Kod"), {EOzelkod})
        .row(QStringLiteral("Not"), {EAciklama})
        .row(QStringLiteral("Hesap Kodu"), {EKarsimuhhes, BKarsimuhhes, LHesapadi})
        .row(QStringLiteral("Kasa"), {EKasakod});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EFisno);
    setArrowKeysMoveFocus(true);
}

// The cash list is filled before GelirKaydiGoster, which selects the record's entry in it. The two
// name labels are emptied first, so a name from an earlier showing cannot remain beside a record
// without one.
void TFGengelnew::prepareFields() {
    setMode(Mod == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    Query kasalar(hooks().database());
    Query izinler(hooks().database());
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    LGeladi->clear();
    LHesapadi->clear();
    GelirKaydiGoster();
    EFisno->setFocus();
}

void TFGengelnew::GelirKaydiGoster() {
    const GenelGelir& k = Kayit;
    EFisno->setText(k.Fisno);
    EMiktar->setValue(k.Miktar);
    ETarih->setDate(k.Tarih.date());
    Esaat->setText(k.Saat);
    EOzelkod->setText(k.Ozkod);
    EAciklama->setText(k.Aciklama);
    EKarsimuhhes->setText(k.Karsimuhhes);
    anahtarKutusuSec(EKasakod, k.Kasasira);
    LGelsira->setText(QString::number(k.Gelsirano));
    EGelkod->clear();
    // Kayit holds just the type's key, so code and name are looked up. If the type no longer
    // exists, EGelkod stays empty while LGelsira keeps the old key, and GelirKontrol refuses the
    // save until a type is chosen.
    if (k.Gelsirano != 0) {
        Query q(hooks().database(),
                QStringLiteral("SELECT Gelkod, Aciklama FROM Gelirtur WHERE Sirano = :Sirano"));
        q.bind(QStringLiteral("Sirano"), k.Gelsirano);
        q.open();
        if (!q.eof()) {
            EGelkod->setText(q.asText(QStringLiteral("Gelkod")));
            LGeladi->setText(q.asText(QStringLiteral("Aciklama")));
        }
    }
    MuhasebeHesapAdiGoster();
}

// Shows the name of the typed account. The label is cleared first, so an empty code or a database
// without Hesplan leaves no old name behind.
void TFGengelnew::MuhasebeHesapAdiGoster() {
    LHesapadi->clear();
    ormo::db::Connection& c = hooks().database();
    if (EKarsimuhhes->text().isEmpty() || !c.tableExists(QStringLiteral("Hesplan")))
        return;
    LHesapadi->setText(
        c.scalar(QStringLiteral("SELECT HesapAdi FROM Hesplan WHERE Hesapkod = :Kod"),
                 {{QStringLiteral("Kod"), EKarsimuhhes->text()}})
            .toString());
}

// Takes over a chosen type. The type's account code replaces the one in the field, even if that
// was typed by hand, while the note is filled only when empty: code "KIRA" gives "KIRA GELİRİ".
void TFGengelnew::GelirTuruAta(int Sirano, const QString& Kod, const QString& Aciklama,
                               const QString& Hesapkod) {
    LGelsira->setText(QString::number(Sirano));
    EGelkod->setText(Kod);
    LGeladi->setText(Aciklama);
    EKarsimuhhes->setText(Hesapkod);
    if (EAciklama->text().isEmpty())
        EAciklama->setText(QString(Kod + QStringLiteral(" GELİRİ")).left(40));
    MuhasebeHesapAdiGoster();
    setChanged(true);
}

// The chosen row is read from F while the picker still exists. The cursor goes back to the code
// whether or not something was chosen.
void TFGengelnew::turSec() {
    TFGelirsec F(this);
    F.Mod = 1;
    if (F.showModal() == 1)
        GelirTuruAta(F.currentKey().toInt(), F.currentValue(QStringLiteral("Gelkod")).toString(),
                     F.currentValue(QStringLiteral("Aciklama")).toString(),
                     F.currentValue(QStringLiteral("Hesapkod")).toString());
    EGelkod->setFocus();
}

void TFGengelnew::hesapSec() {
    SecilenHesap h;
    if (MuhasebeHesabiSec(this, EKarsimuhhes->text(), h)) {
        EKarsimuhhes->setText(h.Hesapkod);
        // The picker delivers the name along with the code, so no lookup is needed here.
        LHesapadi->setText(h.Hesapadi);
        setChanged(true);
    }
}

bool TFGengelnew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == EGelkod || watched == EKarsimuhhes) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        watched == EGelkod ? turSec() : hesapSec();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// Always returns false, so a check can warn, place the cursor and fail in one return statement.
bool TFGengelnew::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, 10001);
    alan->setFocus();
    return false;
}

// Stops at the first condition that fails, so the user sees one message at a time. Key "0" means
// no type and a selected key of 0 means no cash account.
bool TFGengelnew::GelirKontrol() {
    if (EGelkod->text().isEmpty() || LGelsira->text() == QLatin1String("0"))
        return uyar(EGelkod, QStringLiteral("Gelir Kodu Girmelisiniz !.."));
    if (anahtarKutusuSecili(EKasakod) == 0)
        return uyar(EKasakod, QStringLiteral("Kasa seçmelisiniz !.."));
    // The allowed dates hold here as in every other entry.
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    Query q(hooks().database());
    // An empty slip number is allowed and not compared. An edit passes its own key so that its
    // unchanged number is accepted; a new income or a copy passes 0, so a copy cannot keep a
    // number already in use.
    if (!EFisno->text().isEmpty() && FisNoKullaniliyor(q, QStringLiteral("Genelgel"),
                                                       EFisno->text(), Mod == 2 ? Kayit.Sirano : 0))
        return uyar(EFisno, FisNoMevcutMesaji());
    return true;
}

// Writes the fields into Kayit, with texts cut to the lengths the fields allow. The date is stored
// at midnight because the time of day has its own text in Saat.
void TFGengelnew::GelirKaydiDoldur() {
    GenelGelir& k = Kayit;
    k.Fisno = EFisno->text().left(10);
    k.Gelsirano = LGelsira->text().toInt();
    k.Tarih = QDateTime(ETarih->date(), QTime(0, 0));
    k.Saat = Esaat->text().left(5);
    k.Miktar = EMiktar->value();
    k.Ozkod = EOzelkod->text().left(5);
    k.Aciklama = EAciklama->text().left(40);
    k.Karsimuhhes = EKarsimuhhes->text().left(20);
    k.Kasasira = anahtarKutusuSecili(EKasakod);
    // Marks the income as entered here. The list lets just this value be edited, copied, deleted
    // or posted from its window.
    k.Gelirtur = 1;
    KayitDamgala(k, Mod, k.Keyvalue, Kullanici);
}

bool TFGengelnew::write() {
    if (!GelirKontrol())
        return false;
    GelirKaydiDoldur();
    return true;
}
