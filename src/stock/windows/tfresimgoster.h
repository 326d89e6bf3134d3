#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

// "Resim Göster ...": one picture file at its size or fitted to the window. A file that cannot
// be loaded is told and shows an empty picture.
class TFResimgoster : public QDialog {
    Q_OBJECT
public:
    explicit TFResimgoster(QWidget* parent = nullptr);
    ~TFResimgoster() override;

    QString Dosya;
    QLabel* LDosya;
    QLabel* Resim;
    QScrollArea* Alan;
    QCheckBox* CbSigdir;
    QPushButton* BTamam;

protected:
    void showEvent(QShowEvent* event) override;
};

void ResimGoster(QWidget* parent, const QString& Dosya);
