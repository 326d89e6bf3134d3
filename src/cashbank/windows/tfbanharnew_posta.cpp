/*
 * Builds the "Posta Havale" page of the bank movement window and moves its values between the
 * fields and the record Kayit. postaSayfasiKur creates the widgets that both transfer methods
 * dereference, so it has to run before either of them. postaEkraniDoldur shows the record and
 * postaKaydiDoldur writes the fields back, and the two must stay mirror images. Combo boxes travel
 * by item position, except the payment state, which is stored as text.
 */
#include "cashbank/windows/tfbanharnew.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>

using ormo::ui::Form;
using ormo::ui::textField;

namespace {

// Gives a pointer into k itself, so the same helper serves for reading and for assigning. i is not
// checked and must be 0 to 4; 0 stands for Posgonderici1.
QString* gondericiler(BankaHareket& k, int i) {
    QString* s[] = {&k.Posgonderici1, &k.Posgonderici2, &k.Posgonderici3, &k.Posgonderici4,
                    &k.Posgonderici5};
    return s[i];
}

// The receiver's counterpart, with the same range of 0 to 4 and the same lifetime: the pointer is
// good only as long as k is.
QString* alicilar(BankaHareket& k, int i) {
    QString* s[] = {&k.Posalici1, &k.Posalici2, &k.Posalici3, &k.Posalici4, &k.Posalici5};
    return s[i];
}

// A payment is "Alındı" once received; any other stored text is still awaited.
const QString kAlindi = QStringLiteral("Alındı");

} // namespace

QWidget* TFBanharnew::postaSayfasiKur() {
    Form sayfa = Form::page(Sayfalar, QStringLiteral("SPosta"), QStringLiteral("Posta Havale"));
    QWidget* p = sayfa.widget();
    // The position is what the record stores: 0 for Havale, 1 for Çek. Reordering the items would
    // change the meaning of saved records.
    EPostip = ormo::ui::comboField(p, QStringLiteral("EPostip"),
                                   {QStringLiteral("Havale"), QStringLiteral("Çek")});
    // Stored by position as well, from 0 for Posta to 3 for On-Line; a new kind belongs at the
    // end.
    EPoscesit = ormo::ui::comboField(p, QStringLiteral("EPoscesit"),
                                     {QStringLiteral("Posta"), QStringLiteral("Telgraf"),
                                      QStringLiteral("Telefaks"), QStringLiteral("On-Line")});
    sayfa.row(QString(), {EPostip, EPoscesit});
    // Sender and receiver side by side, so that the page fits a screen of 768 pixels.
    auto* kisiler = new QWidget(p);
    auto* yanYana = new QHBoxLayout(kisiler);
    yanYana->setContentsMargins(0, 0, 0, 0);
    auto* gGonderen = ormo::ui::named(
        new QGroupBox(QStringLiteral(" Gönderici Ad Soyad / Adres / Vergi No "), kisiler),
        QStringLiteral("GPosgonderici"));
    auto* gAlan = ormo::ui::named(new QGroupBox(QStringLiteral("Alıcı Ad Soyad / Adres "), kisiler),
                                  QStringLiteral("GPosalici"));
    yanYana->addWidget(gGonderen);
    yanYana->addWidget(gAlan);
    sayfa.row(kisiler);
    Form gonderen(gGonderen);
    Form alan(gAlan);
    // The arrays count from 0 but the object names from 1, so EPosGonderici[0] is named
    // "EPosGonderici1". The length 40 is the one postaKaydiDoldur cuts to.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        EPosGonderici[i] = textField(gonderen.widget(), QStringLiteral("EPosGonderici") + n, 40);
        gonderen.row(QString(), {EPosGonderici[i]});
        EPosAlici[i] = textField(alan.widget(), QStringLiteral("EPosAlici") + n, 40);
        alan.row(QString(), {EPosAlici[i]});
    }
    Form not_ = sayfa.group(QStringLiteral("GPosnot"), QStringLiteral(" Not "));
    EPosnot = textField(not_.widget(), QStringLiteral("EPosnot"));
    not_.row(QString(), {EPosnot});
    EPosAgirlik = ormo::ui::numberField(p, QStringLiteral("EPosAgirlik"), 2);
    EPosUcret = ormo::ui::numberField(p, QStringLiteral("EPosUcret"), 2);
    EPoscekno = textField(p, QStringLiteral("EPoscekno"), 20);
    EPosOdemesartli = ormo::ui::checkField(p, QStringLiteral("EPosOdemesartli"),
                                           QStringLiteral("Ödeme Şartlımı"));
    EPosAlOdeme = ormo::ui::numberField(p, QStringLiteral("EPosAlOdeme"), 2);
    sayfa.row(QStringLiteral("Ağırlık"), {EPosAgirlik})
        .row(QStringLiteral("Ücret"), {EPosUcret})
        .row(QStringLiteral("Posta Çeki No"), {EPoscekno})
        .row(QString(), {EPosOdemesartli})
        .row(QStringLiteral("Alınacak Ödeme"), {EPosAlOdeme});
    Form durum = sayfa.group(QStringLiteral("GOdemedurum"), QStringLiteral(" Ödeme Alındımı "));
    // Position 1 is saved as the text kAlindi, not as the label shown here, so the label can
    // change without touching the records.
    EOdemedurum =
        ormo::ui::comboField(durum.widget(), QStringLiteral("EOdemedurum"),
                             {QStringLiteral("Bekleniyor"), QStringLiteral("Ödeme Alındı")});
    durum.row(QString(), {EOdemedurum});
    return p;
}

