/*
 * Enters, edits, copies or views one expense invoice, with Kayit as the record and the grid as its
 * lines. prepareFields() fills the choice boxes, then the fields from Kayit, then the lines. While
 * the user types, the grid and field signals lead to recalculation, and hesaplaniyor_ keeps the
 * field handlers quiet while code is filling or calculating. On save, write() posts the open cell,
 * renews the totals, checks the fields, copies them into Kayit and hands record and lines to the
 * service. Kayit.Kayitmodu steers it: 1 new, 2 edit, 3 view, 4 copy, which becomes 1 once loaded.
 */
#include "cashbank/windows/tfgiderfatnew.h"

#include "cashbank/gider_faturalari/gider_belge_no.h"
#include "cashbank/kayit_damgasi.h"
#include "cashbank/windows/tftursec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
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
#include <QPushButton>
#include <QShortcut>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::ColumnKind;
using ormo::ui::named;
using ormo::ui::numberField;
using ormo::ui::textField;

namespace {

// Field names of the grid's code and description columns. The description is shown through a
// read-only delegate, so the user types in the code column.
const QString kKod = QStringLiteral("Dfstokkod");
const QString kAd = QStringLiteral("Dfstokadi");

// Number field for a calculated value: the user can't type in it, but setValue() from code still
// fills it. basamak is the number of decimals.
ormo::ui::NumberEdit* toplamAlani(QWidget* b, const char* ad, int basamak = 2) {
    ormo::ui::NumberEdit* e = numberField(b, QString::fromLatin1(ad), basamak);
    e->setReadOnly(true);
    return e;
}

} // namespace

