/*
 * Lets the user pick another company and keeps its database open for the opener. Picking one in
 * the box connects DB_Karsifirma at once through KarsiFirmaAc; the send button and F9 then check
 * the choice and that the connection is open, and close with 1. The connection outlives the
 * closing of the dialog and ends in the destructor, or earlier when the choice changes or the list
 * is reloaded.
 */
#include "shell/login/windows/tfdigerfirmayagonder.h"

#include "platform/db/db_error.h"
#include "platform/db/turkish_text.h"
#include "platform/messages/messages.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/login/karsi_firma.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kYardim = 10001;
}

TFDigerfirmayagonder::TFDigerfirmayagonder(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FDigerfirmayagonder"));
    setWindowTitle(QStringLiteral("Diğer Firmaya Bilgi Gönder ..."));
    auto* ana = new QVBoxLayout(this);
    auto* satir = new QHBoxLayout;
    satir->addWidget(new QLabel(QStringLiteral(" Karşı Şirket "), this));
    EFirma = new QComboBox(this);
    EFirma->setObjectName(QStringLiteral("EFirma"));
    EFirma->setMinimumWidth(220);
    satir->addWidget(EFirma, 1);
    ana->addLayout(satir);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    BGonder = new QPushButton(QStringLiteral("Gönder - F9"), this);
    BGonder->setObjectName(QStringLiteral("BGonder"));
    // Keeps Enter from pressing the button by way of the dialog's default handling; keyPressEvent
    // swallows the key as well.
    BGonder->setAutoDefault(false);
    BCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BCikis->setObjectName(QStringLiteral("BCikis"));
    BCikis->setAutoDefault(false);
    dugmeler->addWidget(BGonder);
    dugmeler->addWidget(BCikis);
    ana->addLayout(dugmeler);
    connect(BGonder, &QPushButton::clicked, this, [this] { BGonderClick(); });
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    // activated is sent for a choice by the user and not for setCurrentIndex, so filling the list
    // does not open a company.
    connect(EFirma, &QComboBox::activated, this, [this] { EFirmaChange(); });
}

TFDigerfirmayagonder::~TFDigerfirmayagonder() {
    // The query reads through DB_Karsifirma, so it is closed before its connection.
    Q_KarTemp.close();
    DB_Karsifirma.disconnect();
}

void TFDigerfirmayagonder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The list is loaded at the first show alone; showing the dialog again keeps the choice and
    // the open company.
    if (gosterildi_)
        return;
    gosterildi_ = true;
    FirmaListesiniAc(1);
    EFirma->setFocus();
}

void TFDigerfirmayagonder::FirmaListesiniAc(int Mod) {
    // Emptied before the read, so a failed read leaves an empty box rather than entries that no
    // longer match firmalar_.
    firmalar_.clear();
    if (Dm) {
        try {
            ormo::db::Query K_Firma(Dm->DBK_Zodozezel);
            firmalar_ = FirmaListesiAc(K_Firma, Mod);
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), kYardim);
        }
    }
    const QSignalBlocker kilit(EFirma);
    EFirma->clear();
    for (const TFirmaKaydi& f : firmalar_)
        EFirma->addItem(f.Firmakod);
    EFirma->setCurrentIndex(-1);
    // The refill removes the selection, so the company opened for it must not stay connected.
    DB_Karsifirma.disconnect();
}

bool TFDigerfirmayagonder::ayniSirket() const {
    // Compared without outer spaces and in Turkish upper case, so codes that differ only in letter
    // case count as the same company.
    return ormo::db::trUpper(EFirma->currentText().trimmed()) ==
           ormo::db::trUpper(SirketKodu.trimmed());
}

void TFDigerfirmayagonder::EFirmaChange() {
    // The previous company is left before the new choice is judged. A refused choice therefore
    // leaves nothing connected, which GonderKontrol relies on.
    Q_KarTemp.close();
    DB_Karsifirma.disconnect();
    const TFirmaKaydi* firma = FirmaBul(firmalar_, EFirma->currentText());
    if (!firma)
        return;
    if (ayniSirket()) {
        HataMesaj(QStringLiteral("Bu işlemi aynı şirket içinde yapamazsınız !.."), kYardim);
        return;
    }
    // The result is not needed: a failure has shown its message and left the connection closed,
    // and GonderKontrol asks connected().
    KarsiFirmaAc(DB_Karsifirma, *firma, Kullanici);
}

bool TFDigerfirmayagonder::GonderKontrol() {
    if (EFirma->currentIndex() < 0 || EFirma->currentText().trimmed().isEmpty()) {
        UyariMesaj(QStringLiteral("Karşı Firmayı Seçmelisiniz !.."), kYardim);
        return false;
    }
    if (ayniSirket()) {
        HataMesaj(QStringLiteral("Bu İşlemi Aynı Şirket İçinde Yapamazsınız !.."), kYardim);
        return false;
    }
    // A company whose database did not open (or refused the user) has nothing to read.
    if (!DB_Karsifirma.connected()) {
        HataMesaj(QStringLiteral("Seçtiğiniz Firma Açılamadı !.."), kYardim);
        return false;
    }
    return true;
}

void TFDigerfirmayagonder::BGonderClick() {
    if (!GonderKontrol())
        return;
    done(1);
}

void TFDigerfirmayagonder::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F5:
        // Mode 0 brings in the companies that the first load, with mode 1, leaves out.
        FirmaListesiniAc(0);
        return;
    case Qt::Key_F9:
        if (BGonder->isVisible())
            BGonderClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
