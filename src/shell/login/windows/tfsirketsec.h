#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/login/firma_listesi.h"
#include "shell/login/giris_denetimi.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The login dialog: user, password and company, checked in order when confirmed. Serves the
// first login of a run and every user switch. Its result is 1 when confirmed, -1 when left.
class TFSirketSec : public QDialog {
    Q_OBJECT

public:
    // The session's company and user, both empty at the first login of a run (then the last
    // ones of the ini file are offered).
    TFSirketSec(const QString& SirketKoduVerilen, const QString& KullaniciVerilen,
                QWidget* parent = nullptr);
    ~TFSirketSec() override;

    QLineEdit* EUser = nullptr;
    QLineEdit* Epass = nullptr;
    QComboBox* EFirma = nullptr;
    QPushButton* BKaydet = nullptr;
    QPushButton* BCikis = nullptr;
    QPushButton* BLisans = nullptr;
    QLabel* Ltemdizin = nullptr; // hidden: the chosen temporary database
    QGroupBox* GrLisan = nullptr;
    QPlainTextEdit* MLisans = nullptr;

    // The chosen company file (kind 3: the database name); set when confirmed.
    QString SirketDosyasi;
    // Everything the confirmed login chose, for the company opening.
    const TGirisBilgileri& GirisBilgileri() const { return giris_; }

    void BKaydetClick();
    void BCikisClick();
    void BLisansClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void FormShow();
    void FormActivate();
    void FormDestroy();
    // Enter moves to the next field, Esc leaves, F5 lists every company, F9 confirms.
    void TusBasildi(QObject* Alan, int Tus);
    void firmaKutusunuDoldur(int Mod);
    bool alanMi(QObject* o) const;
    void sonrakiAlan(QObject* o);

    ormo::db::Connection DB_Genel{QStringLiteral("DB_Genel")};
    ormo::db::Query K_Users{DB_Genel};
    ormo::db::Query K_Firma{DB_Genel};
    ormo::db::Connection DBSirket{QStringLiteral("DBSirket")};
    std::vector<TFirmaKaydi> firmalar_;
    QString sirketKodu_;
    QString kullanici_;
    TGirisBilgileri giris_;
    bool gosterildi_ = false;
    bool denetleniyor_ = false;
};
