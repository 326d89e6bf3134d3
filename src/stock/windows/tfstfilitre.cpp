/*
 * Edits a stock filter in a dialog. StokFiltreDuzenle copies the record into the fields, runs the
 * dialog and copies the fields back on result 1 alone, so leaving it keeps the caller's record
 * unchanged. The lookup boxes are filled from their tables during construction, except for the
 * brand box, whose entries depend on the chosen producer and are read by MarkalariAc when that
 * choice changes. The code fields can also be filled from the stock card picker, by button or by
 * key.
 */
#include "stock/windows/tfstfilitre.h"

#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "stock/card_extras_records.h"
#include "stock/windows/stok_arama_kutulari.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Index of "Hepsi" in EStokhesdur. It is also the last entry, which makes it the upper bound for a
// stored Durum.
constexpr int kHepsi = 2;
} // namespace

TFStfilitre::TFStfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStfilitre"));
    setWindowTitle(QStringLiteral("Stok Filitresi ..."));
    auto* y = new QVBoxLayout(body());
    QWidget* b = body();
    ormo::ui::addTextRange(y, QStringLiteral(" Stok Kodu "), QStringLiteral("Ekodbas"), Ekodbas,
                           QStringLiteral("EKodbit"), EKodbit);
    Ekodbas->setMaxLength(20);
    EKodbit->setMaxLength(20);
    SbKodbas = ormo::ui::toolButton(Ekodbas->parentWidget(), QStringLiteral("SbKodbas"),
                                    QStringLiteral("..."));
    SbKodbit = ormo::ui::toolButton(EKodbit->parentWidget(), QStringLiteral("SbKodbit"),
                                    QStringLiteral("..."));
    // addTextRange has already laid out the two fields, so the buttons are added to its row
    // afterwards: the first directly behind Ekodbas, the second at the end, behind EKodbit.
    // Without a box layout the buttons would exist but have no place in the row.
    if (auto* satir = qobject_cast<QBoxLayout*>(Ekodbas->parentWidget()->layout())) {
        satir->insertWidget(satir->indexOf(Ekodbas) + 1, SbKodbas);
        satir->addWidget(SbKodbit);
    }
    ormo::ui::addTextRange(y, QStringLiteral(" Stok Adı "), QStringLiteral("EAdbas"), EAdbas,
                           QStringLiteral("EAdbit"), EAdbit);
    auto* diger = new QWidget(b);
    y->addWidget(diger);
    ormo::ui::Form f(diger);
    EAdicinde = ormo::ui::textField(diger, QStringLiteral("EAdicinde"), 40);
    f.row(QStringLiteral(" Stok Adı İçinde "), {EAdicinde});
    EOzkod1 = ormo::ui::textField(diger, QStringLiteral("EOzkod1"), 25);
    EOzkod2 = ormo::ui::textField(diger, QStringLiteral("EOzkod2"), 25);
    EOzkod3 = ormo::ui::textField(diger, QStringLiteral("EOzkod3"), 25);
    f.row(QStringLiteral(" Özel Kod "), {EOzkod1, EOzkod2, EOzkod3});
    EStokhesdur = ormo::ui::comboField(
        diger, QStringLiteral("EStokhesdur"),
        {QStringLiteral("Aktif"), QStringLiteral("Pasif"), QStringLiteral("Hepsi")});
    EStokhesdur->setCurrentIndex(kHepsi);
    f.row(QStringLiteral(" Durumu "), {EStokhesdur});
    // One lookup row: kutu points to the member that receives the box, tablo names the table that
    // fills it, with null leaving it empty, and temizle adds a button that takes the choice away.
    struct Arama {
        QComboBox** kutu;
        const char* ad;
        const char* baslik;
        const char* tablo;
        bool temizle;
    };
    const Arama aramalar[] = {
        {&Eurungrup, "Eurungrup", " Ürün Grubu ", "Stokgrup", true},
        {&EMarka, "EMarka", " Marka ", nullptr, true},
        {&EUreticiler, "EUreticiler", " Üretici ", "Ureticiler", true},
        {&ECinsiyet, "ECinsiyet", " Cinsiyet ", "Cinsiyet", false},
        {&ESezon, "ESezon", " Sezon Kodu ", "Sezonlar", false},
        {&EUruntipi, "EUruntipi", " Ürün Tipi ", "Uruntipi", true},
    };
    for (const Arama& a : aramalar) {
        QComboBox* kutu = *a.kutu = ormo::ui::comboField(diger, QString::fromLatin1(a.ad));
        if (a.tablo)
            AramaKutusuDoldur(hooks().database(), kutu, QString::fromLatin1(a.tablo));
        if (a.temizle) {
            // The object name is put together from the box's name: "EMarka" gives "SbEMarkaSil".
            QToolButton* sil = ormo::ui::toolButton(
                diger, QStringLiteral("Sb") + QString::fromLatin1(a.ad) + QStringLiteral("Sil"),
                QStringLiteral("X"), QStringLiteral("Temizle"));
            // kutu is captured by value, since the loop's variable is gone by the time the button
            // is clicked.
            connect(sil, &QToolButton::clicked, this, [kutu] { kutu->setCurrentIndex(-1); });
            // The captions hold letters such as the "Ü" of "Üretici", which takes two bytes in
            // UTF-8; fromLatin1, enough for the plain object names, would show it as two wrong
            // characters.
            f.row(QString::fromUtf8(a.baslik), {kutu, sil});
        } else {
            f.row(QString::fromUtf8(a.baslik), {kutu});
        }
    }
    // Connected after the loop, because the pointers are set there; filling the boxes during
    // construction therefore starts neither handler.
    connect(EUreticiler, &QComboBox::currentIndexChanged, this, [this] { MarkalariAc(); });
    connect(EUruntipi, &QComboBox::currentIndexChanged, this,
            [this] { EMarka->setCurrentIndex(-1); });
    connect(SbKodbas, &QToolButton::clicked, this, [this] { kodSec(Ekodbas); });
    connect(SbKodbit, &QToolButton::clicked, this, [this] { kodSec(EKodbit); });
    setFirstField(Ekodbas);
    setArrowKeysMoveFocus(true);
    BTemizle->hide();
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
}

