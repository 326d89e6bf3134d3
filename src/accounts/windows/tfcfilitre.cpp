/*
 * Builds the account filter dialog and carries a CariFiltre through it. CariFiltreDuzenle makes a
 * new dialog for each call, fills it from the record, runs it modally and writes back only on
 * result 1. The record is the only state that outlives the dialog.
 */
#include "accounts/windows/tfcfilitre.h"

#include "accounts/carikart_record.h"
#include "platform/ui/filter_groups.h"
#include "shell/ui/shell_hooks.h"

#include "platform/ui/fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Position of "Hepsi" in ECarihesdur. The position itself is stored in Filtre.Aktif, so the order
// of the items there is part of the record's meaning.
constexpr int kHepsi = 2;

// The boxes stand in the dialog in the order of these calls; ust owns them.
QGroupBox* cerceve(QWidget* ust, const QString& baslik, QVBoxLayout* yerlesim) {
    auto* g = new QGroupBox(baslik, ust);
    yerlesim->addWidget(g);
    return g;
}

// The layout makes w a child of the box, so hiding the box hides its field too; CariFiltreDuzenle
// does this with GKelime.
void tekAlan(QGroupBox* g, QWidget* w) {
    auto* l = new QHBoxLayout(g);
    l->addWidget(w);
}

} // namespace

TFCFilitre::TFCFilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCFilitre"));
    setWindowTitle(QStringLiteral("Cari Filitre"));
    auto* y = new QVBoxLayout(body());
    QWidget* b = body();
    EUnvicinde = ormo::ui::textField(b, QStringLiteral("EUnvicinde"));
    tekAlan(cerceve(b, QStringLiteral(" Ünvan İçinde "), y), EUnvicinde);
    ormo::ui::addTextRange(y, QStringLiteral(" Cari Kod "), QStringLiteral("EKodbas"), EKodbas,
                           QStringLiteral("EKodbit"), EKodbit);
    ormo::ui::addTextRange(y, QStringLiteral(" Ünvan "), QStringLiteral("EUnvanbas"), EUnvanbas,
                           QStringLiteral("EUnvanBit"), EUnvanBit);
    ESehir = ormo::ui::textField(b, QStringLiteral("ESehir"));
    tekAlan(cerceve(b, QStringLiteral(" Şehir "), y), ESehir);
    ECarihesdur = new QComboBox(b);
    ECarihesdur->setObjectName(QStringLiteral("ECarihesdur"));
    ECarihesdur->addItems(
        {QStringLiteral("Aktif"), QStringLiteral("Pasif"), QStringLiteral("Hepsi")});
    ECarihesdur->setCurrentIndex(kHepsi);
    tekAlan(cerceve(b, QStringLiteral(" Cari Hesap Durumu "), y), ECarihesdur);
    EKelime = ormo::ui::textField(b, QStringLiteral("EKelime"));
    GKelime = cerceve(b, QStringLiteral(" Kelime Ara"), y);
    tekAlan(GKelime, EKelime);
    setFirstField(EUnvicinde);
    setArrowKeysMoveFocus(true);

    BTemizle->setText(QStringLiteral("Temizle - F4"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
}

// As clearing closes with 1, these values are stored at once: empty ranges and city, and Aktif 2.
void TFCFilitre::clearFields() {
    for (QLineEdit* e : {EUnvicinde, EKodbas, EKodbit, EUnvanbas, EUnvanBit, ESehir, EKelime})
        e->clear();
    ECarihesdur->setCurrentIndex(kHepsi);
}

int CariFiltreDuzenle(QWidget* parent, CariFiltre& Filtre, bool KartListesi) {
    TFCFilitre d(parent);
    d.EKodbas->setText(Filtre.Kod1);
    d.EKodbit->setText(Filtre.Kod2);
    d.EUnvanbas->setText(Filtre.Unvan1);
    d.EUnvanBit->setText(Filtre.Unvan2);
    d.ESehir->setText(Filtre.Sehir);
    if (KartListesi)
        d.EKelime->setText(Filtre.Serbest);
    else
        d.GKelime->hide();
    // Closing only hides the dialog, which lives on the stack, so its fields can still be read
    // below.
    const int sonuc = d.exec();
    if (sonuc == 1) {
        // Longer input is cut, not refused: a code of 25 characters keeps its first 20. UnvanDesen
        // and Aktif were not loaded above, so each acceptance replaces them with what was entered
        // this time. Serbest stays untouched for the picker.
        Filtre.Kod1 = d.EKodbas->text().left(20);
        Filtre.Kod2 = d.EKodbit->text().left(20);
        Filtre.Unvan1 = d.EUnvanbas->text().left(40);
        Filtre.Unvan2 = d.EUnvanBit->text().left(40);
        Filtre.UnvanDesen = d.EUnvicinde->text().left(40);
        Filtre.Sehir = d.ESehir->text().left(20);
        Filtre.Aktif = d.ECarihesdur->currentIndex();
        if (KartListesi)
            Filtre.Serbest = d.EKelime->text().left(20);
    }
    return sonuc;
}