TFGiderfatnew::TFGiderfatnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGiderfatnew"));
    setWindowTitle(QStringLiteral("Gider Faturası Girişi ..."));
    QWidget* b = body();
    LKayittip = named(new QLabel(b), QStringLiteral("LKayittip"));
    Ebelgeno = textField(b, QStringLiteral("Ebelgeno"), 10);
    SBFatnover = ormo::ui::toolButton(b, QStringLiteral("SBFatnover"), QStringLiteral("F8"));
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    Esaat = textField(b, QStringLiteral("Esaat"));
    // The first digit is required and the others may be left blank. text() leaves blanks out, so
    // 9:30 comes back as four characters and 14:30 as five.
    Esaat->setInputMask(QStringLiteral("90:00;_"));
    Eaciklama = textField(b, QStringLiteral("Eaciklama"), 50);
    EVade = ormo::ui::dateField(b, QStringLiteral("EVade"));

    GrCari = named(new QGroupBox(QStringLiteral(" Cari Hesap "), b), QStringLiteral("GrCari"));
    Ecarikod = textField(GrCari, QStringLiteral("Ecarikod"), 15);
    ECariunvan = textField(GrCari, QStringLiteral("ECariunvan"));
    // Carries the key of the chosen account as text, with "0" for none. cariSec() and
    // GiderFaturaGoster() write it, GiderFaturaKontrol() tests it, and GiderFaturaDoldur() turns
    // it back into a number.
    LSirano = named(new QLabel(QStringLiteral("0"), GrCari), QStringLiteral("LSirano"));
    LSirano->hide();
    // Lets eventFilter() see F10 in both fields, which opens the account choice.
    for (QLineEdit* e : {Ecarikod, ECariunvan})
        e->installEventFilter(this);
    ormo::ui::Form(GrCari)
        .row(QStringLiteral("Kod"), {Ecarikod})
        .row(QStringLiteral("Ünvan"), {ECariunvan});

    EPerkod = ormo::ui::comboField(b, QStringLiteral("EPerkod"));
    SpeedButton1 = ormo::ui::toolButton(b, QStringLiteral("SpeedButton1"), QStringLiteral("X"));
    Eiskodu = ormo::ui::comboField(b, QStringLiteral("Eiskodu"));
    Sbiskodusil = ormo::ui::toolButton(b, QStringLiteral("Sbiskodusil"), QStringLiteral("X"));

    GrDoviz = named(new QGroupBox(b), QStringLiteral("GrDoviz"));
    EDovcins = ormo::ui::comboField(GrDoviz, QStringLiteral("EDovcins"));
    EKur = numberField(GrDoviz, QStringLiteral("EKur"), 6);
    EDoviz = numberField(GrDoviz, QStringLiteral("EDoviz"), 2);
    ormo::ui::Form(GrDoviz)
        .row(QStringLiteral("Döviz Cinsi"), {EDovcins})
        .row(QStringLiteral("Kur"), {EKur})
        .row(QStringLiteral("Döviz Tutar"), {EDoviz});

    Dbgidersat = new ormo::ui::GridView(b);
    Dbgidersat->setObjectName(QStringLiteral("Dbgidersat"));
    Dbgidersat->setLook(hooks().gridLook());
    Dbgidersat->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = Dbgidersat->gridModel();
    m.setColumns({
        {kKod, QStringLiteral("Gider Kod"), ColumnKind::Text, 90, 20},
        {kAd, QStringLiteral("Gider Açıklama"), ColumnKind::Text, 160},
        {QStringLiteral("Dfaciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 160, 40},
        {QStringLiteral("Dfaratutar"), QStringLiteral("Ara Tutar"), ColumnKind::Float, 90},
        {QStringLiteral("Dfkdvoran"), QStringLiteral("Kdv Oranı"), ColumnKind::Float, 60},
        {QStringLiteral("Dfkdvtutar"), QStringLiteral("Kdv Tutar"), ColumnKind::Float, 80},
        {QStringLiteral("Dfiskoran"), QStringLiteral("İskonto"), ColumnKind::Float, 60},
        {QStringLiteral("Dfisktutar"), QStringLiteral("İskonto Tutarı"), ColumnKind::Float, 80},
        {QStringLiteral("Dftutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90},
    });
    m.setEditable(true);
    // One delegate serves both columns. The view does not own a delegate set this way, so the grid
    // is given as its parent to delete it. columnOf() looks the columns up by name, so this has to
    // come after setColumns().
    auto* salt = new ormo::ui::ReadOnlyCells(Dbgidersat);
    Dbgidersat->setItemDelegateForColumn(m.columnOf(kAd), salt);
    Dbgidersat->setItemDelegateForColumn(m.columnOf(QStringLiteral("Dfkdvtutar")), salt);
    Dbgidersat->setRowWriter([this](int satir) { satirYaz(satir); });
    Dbgidersat->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    Dbgidersat->installEventFilter(this);
    // Takes the first changed cell alone. A change signalled for a whole range of cells would call
    // hucreDegisti() just for its top left one.
    connect(&m, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& ilk, const QModelIndex&) {
                if (ilk.isValid())
                    hucreDegisti(ilk.row(), ilk.column());
            });

    // The totals are calculated from the lines and closed to typing. EVergisongider and EStopaj
    // are the two amounts in this block that the user enters.
    EAratoplam = toplamAlani(b, "EAratoplam");
    EIskor = toplamAlani(b, "EIskor");
    EIsktoplam = toplamAlani(b, "EIsktoplam");
    EKdvor = toplamAlani(b, "EKdvor");
    EKdvtoplam = toplamAlani(b, "EKdvtoplam");
    ESatToplam = toplamAlani(b, "ESatToplam");
    EVergisongider = numberField(b, QStringLiteral("EVergisongider"), 2);
    EStopaj = numberField(b, QStringLiteral("EStopaj"), 2);
    ETutar = toplamAlani(b, "ETutar");

    auto* duzen = new QVBoxLayout(b);
    duzen->addWidget(LKayittip);
    auto* ust = new QWidget(b);
    ormo::ui::Form(ust)
        .row(QStringLiteral("Belge No"), {Ebelgeno, SBFatnover})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Saat"), {Esaat})
        .row(QStringLiteral("Açıklama"), {Eaciklama})
        .row(QStringLiteral(" Vade "), {EVade})
        .row(QStringLiteral(" Personel "), {EPerkod, SpeedButton1})
        .row(QStringLiteral(" İş Kodu "), {Eiskodu, Sbiskodusil});
    duzen->addWidget(ust);
    duzen->addWidget(GrCari);
    duzen->addWidget(GrDoviz);
    duzen->addWidget(Dbgidersat, 1);
    auto* alt = new QWidget(b);
    ormo::ui::Form(alt)
        .row(QStringLiteral("Ara Toplam"), {EAratoplam})
        .row(QStringLiteral("İskonto"), {EIskor, EIsktoplam})
        .row(QStringLiteral("Kdv"), {EKdvor, EKdvtoplam})
        .row(QStringLiteral("Genel Toplam"), {ESatToplam})
        .row(QStringLiteral("Vergi Sonrası Gider (KKEG)"), {EVergisongider})
        .row(QStringLiteral("Stopaj Tutarı"), {EStopaj})
        .row(QStringLiteral("Tutar"), {ETutar});
    duzen->addWidget(alt);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BSatirsil = addButton(
        QStringLiteral("BSatirsil"), QStringLiteral("Satır Sil - F3"),
        [this] { BulunulanSatirSil(); }, QKeySequence(Qt::Key_F3));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çık"));
    setFirstField(Ebelgeno);
    setArrowKeysMoveFocus(true);

    // The shortcut belongs to the dialog, so F8 works from whichever field has the focus and runs
    // the same method as the button.
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(f8, &QShortcut::activated, this, &TFGiderfatnew::GiderBelgeNoOner);
    connect(SBFatnover, &QToolButton::clicked, this, &TFGiderfatnew::GiderBelgeNoOner);
    // Entry 0 is the blank one, so this takes the choice back. The button for the job code works
    // the same way.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { EPerkod->setCurrentIndex(0); });
    connect(Sbiskodusil, &QToolButton::clicked, this, [this] { Eiskodu->setCurrentIndex(0); });
    // textEdited comes from typing and not from values set in code, so a recalculation that fills
    // fields does not start another. hesaplaniyor_ guards the handlers as well.
    for (ormo::ui::NumberEdit* e : {EVergisongider, EStopaj})
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (!hesaplaniyor_)
                tutarHesapla();
        });
    connect(EKur, &QLineEdit::textEdited, this, [this] {
        if (!hesaplaniyor_)
            kurDegisti();
    });
    connect(EDoviz, &QLineEdit::textEdited, this, [this] {
        if (!hesaplaniyor_)
            dovizDegisti();
    });
    // activated is sent for a choice made by the user, even when the same currency is picked
    // again, so picking it again runs kurYenile() once more.
    connect(EDovcins, &QComboBox::activated, this, [this] {
        if (!hesaplaniyor_)
            kurYenile();
    });
    resize(860, 600);
}

