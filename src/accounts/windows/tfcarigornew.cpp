/*
 * Shows one meeting record, Kayit, on two pages of fields and copies the fields back into it when
 * the user saves; the database is read for the choice lists and rates but not written. The boxes
 * are filled before GorusmeGoster, because it selects their items by the values in the record. A
 * chosen currency brings the rate of the meeting's date, and the rate turns the spending into the
 * foreign amount. KayitTipi decides the caption and which user and time stamps the save sets.
 */
#include "accounts/windows/tfcarigornew.h"

#include "accounts/change_log_row.h"
#include "accounts/windows/secim_kutusu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using ormo::db::Query;
using ormo::ui::Form;
using ormo::ui::named;

namespace {

// Longest note text kept in the record, in characters.
constexpr int kNotGenisligi = 200;
// From this amount on, Space no longer multiplies the spending.
constexpr double kBuyukTutar = 1e14;
// The items' default data role holds the row number (Sirano), so the currency code needs a second
// role beside it.
constexpr int kDovkodRolu = Qt::UserRole + 1;

// Tab leaves the note for the next field instead of putting a tab character into the text.
QPlainTextEdit* notAlani(QWidget* parent, const char* ad) {
    auto* e = named(new QPlainTextEdit(parent), QString::fromLatin1(ad));
    e->setTabChangesFocus(true);
    return e;
}

// The cut is made when the text is read, not while typing: of a note of 230 characters the first
// 200 are kept.
QString notMetni(const QPlainTextEdit* alan) {
    return alan->toPlainText().left(kNotGenisligi);
}

} // namespace

TFCariGorNew::TFCariGorNew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCariGorNew"));
    setWindowTitle(QStringLiteral("Görüşme Girişi"));
    Sayfalar = addPages();

    Form genel = Form::page(Sayfalar, QStringLiteral("SGenel"), QStringLiteral("Genel"));
    QWidget* g = genel.widget();
    LMod = named(new QLabel(g), QStringLiteral("LMod"));
    LCarikod = named(new QLabel(g), QStringLiteral("LCarikod"));
    LUnvan = named(new QLabel(g), QStringLiteral("LUnvan"));
    ETarih = ormo::ui::dateField(g, QStringLiteral("ETarih"));
    Esaat = ormo::ui::textField(g, QStringLiteral("Esaat"), 2);
    Edakika = ormo::ui::textField(g, QStringLiteral("Edakika"), 2);
    EPerkod = ormo::ui::comboField(g, QStringLiteral("EPerkod"));
    Egorusulen = ormo::ui::textField(g, QStringLiteral("Egorusulen"), 30);
    Egornedeni = notAlani(g, "Egornedeni");
    EGorsekli = ormo::ui::comboField(g, QStringLiteral("EGorsekli"));
    Esonuc = notAlani(g, "Esonuc");
    genel.row(LMod);
    genel.row(QStringLiteral(" Cari Hesap "), {LCarikod, LUnvan});
    genel.row(QStringLiteral(" Tarih "), {ETarih});
    genel.row(QStringLiteral(" Saat "), {Esaat, new QLabel(QStringLiteral(":"), g), Edakika});
    genel.row(QStringLiteral(" Personel "), {EPerkod});
    genel.row(QStringLiteral(" Görüşülen "), {Egorusulen});
    genel.row(QStringLiteral(" Görüşme Nedeni "), {Egornedeni});
    genel.row(QStringLiteral(" Görüşme Şekli "), {EGorsekli});
    genel.row(QStringLiteral(" Sonuc "), {Esonuc});

    Form diger = Form::page(Sayfalar, QStringLiteral("SDiger"), QStringLiteral("Diğer"));
    QWidget* d = diger.widget();
    EDovcins = ormo::ui::comboField(d, QStringLiteral("EDovcins"));
    EKur = ormo::ui::numberField(d, QStringLiteral("EKur"), 4);
    EDoviz = ormo::ui::numberField(d, QStringLiteral("EDoviz"), 2);
    EHarcama = ormo::ui::numberField(d, QStringLiteral("EHarcama"), 2);
    ENot = notAlani(d, "ENot");
    EBelgeno = ormo::ui::textField(d, QStringLiteral("EBelgeno"), 10);
    Eiskodu = ormo::ui::comboField(d, QStringLiteral("Eiskodu"));
    diger.row(QStringLiteral("Döviz Cinsi "), {EDovcins});
    diger.row(QStringLiteral("Kur"), {EKur});
    diger.row(QStringLiteral("Döviz"), {EDoviz});
    diger.row(QStringLiteral(" Harcama "), {EHarcama});
    diger.row(QStringLiteral(" Not"), {ENot});
    diger.row(QStringLiteral("Belgeno"), {EBelgeno});
    diger.row(QStringLiteral("İş Kodu"), {Eiskodu});

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(ETarih);
    setArrowKeysMoveFocus(true);
    // Needed for the Space key, which eventFilter handles for this field alone.
    EHarcama->installEventFilter(this);

    // QComboBox sends activated for a choice by the user, not for setCurrentIndex. Showing a
    // stored meeting therefore does not replace its saved rate with a freshly looked up one.
    connect(EDovcins, &QComboBox::activated, this, &TFCariGorNew::EDovcinsChange);
    connect(EKur, &QLineEdit::textEdited, this, &TFCariGorNew::EKurChange);
}

