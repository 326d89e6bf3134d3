/*
 * Lists exchange rates and adds new ones, one currency and day at a time. The list offers only
 * new, delete and exit, so a stored rate is corrected by deleting it and entering it again. In the
 * dialog prepareFields fills the currency box, the registered checks test the input, and Kur
 * gathers the fields into the record that write passes to DovizKuruEkle. Whether the day already
 * has a rate is asked twice, by a check and again by the insert.
 */
#include "shell/definitions/windows/tfdovkur.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/definitions/kucuk_tanimlar.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {
const QString kGirilmis = QStringLiteral("Bu Tarihde Kur Girilmiş !..");
// The thousands shortcut in eventFilter works only below this value, so its result stays under
// 100000000000000.
constexpr double kCarpilabilir = 100000000000.0;
constexpr int kKurOndalik = 6; // rates are quoted to six decimals

// Grid and dialog both take their captions from here, so they agree. The index is not tested and
// must be 0 to 4.
QString kurBasligi(int i) {
    static const char* const basliklar[] = {"Alış Kuru", "Satış Kuru", "Kur-3", "Kur-4", "Kur-5"};
    return QString::fromUtf8(basliklar[i]);
}
} // namespace

TFDovkur::TFDovkur(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDovkur"));
    setWindowTitle(QStringLiteral("Döviz Kurları"));
    DbDovkur = grid();
    DbDovkur->setObjectName(QStringLiteral("DbDovkur"));
    addColumn(QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80);
    addColumn(QStringLiteral("Dovcins"), QStringLiteral("Döviz"), ColumnKind::Text, 60);
    // The index starts at 0 but the column names at 1: i = 0 gives Kur1 with "Alış Kuru". The
    // first two columns are 90 wide, the other three 80.
    for (int i = 0; i < 5; ++i)
        addColumn({QStringLiteral("Kur%1").arg(i + 1), kurBasligi(i), ColumnKind::Float,
                   i < 2 ? 90 : 80, 0, kKurOndalik});
    setQuery(QStringLiteral("Select Dovkur.* From Dovkur"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Sirano")); // as stored
    setPlacementSection(QStringLiteral("Dovkur"));
    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni"),
                      [this] { yeni(); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil"),
                     [this] { sil(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    resize(620, 380);
}

void TFDovkur::yeni() {
    TFDovkurnew F(this);
    // Only a save reloads the list. Under the default Sirano order, the last row is the one with
    // the highest number.
    if (F.exec() == 1) {
        refresh();
        moveToLast();
    }
    DbDovkur->setFocus();
}

void TFDovkur::sil() {
    // The empty test comes first, so an empty list neither asks for confirmation nor reads a key.
    if (isEmpty() || !hooks().confirmDelete())
        return;
    DovizKuruSil(hooks().database(), currentKey().toInt());
    refresh();
}

TFDovkurnew::TFDovkurnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDovkurnew"));
    setWindowTitle(QStringLiteral("Kur Girişi"));
    auto* baslik = ormo::ui::named(new QLabel(QStringLiteral("Yeni Kayıt"), body()),
                                   QStringLiteral("LBaslik"));
    EDovcins = ormo::ui::comboField(body(), QStringLiteral("EDovcins"));
    LDovkod = ormo::ui::named(new QLabel(body()), QStringLiteral("LDovkod"));
    ETarih = ormo::ui::dateField(body(), QStringLiteral("ETarih"));
    ormo::ui::Form f(body());
    f.row(baslik)
        .row(QStringLiteral("Döviz Cinsi"), {EDovcins, LDovkod})
        .row(QStringLiteral("Tarih"), {ETarih});
    for (int i = 0; i < 5; ++i) {
        EKur[i] = ormo::ui::numberField(body(), QStringLiteral("EKur%1").arg(i + 1), kKurOndalik);
        // Lets eventFilter see a key before the rate field handles it.
        EKur[i]->installEventFilter(this);
        f.row(kurBasligi(i), {EKur[i]});
    }
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EDovcins);
    setArrowKeysMoveFocus(true);
    connect(EDovcins, &QComboBox::currentIndexChanged, this,
            [this] { LDovkod->setText(EDovcins->currentText()); });

    addCheck(
        EDovcins, [this] { return EDovcins->currentIndex() >= 0; },
        QStringLiteral("Döviz Cinsini Seçmelisiniz !.."));
    addCheck(
        ETarih, [this] { return !ETarih->isEmpty(); }, QStringLiteral("Tarihi Girmelisiniz !.."));
    // This check reads both the currency and the date, so it is added after the two checks that
    // require them.
    addCheck(
        ETarih,
        [this] {
            return !DovizKuruGirilmis(hooks().database(), EDovcins->currentData().toInt(),
                                      ETarih->date());
        },
        kGirilmis);
}

// Relies on a chosen currency: with none, currentData is empty and Dovsira would become 0. The
// record keeps both the currency's number, from the item data, and its code, from the item text.
// Kur[0] holds the field EKur1.
DovizKuru TFDovkurnew::Kur() const {
    DovizKuru k;
    k.Tarih = ETarih->date();
    k.Dovsira = EDovcins->currentData().toInt();
    k.Dovcins = EDovcins->currentText();
    for (int i = 0; i < 5; ++i)
        k.Kur[i] = EKur[i]->value();
    return k;
}

void TFDovkurnew::prepareFields() {
    EDovcins->clear();
    for (const Doviz& d : DovizListesi(hooks().database()))
        EDovcins->addItem(d.Dovkod, d.Sirano);
    // A combo box selects the first item added to it when it was empty. Without this reset, that
    // currency would count as chosen and the check for a missing currency would pass.
    EDovcins->setCurrentIndex(-1);
    // Needed for an empty currency list: the index is then already -1, no change is signalled, and
    // the label would keep its old text.
    LDovkod->clear();
    ETarih->setDate(QDate::currentDate());
    for (ormo::ui::NumberEdit* e : EKur)
        e->setValue(0);
}

bool TFDovkurnew::write() {
    // Checked again inside the save: another user may have entered the day meanwhile.
    if (DovizKuruEkle(hooks().database(), Kur()))
        return true;
    // The insert was refused because the day is taken. The user gets the same message as from the
    // earlier check, and false reports that nothing was saved.
    hooks().warn(kGirilmis, 10001);
    return false;
}

// Space in a rate field multiplies its value by 1000: 1.5 becomes 1500, and a second press makes
// it 1500000. From kCarpilabilir upwards the value stays as it is, but the key is still consumed,
// so no blank reaches the field. A space pressed in another watched object goes on to EntryDialog,
// as other events do.
bool TFDovkurnew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        for (ormo::ui::NumberEdit* e : EKur) {
            if (watched != e)
                continue;
            if (e->value() < kCarpilabilir)
                e->setValue(e->value() * 1000);
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