// The boxes must be filled before GiderFaturaGoster(), which selects entries in them by key. The
// flag stays set during the whole fill, so that showing a stored invoice does not recalculate it.
void TFGiderfatnew::prepareFields() {
    hesaplaniyor_ = true;
    // Hiding the group does not empty it. GiderFaturaDoldur() still reads these fields, so the
    // currency values of a stored invoice go back into the record unchanged.
    GrDoviz->setVisible(DovizliCalisma);
    Query personel(hooks().database(),
                   QStringLiteral("SELECT PerSirano, Perissoy FROM Personel ORDER BY Perissoy"));
    anahtarKutusuTablodan(EPerkod, personel, QStringLiteral("Personel"),
                          QStringLiteral("PerSirano"), QStringLiteral("Perissoy"));
    Query isler(hooks().database(),
                QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
    anahtarKutusuTablodan(Eiskodu, isler, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    Query dovizler(hooks().database(),
                   QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, dovizler, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    GiderFaturaGoster();
    GiderFaturaSatirlariYukle();
    // Changed only after header and lines are loaded, because GiderFaturaGoster() needs to see 4
    // to clear what a copy must not inherit. From here on a copy is checked and saved as a new
    // invoice.
    if (Kayit.Kayitmodu == 4)
        Kayit.Kayitmodu = 1;
    hesaplaniyor_ = false;
    Ebelgeno->setFocus();
}

// Moves Kayit into the fields and sets what the mode allows. Its counterpart is
// GiderFaturaDoldur(), so a field added to one needs its line in the other, or its value is lost
// on save.
void TFGiderfatnew::GiderFaturaGoster() {
    GiderBas& k = Kayit;
    // Kind 11 is the one booked to an account. The visibility set here also decides in
    // GiderFaturaDoldur() whether an account key is stored.
    GrCari->setVisible(k.Tip == 11);
    // A copy drops what belongs to the source invoice: its number, its links to cash and account
    // movements, its key value, the remembered old account and amount, and the stamps of who
    // opened and changed it. Date, account, texts and amounts stay as a starting point.
    if (k.Kayitmodu == 4) {
        k.Fisno.clear();
        k.Kasaharno = 0;
        k.Kasasira = 0;
        k.Crharno = 0;
        k.Keyvalue.clear();
        k.EskiCrsirano = 0;
        k.EskiTutar = 0;
        k.Acan.clear();
        k.Actarih = {};
        k.Acsaat.clear();
        k.Degistiren.clear();
        k.Degtarih = {};
        k.Degsaat.clear();
    }
    Ebelgeno->setText(k.Fisno);
    ETarih->setDate(k.Tarih.date());
    Esaat->setText(k.Saat);
    Eaciklama->setText(k.Aciklama);
    EVade->setDate(k.Vade.date());
    anahtarKutusuSec(EPerkod, k.Persirano);
    anahtarKutusuSec(Eiskodu, k.Iskodu);
    anahtarKutusuSec(EDovcins, k.Dovsirano);
    EKur->setValue(k.Dovkur);
    EDoviz->setValue(k.Dovtutar);
    EAratoplam->setValue(k.Aratoplam);
    EIskor->setValue(k.Iskoran);
    EIsktoplam->setValue(k.Isktutar);
    EKdvor->setValue(k.Kdvorani);
    EKdvtoplam->setValue(k.Kdvtutari);
    // The record has no field for this total, so it is worked out here: a subtotal of 1000, a
    // discount of 100 and VAT of 180 show 1080.
    ESatToplam->setValue(k.Aratoplam - k.Isktutar + k.Kdvtutari);
    EVergisongider->setValue(k.Vergisongider);
    EStopaj->setValue(k.Stopaj);
    ETutar->setValue(k.Tutar);
    LSirano->setText(QString::number(k.Crsirano));
    Ecarikod->clear();
    ECariunvan->clear();
    // If the account card no longer exists, code and title stay empty while LSirano keeps the key.
    // GiderFaturaKontrol() then asks for an account on a kind 11 invoice, since it tests the code
    // too.
    if (k.Crsirano != 0) {
        Query q(hooks().database(),
                QStringLiteral("SELECT Carikod, Unvan FROM Carikart WHERE Crsirano = :Crsirano"));
        q.bind(QStringLiteral("Crsirano"), k.Crsirano);
        q.open();
        if (!q.eof()) {
            Ecarikod->setText(q.asText(QStringLiteral("Carikod")));
            ECariunvan->setText(q.asText(QStringLiteral("Unvan")));
        }
    }
    // Modes 1 and 4 both come out as a new entry here, because a copy still carries 4 at this
    // point.
    const bool incele = k.Kayitmodu == 3;
    setMode(incele ? ormo::ui::EntryMode::Inspect
                   : (k.Kayitmodu == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New));
    LKayittip->setText(k.Kayitmodu == 2
                           ? QStringLiteral("Düzeltme")
                           : (incele ? QStringLiteral("İncele") : QStringLiteral("Yeni Kayıt")));
    // Viewing closes the lines in two ways: the delete button is hidden and the cells no longer
    // open for editing.
    BSatirsil->setVisible(!incele);
    Dbgidersat->setEditTriggers(incele ? QAbstractItemView::NoEditTriggers
                                       : QAbstractItemView::AllEditTriggers);
}

// A result of true uses the key up, so neither the widget nor the dialog sees it. The grid's keys
// go to gridTusu() first, and what it declines goes on to EntryDialog.
bool TFGiderfatnew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(event);
        if (watched == Dbgidersat && gridTusu(tus))
            return true;
        if ((watched == Ecarikod || watched == ECariunvan) && tus->key() == Qt::Key_F10) {
            cariSec();
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

// Reached by F10, which also works while viewing, hence the mode test. If the choice is given up,
// the fields keep the former account.
void TFGiderfatnew::cariSec() {
    if (mode() == ormo::ui::EntryMode::Inspect)
        return;
    int crsirano = 0;
    QString unvan;
    if (!CariHesapSec(this, crsirano, unvan))
        return;
    LSirano->setText(QString::number(crsirano));
    // The chooser returns the key and the title, so the code is read from the card. Key, code and
    // title must change together, or the check and the save would speak of different accounts.
    Ecarikod->setText(hooks()
                          .database()
                          .scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = "
                                                 ":Crsirano"),
                                  {{QStringLiteral("Crsirano"), crsirano}})
                          .toString());
    ECariunvan->setText(unvan);
    // setText() sends no textEdited, so the change is noted explicitly.
    setChanged(true);
}

// Derives a number from the text now in the field. When the result is marked Harfli the user gets
// a message first, and the proposal is entered all the same. Nothing is reserved:
// GiderFaturaKontrol() looks for duplicates when the invoice is saved.
void TFGiderfatnew::GiderBelgeNoOner() {
    if (mode() == ormo::ui::EntryMode::Inspect)
        return;
    const GiderBelgeNo b = GiderBelgeNoUret(hooks().database(), Ebelgeno->text());
    if (b.Harfli)
        BilgiKutusu(GiderBelgeNoHarfMesaji());
    Ebelgeno->setText(b.Oneri);
    Ebelgeno->setFocus();
}

// Returns false so that a check can warn, move the focus and fail in one statement.
bool TFGiderfatnew::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, 10001);
    alan->setFocus();
    return false;
}

