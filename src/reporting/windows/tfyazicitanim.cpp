/*
 * Lists the printer definitions of the Printers table and lets the user add, change and delete
 * them. The list window clears or reads a YaziciKaydi, hands it to the entry dialog as Kayit and
 * stores it only when the dialog ends with 1. The dialog's own code here reads and writes no
 * table: prepareFields copies Kayit into the fields and write copies the fields back. Kayit must
 * therefore be filled before exec() and read after it, and Sirano is the key that ties a grid row
 * to its record.
 */
#include "reporting/windows/tfyazicitanim.h"

#include "platform/printing/sistem_yazicilari.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/alan_gezinme.h"
#include "reporting/windows/genel_hooks.h"
#include "shell/data/tdm.h"
#include "shell/util/conversion_error.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using ormo::ui::ColumnKind;

TFYazicitanim::TFYazicitanim(QWidget* parent) : DefinitionList(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FYazicitanim"));
    setWindowTitle(QStringLiteral("Yazıcı Tanımları ..."));
    setPlacementSection(QStringLiteral("Yazici"));
    DbYazicilar = grid();
    DbYazicilar->setObjectName(QStringLiteral("DbYazicilar"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Yazicikod"), QStringLiteral("Kod"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("YMarkasi"), QStringLiteral("Yazıcı"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("YModeli"), QStringLiteral("Model"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Yformtur"), QStringLiteral("Form"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Ysatirsay"), QStringLiteral("Satır"), ColumnKind::Integer, 50);
    addColumn(QStringLiteral("Ykolonsay"), QStringLiteral("Kolon"), ColumnKind::Integer, 50);
    addColumn(QStringLiteral("Yaciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 180);
    addColumn(QStringLiteral("Yazasiladi"), QStringLiteral("Yazıcı Adı"), ColumnKind::Text, 180);
    // Sirano is named as the key column; openEntry and deleteCurrent turn currentKey() back into
    // this number to find the record, so the query has to keep returning it.
    setQuery(QStringLiteral("Select Printers.* From Printers"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Yazicikod"));
    BCikis->setText(QStringLiteral("Çıkış - ESC"));
    BYenile = addButton(QStringLiteral("BYenile"), QStringLiteral("Yenile"), [this] { refresh(); });
    resize(860, 400);
}

// Returns an empty SavedEntry whenever nothing was stored: no row to change, record not found, or
// dialog left without saving. Only the last path, after YaziciYaz, reports a saved row.
ormo::ui::SavedEntry TFYazicitanim::openEntry(bool isNew) {
    if (!isNew && isEmpty())
        return {};
    YaziciKaydi kayit;
    YaziciTemizle(kayit);
    if (isNew) {
        kayit.Mod = 1;
    } else {
        // The record is read again by its key instead of being taken from the grid, which shows
        // only some of the fields; the control strings, for instance, have no column. A Durum
        // other than 1 means the row could not be read, and the dialog is not opened.
        YaziciOku(currentKey().toInt(), Dm->K_TGTemp, kayit);
        if (kayit.Durum != 1) {
            hooks().warn(QStringLiteral("Yazıcıya Ait Bilgiler Bulunamadı !.."), 10001);
            return {};
        }
        kayit.Mod = 2;
    }
    TFYaziciyeni F(this);
    F.Kayit = kayit;
    if (F.exec() != 1)
        return {};
    YaziciYaz(Dm->DBK_Zodozezel, F.Kayit);
    // Sirano is taken from F.Kayit after the write, not from the local kayit, so that a number set
    // during the write would be the one returned.
    return {true, QStringLiteral("Sirano"), F.Kayit.Sirano};
}

bool TFYazicitanim::deleteCurrent() {
    // The list is read again on the same place: the row that followed the deleted one.
    YaziciSil(Dm->DBK_Zodozezel, currentKey().toInt());
    return true;
}

// Builds the fields only; their values come later from prepareFields, because Kayit is assigned
// after construction.
TFYaziciyeni::TFYaziciyeni(QWidget* parent) : EntryDialog(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FYaziciyeni"));
    setWindowTitle(QStringLiteral("Yazıcı Bilgileri ..."));
    Sayfalar = addPages();

    auto* genel = new QWidget(Sayfalar);
    EKod = ormo::ui::textField(genel, QStringLiteral("EKod"), 10);
    EMarka = ormo::ui::textField(genel, QStringLiteral("EMarka"), 15);
    EModel = ormo::ui::textField(genel, QStringLiteral("EModel"), 15);
    ESatir = ormo::ui::textField(genel, QStringLiteral("ESatir"), 6);
    EKolon = ormo::ui::textField(genel, QStringLiteral("EKolon"), 6);
    EAciklama = ormo::ui::textField(genel, QStringLiteral("EAciklama"), 40);
    EYazici = ormo::ui::comboField(genel, QStringLiteral("EYazici"));
    // Created in the order of the screen: the focus follows it.
    const char* adlar[] = {"EHazirla",   "EClear",    "EFormfeed", "EDarbas",   "EDarbit",
                           "EKoyubas",   "EKoyubit",  "EGenisbas", "EGenisbit", "EItalikbas",
                           "EItalikbit", "EOzel1bas", "EOzel1bit", "EOzel2bas", "EOzel2bit"};
    // Creates the edit for slot i of EKontrol under the page ust and returns it, so that it can be
    // placed in the same expression. Each of the 15 slots must be created exactly once, since
    // prepareFields and write go through the whole array without a null check.
    auto kontrol = [&](QWidget* ust, size_t i) {
        EKontrol[i] = ormo::ui::textField(ust, QString::fromLatin1(adlar[i]), 60);
        return EKontrol[i];
    };
    // The control strings of this page are created as 0, 2, 1, which puts the form feed before the
    // clear code in the focus order while the slots keep the order of YaziciKaydi::Kontrol.
    ormo::ui::Form(genel)
        .row(QStringLiteral("Kod"), {EKod})
        .row(QStringLiteral("Marka"), {EMarka})
        .row(QStringLiteral("Model"), {EModel})
        .row(QStringLiteral("Satır Sayısı"), {ESatir})
        .row(QStringLiteral("Kolon Sayısı"), {EKolon})
        .row(QStringLiteral(" Açıklama "), {EAciklama})
        .row(QStringLiteral(" Yazıcı "), {EYazici})
        .row(QStringLiteral(" Hazırlama Kodu "), {kontrol(genel, 0)})
        .row(QStringLiteral(" Form Feed "), {kontrol(genel, 2)})
        .row(QStringLiteral(" Temizleme Kodu "), {kontrol(genel, 1)});
    Sayfalar->addTab(genel, QStringLiteral("Genel Tanımlar"));

    // Start and end strings side by side, one row per print attribute.
    auto sayfa = [&](const QString& baslik, const QStringList& nitelikler, size_t ilk) {
        auto* w = new QWidget(Sayfalar);
        auto* g = new QGridLayout(w);
        g->addWidget(new QLabel(QStringLiteral("Başlangıç"), w), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Bitiş"), w), 0, 2);
        for (int r = 0; r < nitelikler.size(); ++r) {
            g->addWidget(new QLabel(nitelikler[r], w), r + 1, 0);
            // Column k is 0 for the start string and 1 for the end string, so the slot is ilk + 2r
            // + k. On the first escape page, where ilk is 3, row 1 (" Koyu ") takes slots 5 and 6,
            // EKoyubas and EKoyubit.
            for (int k = 0; k < 2; ++k)
                g->addWidget(kontrol(w, ilk + static_cast<size_t>(2 * r + k)), r + 1, k + 1);
        }
        g->setRowStretch(static_cast<int>(nitelikler.size()) + 1, 1);
        Sayfalar->addTab(w, baslik);
    };
    // Four attributes from slot 3 fill 3 to 10, and the two special ones from slot 11 fill 11 to
    // 14. An attribute added to the first page would run into the slots of the second.
    sayfa(QStringLiteral("Escape Karakterleri"),
          {QStringLiteral(" Dar "), QStringLiteral(" Koyu "), QStringLiteral(" Geniş "),
           QStringLiteral(" İtalik ")},
          3);
    sayfa(QStringLiteral("Escape Özel"), {QStringLiteral(" Özel-1 "), QStringLiteral(" Özel-2 ")},
          11);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EKod);

    requireText(EKod, QStringLiteral("Lütfen Bir Kod Giriniz !.."));
    // With no printer installed and none stored, the box has no current entry and its text is
    // empty, so this check refuses the save.
    addCheck(
        EYazici, [this] { return !EYazici->currentText().isEmpty(); },
        QStringLiteral("Lütfen Bir Yazıcı Seçiniz !.."));
    resize(460, 420);
}

void TFYaziciyeni::prepareFields() {
    Sayfalar->setCurrentIndex(0);
    // Cleared first, so that preparing the fields again does not list the printers twice.
    EYazici->clear();
    int varsayilan = 0;
    EYazici->addItems(SistemYazicilari(varsayilan));
    EYazici->setCurrentIndex(EYazici->count() ? varsayilan : -1);
    // A stored printer that is no longer installed still shows, so that saving keeps it.
    if (!Kayit.Yazasiladi.isEmpty()) {
        // findText compares the whole name and is case sensitive. With three printers listed and
        // no match, the stored name is added as index 3 and becomes the current entry.
        int i = EYazici->findText(Kayit.Yazasiladi);
        if (i < 0) {
            EYazici->addItem(Kayit.Yazasiladi);
            i = EYazici->count() - 1;
        }
        EYazici->setCurrentIndex(i);
    }
    EKod->setText(Kayit.Yazicikod);
    EMarka->setText(Kayit.YMarkasi);
    EModel->setText(Kayit.YModeli);
    ESatir->setText(QString::number(Kayit.Ysatirsay));
    EKolon->setText(QString::number(Kayit.Ykolonsay));
    EAciklama->setText(Kayit.Yaciklama);
    for (size_t i = 0; i < EKontrol.size(); ++i)
        EKontrol[i]->setText(Kayit.Kontrol[i]);
}

// Both counts are converted before the first assignment, so a failed conversion leaves Kayit as it
// was.
bool TFYaziciyeni::write() {
    // A count that is not a whole number stops the save with the conversion error.
    const int satir = static_cast<int>(ormo::integerFromText(ESatir->text()));
    const int kolon = static_cast<int>(ormo::integerFromText(EKolon->text()));
    Kayit.Yazicikod = EKod->text();
    Kayit.YMarkasi = EMarka->text();
    Kayit.YModeli = EModel->text();
    Kayit.Ysatirsay = satir;
    Kayit.Ykolonsay = kolon;
    Kayit.Yaciklama = EAciklama->text();
    Kayit.Yazasiladi = EYazici->currentText();
    for (size_t i = 0; i < EKontrol.size(); ++i)
        Kayit.Kontrol[i] = EKontrol[i]->text();
    return true;
}

// A direction of 0 means the event is not an arrow key to handle here, and it goes on to the base
// class. Otherwise a positive value moves the focus forward, a negative one back, and the event is
// consumed so that the field does not see it too.
bool TFYaziciyeni::eventFilter(QObject* watched, QEvent* event) {
    if (const int yon = OkTusuYonu(watched, event)) {
        focusNextPrevChild(yon > 0);
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
