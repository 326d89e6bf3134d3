/*
 * Opens another company's database beside the current one and, for Tur 1, moves cash between a box
 * here and a box there. Choosing a company in EFirma closes the previous connection, opens the new
 * one and, for Tur 1, reads its boxes. Sending first passes through GonderKontrol, then
 * KasaBakiyesiGonder where Tur is 1, and closes with 1 only if both agree. For other kinds the
 * open connection itself is the result, and it stays usable until the dialog is destroyed.
 */
#include "exchange/windows/tfdigerfirmayagonder.h"

#include "exchange/kasa_aktarimi.h"
#include "platform/db/db_error.h"
#include "platform/db/turkish_text.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/login/karsi_firma.h"
#include "shell/rights/yetki_kontrol.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
constexpr int kGonderYardim = 10001;
// A new cash movement.
constexpr int kYeniKasaHareketi = 7;
} // namespace

TFDigerfirmayagonder::TFDigerfirmayagonder(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FDigerfirmayagonder"));
    setWindowTitle(QStringLiteral("Diğer Firmaya Bilgi Gönder ..."));
    // The cash arrives in the other company saved by this session's user.
    DB_Karsifirma.setSession(&SurecOturumu);
    auto* ana = new QVBoxLayout(this);
    auto* satir = new QHBoxLayout;
    satir->addWidget(new QLabel(QStringLiteral(" Karşı Şirket "), this));
    EFirma = new QComboBox(this);
    EFirma->setObjectName(QStringLiteral("EFirma"));
    EFirma->setMinimumWidth(220);
    satir->addWidget(EFirma, 1);
    ana->addLayout(satir);

    SKasaBakiyesi = new QGroupBox(QStringLiteral("Kasa Bakiyesini Gönder"), this);
    SKasaBakiyesi->setObjectName(QStringLiteral("SKasaBakiyesi"));
    auto* sayfa = new QFormLayout(SKasaBakiyesi);
    LMevcutkasa = ormo::ui::named(new QLabel(SKasaBakiyesi), QStringLiteral("LMevcutkasa"));
    sayfa->addRow(QStringLiteral("Mevcut Kasa"), LMevcutkasa);
    // Box and amount share one container so that they appear and vanish together; GonderKontrol
    // also takes its visibility as the sign that the boxes were read.
    GKarsikasa = new QWidget(SKasaBakiyesi);
    auto* karsi = new QFormLayout(GKarsikasa);
    karsi->setContentsMargins(0, 0, 0, 0);
    EKarsikasa = ormo::ui::comboField(GKarsikasa, QStringLiteral("EKarsikasa"));
    EMiktar = ormo::ui::numberField(GKarsikasa, QStringLiteral("EMiktar"), 2);
    karsi->addRow(QStringLiteral("Karşı Kasa"), EKarsikasa);
    karsi->addRow(QStringLiteral("Miktar"), EMiktar);
    sayfa->addRow(GKarsikasa);
    GKarsikasa->hide();
    SKasaBakiyesi->hide();
    ana->addWidget(SKasaBakiyesi);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    BGonder = new QPushButton(QStringLiteral("Gönder - F9"), this);
    BGonder->setObjectName(QStringLiteral("BGonder"));
    // Keeps Enter from pressing the button; QDialog would otherwise make push buttons
    // auto-default.
    BGonder->setAutoDefault(false);
    BCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BCikis->setObjectName(QStringLiteral("BCikis"));
    BCikis->setAutoDefault(false);
    dugmeler->addWidget(BGonder);
    dugmeler->addWidget(BCikis);
    ana->addLayout(dugmeler);
    connect(BGonder, &QPushButton::clicked, this, [this] { BGonderClick(); });
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(EFirma, &QComboBox::activated, this, [this] { EFirmaChange(); });
}

TFDigerfirmayagonder::~TFDigerfirmayagonder() {
    // The query runs on DB_Karsifirma, so it is closed before its connection.
    Q_KarTemp.close();
    DB_Karsifirma.disconnect();
}

