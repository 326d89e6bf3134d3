#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Logo Resim Değiş ...": chooses the picture file the main window shows as the company logo.
// Result 1 after "Kaydet" or "Resmi Temizle" (the caller reloads the logo), -1 otherwise.
class TFLogoresim : public QDialog {
    Q_OBJECT

public:
    explicit TFLogoresim(QWidget* parent = nullptr);

    QLineEdit* EResimdosya = nullptr;
    QLabel* PStokresim = nullptr;
    QPushButton* BResimsec = nullptr;
    QPushButton* BKaydet = nullptr;
    QPushButton* BCikis = nullptr;
    QPushButton* BTemizle = nullptr;

    void LogoYoluOku();
    void ResimOnizle();
    void BResimsecClick();
    void BKaydetClick();
    void BTemizleClick();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void logoYoluYaz(const QString& yol);

    bool gosterildi_ = false;
};