// The order matters: the boxes must have their items before GorusmeGoster looks for the record's
// values in them. Without Dm the person, job and currency boxes are not filled here, while the
// meeting kinds come from a query of their own.
void TFCariGorNew::prepareFields() {
    if (Dm) {
        KutuTablodanDoldur(EPerkod, Dm->K_Personel, QStringLiteral("Personel"),
                           QStringLiteral("Persirano"), QStringLiteral("Perissoy"));
        KutuTablodanDoldur(Eiskodu, Dm->K_istakip, QStringLiteral("Istakip"),
                           QStringLiteral("Sirano"), QStringLiteral("Aciklama"));
        // The box is filled with Sirano as item data; the second pass over the same table then
        // finds each currency's item by that number and attaches its Dovkod, which GorusmeGoster
        // searches and write stores.
        KutuTablodanDoldur(EDovcins, Dm->K_Dovizler, QStringLiteral("Dovizler"),
                           QStringLiteral("Sirano"), QStringLiteral("Dovacik"));
        // The meeting keeps the currency's code.
        if (EDovcins->count() > 1)
            for (Dm->K_Dovizler.open(); !Dm->K_Dovizler.eof(); Dm->K_Dovizler.next())
                EDovcins->setItemData(
                    EDovcins->findData(Dm->K_Dovizler.asInt(QStringLiteral("Sirano"))),
                    Dm->K_Dovizler.asText(QStringLiteral("Dovkod")), kDovkodRolu);
    }
    Query sekiller(hooks().database(), QStringLiteral("SELECT Gorsekli.* FROM Gorsekli"));
    KutuTablodanDoldur(EGorsekli, sekiller, QStringLiteral("Gorsekli"), QStringLiteral("Sirano"),
                       QStringLiteral("Aciklama"));
    Sayfalar->setCurrentIndex(0);
    GorusmeGoster();
    LMod->setText(KayitTipi == 1 ? QStringLiteral("Yeni Kayıt") : QStringLiteral("Düzeltme"));
}

