/*
 * Lists the document forms and keeps their records. The buttons with their function keys and the
 * popup menu lead to the same five commands; change, design and preview first go through
 * mevcutForm, so they work on the stored record rather than on the grid row. TFFormYeni only edits
 * its own Kayit, and after result 1 kaydet stores it and moves the list to it. prepare and
 * mevcutForm borrow the same shared query, Dm->K_TGTemp.
 */
#include "reporting/windows/tfformtanim.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/alan_gezinme.h"
#include "reporting/windows/form_tasarim.h"
#include "reporting/windows/genel_hooks.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

TFFormtanim::TFFormtanim(QWidget* parent) : ListWindow(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FFormtanim"));
    setWindowTitle(QStringLiteral("Form Tanımları ..."));
    setPlacementSection(QStringLiteral("Formlar"));
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Form Tipi"), this));
    EFormtipi = new QComboBox(this);
    EFormtipi->setObjectName(QStringLiteral("EFormtipi"));
    EFormtipi->setMinimumWidth(200);
    ust->addWidget(EFormtipi);
    ust->addStretch();
    topLayout()->addLayout(ust);

    DbFormlar = grid();
    DbFormlar->setObjectName(QStringLiteral("DbFormlar"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Tipprompt"), QStringLiteral("Form Tipi"), ColumnKind::Text, 140);
    addColumn(QStringLiteral("Formkod"), QStringLiteral("Form"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Formadi"), QStringLiteral("Açıklama"), ColumnKind::Text, 180);
    addColumn(QStringLiteral("Yazicikod"), QStringLiteral("Yazıcı"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Satirsay"), QStringLiteral("Satır"), ColumnKind::Integer, 50);
    addColumn(QStringLiteral("Kolonsay"), QStringLiteral("Kolon"), ColumnKind::Integer, 50);
    addColumn(QStringLiteral("Harbassat"), QStringLiteral("Hareket Satırı"), ColumnKind::Integer,
              90);
    addColumn(QStringLiteral("Tantarih"), QStringLiteral("Tarih"), ColumnKind::Date, 90);
    // Left joins keep a form in the list when its type or printer has no matching row; Tipprompt
    // or Yazicikod is then empty. Sirano is the key column that currentKey and refreshAt work
    // with.
    setQuery(QStringLiteral("Select Forms.*, Formtip.Tipprompt, Printers.Yazicikod From Forms "
                            "Left Join Formtip On Formtip.Formcins = Forms.Formtip "
                            "Left Join Printers On Printers.Sirano = Forms.Yazici"),
             QStringLiteral("Sirano"));
    // The table name is needed because Printers has a Sirano as well, and the bare name would be
    // ambiguous in the joined query.
    setDefaultOrder(QStringLiteral("Forms.Sirano"));

    BOnizle = addButton(
        QStringLiteral("BOnizle"), QStringLiteral("Ön İzle-F2"), [this] { onizle(); },
        QKeySequence(Qt::Key_F2));
    BSil = addButton(
        QStringLiteral("BSil"), QStringLiteral("Sil - F3"), [this] { sil(); },
        QKeySequence(Qt::Key_F3));
    BTasarla = addButton(
        QStringLiteral("BTasarla"), QStringLiteral("Tasarla-F4"), [this] { tasarla(); },
        QKeySequence(Qt::Key_F4));
    BYeni = addButton(
        QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"), [this] { yeni(); },
        QKeySequence(Qt::Key_F7));
    BDuzelt = addButton(
        QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"), [this] { duzelt(); },
        QKeySequence(Qt::Key_F8));
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    addPopupEntry(QStringLiteral("Yeni Form"), [this] { yeni(); });
    addPopupEntry(QStringLiteral("Düzelt"), [this] { duzelt(); });
    addPopupEntry(QStringLiteral("Sil"), [this] { sil(); });
    addPopupEntry(QStringLiteral("Tasarla"), [this] { tasarla(); });
    addPopupEntry(QStringLiteral("Ön İzle"), [this] { onizle(); });
    // Has its place in the constructor so that the form types are prepared before prepare reads
    // them from Formtip.
    guarded([] { FormTipleriniHazirla(Dm->DBK_Zodozezel); });
    resize(860, 420);
}

// Offers the types with Formcins below 70 for new forms. The grid query has no such limit, so
// forms of higher types are still listed there. The box is cleared first, otherwise a second call
// would add the types twice.
void TFFormtanim::prepare() {
    EFormtipi->clear();
    ormo::db::Query& q = Dm->K_TGTemp;
    q.setSql(QStringLiteral(
        "SELECT Formcins, Tipprompt FROM Formtip WHERE Formcins < 70 ORDER BY Formcins"));
    q.open();
    for (; !q.eof(); q.next())
        EFormtipi->addItem(q.asText(QStringLiteral("Tipprompt")),
                           q.asInt(QStringLiteral("Formcins")));
    q.close();
    // With no types the index is -1; currentData is then invalid and yeni gets 0 as Formtip.
    EFormtipi->setCurrentIndex(EFormtipi->count() ? 0 : -1);
}

// Kayit is a reference and its Sirano is read after FormKaydet, so the list goes to the number the
// record holds once it is stored. Keep the two calls in this order.
void TFFormtanim::kaydet(FormKaydi& Kayit) {
    FormKaydet(Dm->DBK_Zodozezel, Kayit);
    refreshAt(QStringLiteral("Sirano"), Kayit.Sirano);
}

// The record is cleared first, because clearing after the type and mode are set would lose them.
// Any result but 1 drops the record, which lives in the dialog; the focus returns to the grid in
// both cases.
void TFFormtanim::yeni() {
    TFFormYeni F(this);
    FormTemizle(F.Kayit);
    F.Kayit.Formtip = EFormtipi->currentData().toInt();
    F.Kayit.Mod = 1;
    if (F.exec() == 1)
        kaydet(F.Kayit);
    DbFormlar->setFocus();
}

// Reads the record by the key of the current row, since it may have been changed or deleted after
// the grid was loaded. Kayit is cleared before the read so that nothing from an earlier use
// remains. A Durum other than 1 means that no record was read, and the user is told; an empty list
// returns false without a message.
bool TFFormtanim::mevcutForm(FormKaydi& Kayit) {
    if (isEmpty())
        return false;
    FormTemizle(Kayit);
    FormOku(currentKey().toInt(), Dm->K_TGTemp, Kayit);
    if (Kayit.Durum != 1) {
        hooks().warn(QStringLiteral("Forma Ait Bilgiler Bulunamadı !.."), 10001);
        return false;
    }
    return true;
}

// The record is read before the dialog is built, so a form that is gone opens no window. The whole
// record is copied into the dialog, which carries the values it has no field for through to
// kaydet. Mod is set after the copy, which would otherwise overwrite it.
void TFFormtanim::duzelt() {
    FormKaydi k;
    if (!mevcutForm(k))
        return;
    TFFormYeni F(this);
    F.Kayit = k;
    F.Kayit.Mod = 2;
    if (F.exec() == 1)
        kaydet(F.Kayit);
    DbFormlar->setFocus();
}

void TFFormtanim::sil() {
    if (isEmpty())
        return;
    const int sirano = currentKey().toInt();
    // Tested before the confirmation, so the user is not asked about a form that still has lines
    // and cannot be deleted.
    if (FormSatirlariVar(Dm->DBK_Zodozezel, sirano)) {
        hooks().warn(QStringLiteral("Önce Forma Ait Satırları Silmelisiniz !.."), 10001);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // The document file stays: a new form with the same code takes it up again.
    FormSil(Dm->DBK_Zodozezel, sirano);
    refresh();
    // The key of the deleted row can no longer be found, so the list goes to its last row instead.
    moveToLast();
}

// Like onizle, does nothing more when mevcutForm returns false; the message has been given there.
void TFFormtanim::tasarla() {
    FormKaydi k;
    if (mevcutForm(k))
        FormTasarla(k, this);
}

void TFFormtanim::onizle() {
    FormKaydi k;
    if (mevcutForm(k))
        FormOnizle(k, this);
}

TFFormYeni::TFFormYeni(QWidget* parent) : EntryDialog(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FFormYeni"));
    setWindowTitle(QStringLiteral("Form Bilgileri ..."));
    Sayfalar = addPages();
    auto* genel = new QWidget(Sayfalar);
    EKod = ormo::ui::textField(genel, QStringLiteral("EKod"), 10);
    EFormadi = ormo::ui::textField(genel, QStringLiteral("EFormadi"), 30);
    ETamyazi = ormo::ui::textField(genel, QStringLiteral("ETamyazi"), 15);
    EKrsyazi = ormo::ui::textField(genel, QStringLiteral("EKrsyazi"), 15);
    EAciklama = ormo::ui::textField(genel, QStringLiteral("EAciklama"), 30);
    auto* form = new QFormLayout(genel);
    form->addRow(QStringLiteral("Kod"), EKod);
    form->addRow(QStringLiteral("Form Adı"), EFormadi);
    form->addRow(QStringLiteral("Tam Yazısı"), ETamyazi);
    form->addRow(QStringLiteral("Krş. Yazısı"), EKrsyazi);
    form->addRow(QStringLiteral(" Açıklama "), EAciklama);
    Sayfalar->addTab(genel, QStringLiteral("Genel Tanımlar"));
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EKod);

    requireText(EKod, QStringLiteral("Lütfen Bir Kod Giriniz !.."));
    // The code names the document file in "Raporlar": it may not lead anywhere else.
    addCheck(
        EKod, [this] { return RaporAdiGecerli(EKod->text().trimmed()); },
        QStringLiteral("Form Kodu Klasör Ayracı, \"..\" ya da : * ? \" < > | İçeremez !.."));
    requireText(EFormadi, QStringLiteral("Lütfen Form Adını Giriniz !.."));
    resize(420, 260);
}

// Takes the fields from Kayit, so the caller must have filled it before exec; the constructor
// leaves the fields empty.
void TFFormYeni::prepareFields() {
    EKod->setText(Kayit.Formkod);
    EFormadi->setText(Kayit.Formadi);
    ETamyazi->setText(Kayit.Tamyazi);
    EKrsyazi->setText(Kayit.Krsyazi);
    EAciklama->setText(Kayit.Aciklama);
}

bool TFFormYeni::write() {
    // Trimmed just as in the check on EKod, so the code that was checked is the one stored: " F1 "
    // goes back as "F1". The other texts go back as typed.
    Kayit.Formkod = EKod->text().trimmed();
    Kayit.Formadi = EFormadi->text();
    Kayit.Tamyazi = ETamyazi->text();
    Kayit.Krsyazi = EKrsyazi->text();
    Kayit.Aciklama = EAciklama->text();
    // Both counts go back as 0 for new and changed forms alike, whatever the record came in with.
    Kayit.Satirsay = 0;
    Kayit.Kolonsay = 0;
    return true;
}

// OkTusuYonu gives 0 for events that are not to move the focus, and these go on to EntryDialog. A
// positive value moves to the next field, a negative one to the previous, as Tab and Shift+Tab do.
// Returning true keeps the key from also reaching the field.
bool TFFormYeni::eventFilter(QObject* watched, QEvent* event) {
    if (const int yon = OkTusuYonu(watched, event)) {
        focusNextPrevChild(yon > 0);
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
