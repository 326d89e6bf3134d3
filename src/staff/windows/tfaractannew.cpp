/*
 * Moves one vehicle card between Kart and the fields of a two-page dialog: prepareFields copies
 * Kart into the fields, and write copies them back and passes Kart to the service. The account is
 * held in three widgets that must agree: two read-only fields show its code and title, and the
 * hidden label LCrSirano keeps its key as text. Only that key goes back into Kart, so cariGoster
 * and cariSec set it together with the two texts. The opener has to set Kart.Kayittip first,
 * because it decides the mode and whether the plate is checked for a duplicate.
 */
#include "staff/windows/tfaractannew.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "staff/arac_servisi.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using ormo::ui::Form;
using ormo::ui::textField;

TFAracTanNew::TFAracTanNew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FAracTanNew"));
    setWindowTitle(QStringLiteral("Araç Tanımlama ..."));
    Sayfalar = addPages();
    Form genel = Form::page(Sayfalar, QStringLiteral("SGenel"), QStringLiteral("Genel Bilgiler"));
    QWidget* g = genel.widget();
    Eplaka = textField(g, QStringLiteral("Eplaka"), 15);
    EPlaka2 = textField(g, QStringLiteral("EPlaka2"), 15);
    ESofor = textField(g, QStringLiteral("ESofor"), 30);
    Esahibi = textField(g, QStringLiteral("Esahibi"), 30);
    ERehber = textField(g, QStringLiteral("ERehber"), 30);
    Emarka = textField(g, QStringLiteral("Emarka"), 20);
    Emodel = textField(g, QStringLiteral("Emodel"), 20);
    Esaseno = textField(g, QStringLiteral("Esaseno"), 20);
    EMotorno = textField(g, QStringLiteral("EMotorno"), 20);
    // The order of these entries is data: write() stores the index, so Motorin is 0 and Kurşunsuz
    // is 3. An entry put in between would change the meaning of cards already saved, and a fifth
    // one also needs the upper bound in prepareFields raised.
    Eyakitcinsi = ormo::ui::comboField(g, QStringLiteral("Eyakitcinsi"),
                                       {QStringLiteral("Motorin"), QStringLiteral("LPG"),
                                        QStringLiteral("Süper"), QStringLiteral("Kurşunsuz")});
    Ekmyakit = ormo::ui::numberField(g, QStringLiteral("Ekmyakit"), 4);
    Ebaskm = ormo::ui::numberField(g, QStringLiteral("Ebaskm"), 0);
    Etonaj = ormo::ui::numberField(g, QStringLiteral("Etonaj"), 0);
    EAciklama = textField(g, QStringLiteral("EAciklama"), 50);
    EOzelkod = textField(g, QStringLiteral("EOzelkod"), 10);
    genel.row(QStringLiteral("Plaka"), {Eplaka})
        .row(QStringLiteral("Plaka-2"), {EPlaka2})
        .row(QStringLiteral("Şoför"), {ESofor})
        .row(QStringLiteral("Sahibi"), {Esahibi})
        .row(QStringLiteral("Yardımcı"), {ERehber})
        .row(QStringLiteral("Marka"), {Emarka})
        .row(QStringLiteral("Model"), {Emodel})
        .row(QStringLiteral("Şase No"), {Esaseno})
        .row(QStringLiteral("Motor No"), {EMotorno})
        .row(QStringLiteral("Yakıt"), {Eyakitcinsi})
        .row(QStringLiteral("Km.de Yaktığı"), {Ekmyakit})
        .row(QStringLiteral("Başlangıç Km."), {Ebaskm})
        .row(QStringLiteral("Tonaj"), {Etonaj})
        .row(QStringLiteral("Açıklama"), {EAciklama})
        .row(QStringLiteral("Özel Kod"), {EOzelkod});
    Form cari = Form::page(Sayfalar, QStringLiteral("SCari"), QStringLiteral("Cari Hesabı"));
    QWidget* c = cari.widget();
    ECarikod = textField(c, QStringLiteral("ECarikod"), 20);
    BCarikod = ormo::ui::toolButton(c, QStringLiteral("BCarikod"), QStringLiteral("..."));
    EUnvan = textField(c, QStringLiteral("EUnvan"), 50);
    BUnvan = ormo::ui::toolButton(c, QStringLiteral("BUnvan"), QStringLiteral("..."));
    // Never visible: it carries the account's key from cariGoster or cariSec to write(), with "0"
    // for no account.
    LCrSirano = ormo::ui::named(new QLabel(c), QStringLiteral("LCrSirano"));
    LCrSirano->hide();
    // Filled by the picker only.
    ECarikod->setReadOnly(true);
    EUnvan->setReadOnly(true);
    cari.row(QStringLiteral("Cari Kod"), {ECarikod, BCarikod, LCrSirano})
        .row(QStringLiteral("Ünvan"), {EUnvan, BUnvan})
        .row(new QLabel(
            QStringLiteral("* Eğer araç dışarıdan kiralanıyorsa ait olduğu cari hesabı seçin"), c));
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(Eplaka);
    setArrowKeysMoveFocus(true);
    requireText(Eplaka, PlakaGirilmeliMesaji());
    // A new card only: a changed card may take another vehicle's plate.
    addCheck(
        Eplaka,
        [this] {
            // True lets the card through. Kart and the field are read when the check runs, not
            // when it is registered here, so the opener can still fill Kart after construction.
            // With Kayittip 2 the left side decides and the database is not asked.
            return Kart.Kayittip == 2 || !AracServisi(hooks().database()).PlakaVar(Eplaka->text());
        },
        PlakaMevcutMesaji());
    // A read-only line edit still takes the focus and key presses, so F10 can be caught in both
    // fields although nothing can be typed there.
    for (QLineEdit* e : {ECarikod, EUnvan})
        e->installEventFilter(this);
    connect(BCarikod, &QToolButton::clicked, this, [this] { cariSec(ECarikod); });
    connect(BUnvan, &QToolButton::clicked, this, [this] { cariSec(EUnvan); });
    resize(480, 520);
}