// Stops at the first failure and leaves the focus on the field concerned. It reads the fields and
// not Kayit, which still holds the former values; the duplicate test depends on that.
bool TFGiderfatnew::GiderFaturaKontrol() {
    if (Ebelgeno->text().isEmpty())
        return uyar(Ebelgeno, QStringLiteral("Belge No Girmelisiniz !.."));
    if (Kayit.Tip == 11 && (LSirano->text() == QLatin1String("0") || Ecarikod->text().isEmpty()))
        return uyar(Ecarikod, QStringLiteral("Cari Hesap Seçmelisiniz !.."));
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    // An edit that keeps its number skips the search. When invoice 12 is renumbered, rows with the
    // new number are counted except row 12 itself. A new invoice has no row to leave out, so 0 is
    // passed, even for a copy whose Kayit still carries the Sirano of its source.
    if (Kayit.Kayitmodu == 1 || Ebelgeno->text() != Kayit.Fisno) {
        const QVariant var = hooks().database().scalar(
            QStringLiteral("SELECT COUNT(*) FROM Giderbas WHERE Fisno = :Fisno AND Sirano <> "
                           ":Sirano"),
            {{QStringLiteral("Fisno"), Ebelgeno->text()},
             {QStringLiteral("Sirano"), Kayit.Kayitmodu == 2 ? Kayit.Sirano : 0}});
        if (var.toInt() > 0)
            return uyar(Ebelgeno, GiderBelgeNoMevcutMesaji());
    }
    return true;
}