void TFCariGorNew::GorusmeGoster() {
    const CariGorusme& k = Kayit;
    ETarih->setDate(k.Tarih.date());
    // The hour and minute are cut out by position: "09:45" gives "09" and, from index 3, "45".
    Esaat->setText(k.Saat.left(2));
    Edakika->setText(k.Saat.mid(3, 2));
    KutuSec(EPerkod, k.Personel);
    Egorusulen->setText(k.Gorusulen);
    Egornedeni->setPlainText(k.Sebep);
    KutuSec(EGorsekli, k.Sekil);
    Esonuc->setPlainText(k.Sonuc);
    // The record holds the currency's code, not its number, so the search uses the extra role. An
    // empty or unknown code falls back to the first item.
    const int doviz = k.Dovkod.isEmpty() ? -1 : EDovcins->findData(k.Dovkod, kDovkodRolu);
    EDovcins->setCurrentIndex(doviz >= 0 ? doviz : 0);
    EKur->setValue(k.Dovkur);
    EDoviz->setValue(k.Doviz);
    EHarcama->setValue(k.Harcama);
    ENot->setPlainText(k.Notlar);
    EBelgeno->setText(k.Belgeno);
    KutuSec(Eiskodu, k.Iskodu);
}

// A selection of 0 stands for no currency and leaves the rate and amount as they are. Otherwise
// the rate is looked up for the date in ETarih, not for today, and the amount is recalculated
// directly from it.
void TFCariGorNew::EDovcinsChange() {
    const int doviz = KutuSecili(EDovcins);
    if (doviz == 0)
        return;
    Query q(hooks().database());
    EKur->setValue(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
    EKurChange();
}

// A spending of 1500 at a rate of 30 gives 50; a rate of 0 gives 0 instead of a division by zero.
void TFCariGorNew::EKurChange() {
    EDoviz->setValue(EKur->value() != 0 ? EHarcama->value() / EKur->value() : 0);
}

// Changes just the record in memory, so the caller decides on saving after the dialog closes. The
// account key is not set here; the caller has to do that for a new meeting.
bool TFCariGorNew::write() {
    CariGorusme& k = Kayit;
    k.Belgeno = EBelgeno->text().left(10);
    // The date is stored at midnight, as the time of the meeting has its own text field.
    k.Tarih = QDateTime(ETarih->date(), QTime(0, 0));
    // "09" and "45" are joined to "09:45", the five characters GorusmeGoster takes apart again.
    k.Saat = QString(Esaat->text() + u':' + Edakika->text()).left(5);
    k.Harcama = EHarcama->value();
    k.Gorusulen = Egorusulen->text().left(30);
    k.Sebep = notMetni(Egornedeni);
    k.Sonuc = notMetni(Esonuc);
    k.Notlar = notMetni(ENot);
    // The code comes from the extra role and is stored empty when no currency is selected.
    k.Dovkod = KutuSecili(EDovcins) == 0 ? QString()
                                         : EDovcins->currentData(kDovkodRolu).toString().left(5);
    k.Doviz = EDoviz->value();
    k.Dovkur = EKur->value();
    k.Personel = KutuSecili(EPerkod);
    k.Iskodu = KutuSecili(Eiskodu);
    k.Sekil = KutuSecili(EGorsekli);
    // A new meeting gets the opening stamps. An edit sets the changing ones and leaves who opened
    // it, and when, as read.
    if (KayitTipi == 1) {
        k.Acan = Kullanici;
        k.Actarih = QDate::currentDate();
        k.Acsaat = SimdikiSaat().left(5);
    } else {
        k.Degistiren = Kullanici;
        k.Degtarih = QDate::currentDate();
        k.Degsaat = SimdikiSaat().left(5);
    }
    return true;
}

bool TFCariGorNew::eventFilter(QObject* watched, QEvent* event) {
    // Space in the spending multiplies it by a thousand.
    if (watched == EHarcama && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Typing 2 and Space gives 2000. The limit is tested before multiplying, so 5e13 still
        // becomes 5e16, and the next Space has no effect.
        if (EHarcama->value() < kBuyukTutar) {
            EHarcama->setValue(EHarcama->value() * 1000);
            // The value was set by code, so the dialog is told of the change explicitly.
            setChanged(true);
        }
        // Space is swallowed even above the limit, so it does not get into the number as a
        // character.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
