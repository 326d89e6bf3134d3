#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QWidget;

// "Diğer Programlardan  Bilgi Alış ...": how to prepare the exports of Vega (page 1) and Eta
// (page 2).
class TFDigprogramyardim : public QDialog {
    Q_OBJECT
public:
    explicit TFDigprogramyardim(QWidget* parent);

    int YardimSayfasi = 1;
    QTabWidget* Sayfalar;
    QWidget* SVega;
    QWidget* SEta;
    QPushButton* BCikis;

protected:
    void showEvent(QShowEvent* e) override;
};

// The help window on its page 1 (Vega) or 2 (Eta), shown modally.
void DigerProgramYardimiGoster(QWidget* parent, int Sayfa);