// Mirror of write(): a field added to the card needs a line in both, or an edit would show or save
// an old value. Each Kayittip other than 2 is treated as a new card.
void TFAracTanNew::prepareFields() {
    const AracKart& k = Kart;
    setMode(k.Kayittip == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    Eplaka->setText(k.Aracplaka);
    EPlaka2->setText(k.Plaka2);
    ESofor->setText(k.Sofor);
    Esahibi->setText(k.Sahibi);
    ERehber->setText(k.Rehber);
    Emarka->setText(k.Marka);
    Emodel->setText(k.Model);
    Esaseno->setText(k.Saseno);
    EMotorno->setText(k.Motorno);
    // A stored value outside the list is pulled to the nearest entry: 7 selects index 3 and -1
    // selects 0. write() then stores the index shown.
    Eyakitcinsi->setCurrentIndex(qBound(0, k.Aracyakit, 3));
    Ekmyakit->setValue(k.Kmdeyakit);
    Ebaskm->setValue(k.Baskm);
    Etonaj->setValue(k.Tonaj);
    EAciklama->setText(k.Aciklama);
    EOzelkod->setText(k.Ozelkod);
    // Only the key is taken from the card; code and title are read fresh from the account table.
    cariGoster(k.Crsirano);
    Sayfalar->setCurrentIndex(0);
    Eplaka->setFocus();
}

// An account that is gone shows empty and is saved as none.
void TFAracTanNew::cariGoster(int Crsirano) {
    // Cleared before the lookup because both early returns rely on it: with key 0 or no matching
    // row the texts stay empty and the label stays "0", which write() turns into 0.
    ECarikod->clear();
    EUnvan->clear();
    LCrSirano->setText(QStringLiteral("0"));
    if (Crsirano == 0)
        return;
    ormo::db::Query q(hooks().database(), QStringLiteral("SELECT Carikod, Unvan FROM Carikart "
                                                         "WHERE Crsirano = :Crsirano"));
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    q.open();
    if (q.eof())
        return;
    ECarikod->setText(q.asText(QStringLiteral("Carikod")));
    EUnvan->setText(q.asText(QStringLiteral("Unvan")));
    LCrSirano->setText(QString::number(Crsirano));
}

// Alan does three jobs: it selects the picker's order (1 for the code field, 2 for the title
// field), supplies the search text and gets the focus back.
void TFAracTanNew::cariSec(QLineEdit* Alan) {
    CariSecimIstegi istek;
    istek.SiralamaTuru = Alan == ECarikod ? 1 : 2;
    istek.Aranan = Alan->text();
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariHesapSec(this, istek);
    // All three widgets change together or not at all; leaving the picker without a choice keeps
    // the former account and its key.
    if (s.Secildi) {
        ECarikod->setText(s.Carikod);
        EUnvan->setText(s.Unvan);
        LCrSirano->setText(QString::number(s.Crsirano));
    }
    Alan->setFocus();
}

// F10 in an account field opens the picker and is consumed here. All other events must reach the
// base class, which may filter events of its own. The type test has to stay before the cast to
// QKeyEvent, since && stops there for other events.
bool TFAracTanNew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ECarikod || watched == EUnvan) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        cariSec(static_cast<QLineEdit*>(watched));
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// k refers to Kart itself, so the typed values stay in Kart even when the save is refused and
// false is returned.
bool TFAracTanNew::write() {
    AracKart& k = Kart;
    k.Aracplaka = Eplaka->text();
    k.Plaka2 = EPlaka2->text();
    k.Sofor = ESofor->text();
    k.Sahibi = Esahibi->text();
    k.Rehber = ERehber->text();
    k.Marka = Emarka->text();
    k.Model = Emodel->text();
    k.Saseno = Esaseno->text();
    k.Motorno = EMotorno->text();
    k.Aracyakit = Eyakitcinsi->currentIndex();
    k.Kmdeyakit = Ekmyakit->value();
    // The conversion to int drops a fraction instead of rounding: 1250.9 would become 1250.
    k.Baskm = static_cast<int>(Ebaskm->value());
    k.Tonaj = static_cast<int>(Etonaj->value());
    k.Aciklama = EAciklama->text();
    k.Ozelkod = EOzelkod->text();
    k.Crsirano = LCrSirano->text().toInt();
    try {
        AracServisi(hooks().database()).AracKaydet(k);
    } catch (const ormo::db::DbError& e) {
        // Another user's vehicle took the plate meanwhile: the card stays to be changed.
        if (e.failure() != ormo::db::DbFailure::Other || !e.detail().isEmpty())
            throw;
        // Reached only for failure Other with an empty detail; every other database error has been
        // rethrown unchanged to the caller.
        hooks().warn(e.headline(), 10001);
        Eplaka->setFocus();
        return false;
    }
    return true;
}
