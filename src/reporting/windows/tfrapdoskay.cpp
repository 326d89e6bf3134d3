/*
 * Asks for the name and description of a report layout and closes with result 1 when they are
 * acceptable; storing them is left to the caller. KayitModu 1 is for a new layout, 2 for changing
 * the description of an existing one, and it must be set with RaporTipi before the dialog is
 * shown. FRapdoskay points to the dialog last built or shown, until that one is destroyed.
 */
#include "reporting/windows/tfrapdoskay.h"

#include "reporting/rapor_katalogu.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFRapdoskay* FRapdoskay = nullptr;

TFRapdoskay::TFRapdoskay(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FRapdoskay"));
    setWindowTitle(QStringLiteral("Rapor Dosyası Kaydet"));
    Dosyaadi = new QLineEdit(this);
    Dosyaadi->setObjectName(QStringLiteral("Dosyaadi"));
    Dosyaadi->setMaxLength(50);
    Rapaciklama = new QLineEdit(this);
    Rapaciklama->setObjectName(QStringLiteral("Rapaciklama"));
    Rapaciklama->setMaxLength(100);
    BKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    BKaydet->setObjectName(QStringLiteral("BKaydet"));
    BKaydet->setAutoDefault(false);
    BCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BCikis->setObjectName(QStringLiteral("BCikis"));
    BCikis->setAutoDefault(false);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rapor Dosya Adı"), Dosyaadi);
    form->addRow(QStringLiteral("Açıklama"), Rapaciklama);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BKaydet);
    buttons->addWidget(BCikis);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    resize(420, 120);
    connect(BKaydet, &QPushButton::clicked, this, &TFRapdoskay::BKaydetClick);
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    FRapdoskay = this;
}

// Clears the pointer only if it is this dialog's own, so destroying an older one does not lose a
// newer one.
TFRapdoskay::~TFRapdoskay() {
    if (FRapdoskay == this)
        FRapdoskay = nullptr;
}

// A new layout starts with empty fields at each show, while in mode 2 the texts set by the caller
// stay. The focus goes to the field to be typed first, which in mode 2 is the description.
void TFRapdoskay::showEvent(QShowEvent* event) {
    FRapdoskay = this;
    if (KayitModu == 1) {
        Dosyaadi->clear();
        Rapaciklama->clear();
    }
    Dosyaadi->setReadOnly(KayitModu == 2);
    (KayitModu == 2 ? Rapaciklama : Dosyaadi)->setFocus();
    QDialog::showEvent(event);
}

void TFRapdoskay::BKaydetClick() {
    if (Dosyaadi->text().isEmpty()) {
        UyariMesaj(QStringLiteral("Rapor Adını Girmelisiniz !.."), 10001);
        return;
    }
    if (Rapaciklama->text().isEmpty()) {
        UyariMesaj(QStringLiteral("Rapor Açıklamasını Girmelisiniz !.."), 10001);
        return;
    }
    // In mode 2 the name cannot be edited, and the search below would find the layout itself and
    // refuse it.
    if (KayitModu == 1) {
        // The name becomes a file in "Raporlar": it may not lead anywhere else.
        if (!RaporAdiGecerli(Dosyaadi->text())) {
            UyariMesaj(QStringLiteral("Rapor Adı Klasör Ayracı, \"..\" ya da : * ? \" < > | "
                                      "İçeremez !.."),
                       10001);
            return;
        }
        // Read afresh at each attempt, and only for this RaporTipi, so the same name under another
        // kind is not reported here.
        for (const RaporKaydi& k : RaporlariOku(Dm->DBK_Zodozezel, RaporTipi))
            if (k.Raporadi == Dosyaadi->text()) {
                UyariMesaj(QStringLiteral("Bu İsimde Bir Rapor Mevcut !.."), 10001);
                return;
            }
    }
    done(1);
}
