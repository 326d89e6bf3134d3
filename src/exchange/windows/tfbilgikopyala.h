#pragma once

#include "platform/db/connection.h"
#include "shell/login/firma_listesi.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
enum class KopyaTuru;

// "Başka Bir Şirketden Bilgi Kopyala ...": the account cards, stock cards and accounts another
// company of the installation has and this one lacks, copied here. Choosing the source opens it
// and its copy buttons; each button copies once per choice.
class TFBilgikopyala : public QDialog {
    Q_OBJECT
public:
    explicit TFBilgikopyala(QWidget* parent);
    ~TFBilgikopyala() override;

    QComboBox* EEskisirket;
    QTabWidget* Sayfalar;
    QLineEdit* ECarisay;
    QPushButton* BCariaktar;
    QLineEdit* EStoksay;
    QPushButton* BStokaktar;
    QLineEdit* EHesapsay;
    QPushButton* BHesplaktar;
    QPushButton* BCik;

    void KaynakSirketAc();
    void BCariaktarClick();
    void BStokaktarClick();
    void BHesplaktarClick();

private:
    void kopyala(KopyaTuru Tur, QPushButton* Dugme, QLineEdit* Sayi);

    std::vector<TFirmaKaydi> firmalar_;
    ormo::db::Connection kaynak_{QStringLiteral("DBK_Kaynaksirket")};
};