// The setup that depends on Tur and Kasaadi waits for the first show, because the opener sets them
// after construction. Later show events, such as after restoring a minimised window, must not
// reload the list and lose the choice.
void TFDigerfirmayagonder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    if (Tur == 1) {
        LMevcutkasa->setText(Kasaadi);
        SKasaBakiyesi->show();
    }
    FirmaListesiniAc(1);
    EFirma->setFocus();
}

void TFDigerfirmayagonder::FirmaListesiniAc(int Mod) {
    firmalar_.clear();
    // Without the data module, or after a failed read, the list simply stays empty.
    if (Dm) {
        try {
            ormo::db::Query K_Firma(Dm->DBK_Zodozezel);
            firmalar_ = FirmaListesiAc(K_Firma, Mod);
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), kGonderYardim);
        }
    }
    // Refilling the combo changes its current index, so its signals are held back until the method
    // returns.
    const QSignalBlocker kilit(EFirma);
    EFirma->clear();
    for (const TFirmaKaydi& f : firmalar_)
        EFirma->addItem(f.Firmakod);
    // Adding to an empty combo selects the first entry by itself; this undoes it, so no company
    // looks chosen while none is open.
    EFirma->setCurrentIndex(-1);
    DB_Karsifirma.disconnect();
    GKarsikasa->hide();
}

bool TFDigerfirmayagonder::ayniSirket() const {
    // Spaces at the ends and letter case do not count: " abc " and "ABC" are the same company.
    return ormo::db::trUpper(EFirma->currentText().trimmed()) ==
           ormo::db::trUpper(SirketKodu.trimmed());
}

void TFDigerfirmayagonder::EFirmaChange() {
    Q_KarTemp.close();
    DB_Karsifirma.disconnect();
    GKarsikasa->hide();
    // An entry not found in the list leaves the dialog with no company open, as the old connection
    // is already closed.
    const TFirmaKaydi* firma = FirmaBul(firmalar_, EFirma->currentText());
    if (!firma)
        return;
    // Checked before connecting, so the current company is never opened as its own counterpart.
    // The entry stays selected, which is why GonderKontrol checks again.
    if (ayniSirket()) {
        HataMesaj(QStringLiteral("Bu işlemi aynı şirket içinde yapamazsınız !.."), kGonderYardim);
        return;
    }
    // For other kinds an open connection is enough and nothing more is shown.
    if (KarsiFirmaAc(DB_Karsifirma, *firma, Kullanici) && Tur == 1)
        karsiKasalariGetir();
}

void TFDigerfirmayagonder::karsiKasalariGetir() {
    // karsiKasalar_ and the combo are parallel: entry i holds the Sirano of row i, so they are
    // filled and cleared together. If the rows read are 4 "K2" and 9 "K1", choosing the second row
    // sends to box 9.
    karsiKasalar_.clear();
    EKarsikasa->clear();
    try {
        ormo::db::Query q(DB_Karsifirma,
                          QStringLiteral("SELECT Sirano, Kasakod FROM Kasa ORDER BY Kasaadi"));
        for (q.open(); !q.eof(); q.next()) {
            karsiKasalar_.push_back(q.asInt(QStringLiteral("Sirano")));
            EKarsikasa->addItem(q.asText(QStringLiteral("Kasakod")));
        }
    } catch (const ormo::db::DbError&) {
        // An error can come halfway through the rows; a partial list is thrown away and the group
        // stays hidden.
        karsiKasalar_.clear();
        EKarsikasa->clear();
        HataMesaj(QStringLiteral("Kasalar Açılamadı !.."), kGonderYardim);
        return;
    }
    // The user has to pick the box; otherwise the first one would be preselected.
    EKarsikasa->setCurrentIndex(-1);
    GKarsikasa->show();
}