// The old brands go first, so a producer value of 0 leaves the box empty. The index is set to -1
// at the end because a QComboBox can select the first entry it receives by itself, and a new
// producer must not bring a brand nobody chose.
void TFStfilitre::MarkalariAc() {
    const int uretici = AramaDegeri(EUreticiler);
    EMarka->clear();
    if (uretici != 0)
        AramaKutusuDoldur(hooks().database(), EMarka, QStringLiteral("Markalar"),
                          QStringLiteral(" WHERE Uretici = :Uretici"),
                          {{QStringLiteral("Uretici"), uretici}});
    EMarka->setCurrentIndex(-1);
}

void TFStfilitre::kodSec(QLineEdit* alan) {
    StokSecimIstegi istek;
    istek.SadeceSecim = true;
    const StokSecimSonucu s = StokKartSec(this, istek);
    // A result other than 1 empties the field, including a code that was in it before.
    alan->setText(s.Sonuc == 1 ? s.Stokkod : QString());
}

void TFStfilitre::clearFields() {
    for (QLineEdit* e : {Ekodbas, EKodbit, EAdbas, EAdbit, EAdicinde, EOzkod1, EOzkod2, EOzkod3})
        e->clear();
    EStokhesdur->setCurrentIndex(kHepsi);
    // Taking the choice off the producer box also runs MarkalariAc, so the brand box loses its
    // entries as well as its choice.
    for (QComboBox* k : {Eurungrup, EMarka, EUreticiler, ECinsiyet, ESezon, EUruntipi})
        k->setCurrentIndex(-1);
}

// F10 in either code field opens the same picker as the button beside it, and returning true ends
// the key there. The comparison with the two fields also makes the cast to QLineEdit valid. Other
// events go on to FilterDialog.
bool TFStfilitre::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        (watched == Ekodbas || watched == EKodbit)) {
        kodSec(static_cast<QLineEdit*>(watched));
        return true;
    }
    return FilterDialog::eventFilter(watched, event);
}

int StokFiltreDuzenle(QWidget* parent, StokFiltre& Filtre) {
    TFStfilitre d(parent);
    d.Ekodbas->setText(Filtre.Kodbas);
    d.EKodbit->setText(Filtre.Kodbit);
    d.EAdbas->setText(Filtre.Adbas);
    d.EAdbit->setText(Filtre.Adbit);
    d.EAdicinde->setText(Filtre.Adicinde);
    d.EOzkod1->setText(Filtre.Ozkod1);
    d.EOzkod2->setText(Filtre.Ozkod2);
    d.EOzkod3->setText(Filtre.Ozkod3);
    // A stored Durum outside the entries is moved to the nearest one: 5 becomes 2, "Hepsi", and -1
    // becomes 0, "Aktif".
    d.EStokhesdur->setCurrentIndex(qBound(0, Filtre.Durum, kHepsi));
    const auto sec = AramaSec;
    sec(d.Eurungrup, Filtre.Stokgrup);
    sec(d.EUreticiler, Filtre.Ureticisi);
    sec(d.EMarka, Filtre.Marka);
    sec(d.ECinsiyet, Filtre.Cinsiyet);
    sec(d.ESezon, Filtre.Sezon);
    sec(d.EUruntipi, Filtre.Uruntipi);
    const int sonuc = d.exec();
    if (sonuc != 1)
        return sonuc;
    // Codes are cut to 20 characters, names to 40 and special codes to 25; a name of 45 characters
    // loses its last five.
    Filtre.Kodbas = d.Ekodbas->text().left(20);
    Filtre.Kodbit = d.EKodbit->text().left(20);
    Filtre.Adbas = d.EAdbas->text().left(40);
    Filtre.Adbit = d.EAdbit->text().left(40);
    Filtre.Adicinde = d.EAdicinde->text().left(40);
    Filtre.Ozkod1 = d.EOzkod1->text().left(25);
    Filtre.Ozkod2 = d.EOzkod2->text().left(25);
    Filtre.Ozkod3 = d.EOzkod3->text().left(25);
    // A box without a choice has index -1, which is stored as 0, the same as "Aktif".
    Filtre.Durum = qMax(0, d.EStokhesdur->currentIndex());
    Filtre.Stokgrup = AramaDegeri(d.Eurungrup);
    Filtre.Ureticisi = AramaDegeri(d.EUreticiler);
    Filtre.Marka = AramaDegeri(d.EMarka);
    Filtre.Cinsiyet = AramaDegeri(d.ECinsiyet);
    Filtre.Sezon = AramaDegeri(d.ESezon);
    Filtre.Uruntipi = AramaDegeri(d.EUruntipi);
    return sonuc;
}