bool TFBanharnew::postaGorunur() const {
    // Asks whether the tab is hidden, not whether it is the current one; the page may be covered
    // by another and still count.
    return Sayfalar->isTabVisible(Sayfalar->indexOf(SPosta));
}

void TFBanharnew::postaEkraniDoldur() {
    BankaHareket& k = Kayit;
    EPostip->setCurrentIndex(k.Postip == 1 ? 1 : 0);
    // A stored kind outside the list falls back to the first item: with four items 3 selects
    // On-Line, while 4 or -1 selects Posta.
    EPoscesit->setCurrentIndex(k.Poscesit >= 0 && k.Poscesit < EPoscesit->count() ? k.Poscesit : 0);
    for (int i = 0; i < 5; ++i) {
        EPosGonderici[i]->setText(*gondericiler(k, i));
        EPosAlici[i]->setText(*alicilar(k, i));
    }
    EPosnot->setText(k.Posnot);
    EPosAgirlik->setValue(k.Posagirlik);
    EPosUcret->setValue(k.Posucret);
    EPoscekno->setText(k.Poscekno);
    EPosOdemesartli->setChecked(k.Posodemesartli == 1);
    EPosAlOdeme->setValue(k.Posalodeme);
    EOdemedurum->setCurrentIndex(k.Odemedurum == kAlindi ? 1 : 0);
}

// Overwrites the page's part of Kayit with what the fields show. A value that postaEkraniDoldur
// had to replace by a default is therefore saved as that default: a Postip of 7 is shown as Havale
// and comes back as 0.
void TFBanharnew::postaKaydiDoldur() {
    BankaHareket& k = Kayit;
    k.Postip = EPostip->currentIndex();
    k.Poscesit = EPoscesit->currentIndex();
    for (int i = 0; i < 5; ++i) {
        *gondericiler(k, i) = EPosGonderici[i]->text().left(40);
        *alicilar(k, i) = EPosAlici[i]->text().left(40);
    }
    k.Posnot = EPosnot->text();
    k.Posagirlik = EPosAgirlik->value();
    k.Posucret = EPosUcret->value();
    k.Poscekno = EPoscekno->text().left(20);
    k.Posodemesartli = EPosOdemesartli->isChecked() ? 1 : 0;
    k.Posalodeme = EPosAlOdeme->value();
    // An awaited payment is stored as empty text, so any other wording the record held before is
    // not kept.
    k.Odemedurum = EOdemedurum->currentIndex() == 1 ? kAlindi : QString();
}