bool TFDigerfirmayagonder::GonderKontrol() {
    if (EFirma->currentIndex() < 0 || EFirma->currentText().trimmed().isEmpty()) {
        UyariMesaj(QStringLiteral("Karşı Firmayı Seçmelisiniz !.."), kGonderYardim);
        return false;
    }
    if (ayniSirket()) {
        HataMesaj(QStringLiteral("Bu İşlemi Aynı Şirket İçinde Yapamazsınız !.."), kGonderYardim);
        return false;
    }
    if (Tur == 1) {
        const int i = EKarsikasa->currentIndex();
        // A hidden group means no boxes were read, and a Sirano of 0 counts as no choice. The
        // range check keeps the index valid for the lookup after it and for KasaBakiyesiGonder.
        if (!GKarsikasa->isVisible() || i < 0 || i >= static_cast<int>(karsiKasalar_.size()) ||
            karsiKasalar_[i] == 0) {
            UyariMesaj(QStringLiteral("Karşı Kasayı Seçmelisiniz !.."), kGonderYardim);
            return false;
        }
        if (EMiktar->value() == 0) {
            UyariMesaj(QStringLiteral("Miktarı Girmelisiniz !.."), kGonderYardim);
            return false;
        }
        // The outgoing movement is a new movement of the current box, today.
        ormo::db::Query izin(Dm->DBK_Ormodb);
        // The checks run in this order and stop at the first refusal: the right to the operation,
        // the right to this box, then the date.
        if (!YetkiKontrol(QStringLiteral("Kasa"), kYeniKasaHareketi, true, Dm->K_Users) ||
            !KasaYetkiKontrol(izin, Kasasira, Kullanici, true) ||
            !TarihAraligiKontrol(true, QDate::currentDate()))
            return false;
    }
    // A company whose database did not open (or refused the user) has nothing to read.
    if (!DB_Karsifirma.connected()) {
        HataMesaj(QStringLiteral("Seçtiğiniz Firma Açılamadı !.."), kGonderYardim);
        return false;
    }
    return true;
}

// Call it only after GonderKontrol returned true: the selected row is used as an index here
// without another check.
bool TFDigerfirmayagonder::KasaBakiyesiGonder() {
    KasaAktarimi a;
    a.SirketKodu = SirketKodu;
    a.Kasasira = Kasasira;
    a.Kasakod = Kasakod;
    a.Kasaadi = Kasaadi;
    a.KarsiSirketKodu = EFirma->currentText();
    a.KarsiKasasira = karsiKasalar_[EKarsikasa->currentIndex()];
    a.KarsiKasakod = EKarsikasa->currentText();
    a.Miktar = EMiktar->value();
    a.Kullanici = Kullanici;
    // Taken once, so the whole transfer carries a single moment.
    a.Zaman = QDateTime::currentDateTime();
    QString anahtar, hata;
    KasaAktarimServisi servis;
    switch (servis.Gonder(Dm->DBK_Ormodb, DB_Karsifirma, a, anahtar, hata)) {
    case KasaAktarimSonucu::Gonderildi:
        return true;
    case KasaAktarimSonucu::GelenYazilamadi:
        HataMesaj(hata, kGonderYardim);
        return false;
    case KasaAktarimSonucu::GidenYazilamadi:
        HataMesaj(hata, kGonderYardim);
        return false;
    // Here the error text goes to the log, while the user gets a message built from the transfer
    // and its key.
    case KasaAktarimSonucu::GeriAlinamadi:
        qWarning().noquote() << hata;
        HataMesaj(KasaAktarimiYarimKaldiMesaji(a, anahtar), kGonderYardim);
        return false;
    }
    return false;
}

void TFDigerfirmayagonder::BGonderClick() {
    if (!GonderKontrol())
        return;
    if (Tur == 1 && !KasaBakiyesiGonder())
        return;
    // Openers test for this 1. A refused or failed send returns earlier and leaves the dialog
    // open, with the choices kept for another try.
    done(1);
}

void TFDigerfirmayagonder::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F5:
        // Mode 0 also lists the companies left out at opening. The reload clears the choice and
        // closes the other company, so it must be picked again.
        FirmaListesiniAc(0);
        return;
    case Qt::Key_F9:
        if (BGonder->isVisible())
            BGonderClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is swallowed so that it cannot trigger a button; other keys, such as Escape, keep
        // their usual dialog behaviour.
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
