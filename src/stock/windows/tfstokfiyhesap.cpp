/*
 * Works out a new price from one of six prices and a percentage, and shows it as the inputs
 * change. Each change of the source price, the sign, the rate or the typed original price ends in
 * hesapla, which writes the read-only result field. Nothing is stored here: the opener fills
 * Fiyatlar before the dialog is shown and afterwards reads the result and its target.
 */
#include "stock/windows/tfstokfiyhesap.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QLabel>

// Built on the first call and shared by later ones. The order matters, since the index in the list
// is also the index in Fiyatlar.
const QStringList& FiyatAdlari() {
    static const QStringList a{
        QStringLiteral("Alış Fiyatı - 1"),  QStringLiteral("Alış Fiyatı - 2"),
        QStringLiteral("Alış Fiyatı - 3"),  QStringLiteral("Satış Fiyatı - 1"),
        QStringLiteral("Satış Fiyatı - 2"), QStringLiteral("Satış Fiyatı - 3")};
    return a;
}

TFStokfiyhesap::TFStokfiyhesap(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokfiyhesap"));
    setWindowTitle(QStringLiteral("Stok Fiyat Hesaplama ..."));
    QWidget* b = body();
    ormo::ui::Form f(b);
    EEskifiy = ormo::ui::comboField(b, QStringLiteral("EEskifiy"), FiyatAdlari());
    f.row(QStringLiteral("Alınacak Fiyat"), {EEskifiy});
    EOrfiy = ormo::ui::numberField(b, QStringLiteral("EOrfiy"), -1);
    f.row(QStringLiteral("Orjinal Fiyat"), {EOrfiy});
    Eisaret = ormo::ui::comboField(b, QStringLiteral("Eisaret"),
                                   {QStringLiteral("+"), QStringLiteral("-")});
    EOran = ormo::ui::numberField(b, QStringLiteral("EOran"), -1);
    f.row(QStringLiteral("Oran"), {Eisaret, EOran, new QLabel(QStringLiteral("%"), b)});
    EYenifiy = ormo::ui::comboField(b, QStringLiteral("EYenifiy"), FiyatAdlari());
    f.row(QStringLiteral("Yazılacak Fiyat"), {EYenifiy});
    ESonfiyat = ormo::ui::numberField(b, QStringLiteral("ESonfiyat"), -1);
    ESonfiyat->setReadOnly(true);
    ESonfiyat->setFocusPolicy(Qt::NoFocus);
    f.row(QStringLiteral("Yeni Fiyat"), {ESonfiyat});
    buttonRow()->addStretch(1);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EOrfiy);
    setArrowKeysMoveFocus(true);

    // Setting the value from code does not emit textEdited, so the result is worked out here
    // explicitly. With no choice (-1) the original price stays as it is.
    connect(EEskifiy, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(Fiyatlar.size()))
            EOrfiy->setValue(Fiyatlar[static_cast<size_t>(i)]);
        hesapla();
    });
    connect(Eisaret, &QComboBox::currentIndexChanged, this, [this] { hesapla(); });
    connect(EOran, &QLineEdit::textEdited, this, [this] { hesapla(); });
    connect(EOrfiy, &QLineEdit::textEdited, this, [this] { hesapla(); });
    resize(420, 240);
}

// A combo box already on index 0 emits nothing when set to 0 again, so the first price and the
// result are filled in here as well. The target starts on index 3, the first sale price.
void TFStokfiyhesap::prepareFields() {
    EEskifiy->setCurrentIndex(0);
    EYenifiy->setCurrentIndex(3);
    Eisaret->setCurrentIndex(0);
    EOran->setValue(0);
    EOrfiy->setValue(Fiyatlar[0]);
    hesapla();
}

double TFStokfiyhesap::YeniFiyat() const {
    return ESonfiyat->value();
}

// The list counts from 0 and the prices from 1, so index 3 gives 4.
int TFStokfiyhesap::HedefFiyat() const {
    return EYenifiy->currentIndex() + 1;
}

// A price of 200 at a rate of 15 gives 200 * 115 / 100 = 230 with plus and 200 * 85 / 100 = 170
// with minus.
void TFStokfiyhesap::hesapla() {
    const double oran = EOran->value();
    const double carpan = Eisaret->currentIndex() == 1 ? 100 - oran : 100 + oran;
    ESonfiyat->setValue(EOrfiy->value() * carpan / 100);
}