// Copies the fields into Kayit, totals included, so GiderFaturaToplamlari() has to run before it.
// ESatToplam is not stored, as it follows from the other totals.
void TFGiderfatnew::GiderFaturaDoldur() {
    GiderBas& k = Kayit;
    k.Fisno = Ebelgeno->text();
    // The date is stored with midnight as its time; the hour of the invoice is kept apart in Saat.
    k.Tarih = QDateTime(ETarih->date(), QTime(0, 0));
    k.Saat = Esaat->text().left(5);
    // isVisibleTo() asks whether the group itself was hidden, whatever the state of the dialog
    // window. A kind 10 invoice therefore stores 0 even if LSirano holds a key.
    k.Crsirano = GrCari->isVisibleTo(this) ? LSirano->text().toInt() : 0;
    k.Aciklama = Eaciklama->text().left(50);
    k.Vade = QDateTime(EVade->date(), QTime(0, 0));
    k.Persirano = anahtarKutusuSecili(EPerkod);
    k.Iskodu = anahtarKutusuSecili(Eiskodu);
    k.Dovsirano = anahtarKutusuSecili(EDovcins);
    k.Dovkur = EKur->value();
    k.Dovtutar = EDoviz->value();
    k.Aratoplam = EAratoplam->value();
    k.Iskoran = EIskor->value();
    k.Isktutar = EIsktoplam->value();
    k.Kdvorani = EKdvor->value();
    k.Kdvtutari = EKdvtoplam->value();
    k.Vergisongider = EVergisongider->value();
    k.Stopaj = EStopaj->value();
    k.Tutar = ETutar->value();
    // The mode is 1 or 2 by now: prepareFields() has turned 4 into 1, and write() turns 3 away.
    KayitDamgala(k, k.Kayitmodu, k.Keyvalue, Kullanici);
}

// The steps depend on their order: pending cell, totals, checks, record, save. A failed check
// returns false before Kayit has been touched.
bool TFGiderfatnew::write() {
    if (Kayit.Kayitmodu == 3)
        return false;
    // A cell still being edited is not yet part of the line. Without this the totals and the saved
    // lines would miss the last value typed.
    Dbgidersat->postPending();
    {
        // The braces end k before the checks begin, so the guard on hesaplaniyor_ covers the
        // totals alone.
        Koruma k(hesaplaniyor_);
        GiderFaturaToplamlari();
    }
    if (!GiderFaturaKontrol())
        return false;
    // Kept because GiderFaturaDoldur() overwrites Kayit before the save is known to succeed.
    // Without going back, a failed edit would leave the newly typed number in Kayit.Fisno, and the
    // next try would take it for unchanged and skip the duplicate search. The exception is passed
    // on after the record is restored.
    const GiderBas once = Kayit;
    GiderFaturaDoldur();
    try {
        GiderFaturaServisi(hooks().database()).GiderFaturasiKaydet(Kayit, satirlar());
    } catch (...) {
        Kayit = once; // the dialog stays open as it was
        throw;
    }
    return true;
}
