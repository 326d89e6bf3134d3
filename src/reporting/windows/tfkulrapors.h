#pragma once

#include "reporting/rapor_katalogu.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QPushButton;
class QTableWidget;

// "Kullanıcı Raporları (Basım İçin Bir Rapor Seçin)": the layouts of one kind, with new, change
// of description and delete; with SecGoster a layout is chosen for printing (result 2).
class TFkulrapors : public QDialog {
    Q_OBJECT
public:
    explicit TFkulrapors(QWidget* parent = nullptr);

    int RaporTipi = 0;
    bool SecGoster = false;
    QString SecilenRapor;

    QGroupBox* GroupBox1;
    QTableWidget* Dbrapors;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCik;
    QPushButton* BSec;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Yenile();
    const RaporKaydi* Secili() const;
    void BYeniClick();
    void BDuzeltClick();
    void BSilClick();
    void Sec();

    std::vector<RaporKaydi> rows_;
};
