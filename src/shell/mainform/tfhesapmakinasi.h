#pragma once

#include "shell/mainform/hesap_makinasi.h"

#include <QDialog>

class QLineEdit;

// "Hesap Makinası" of the main window: buttons and the keyboard drive one calculator.
class TFHesapmakinasi : public QDialog {
    Q_OBJECT

public:
    explicit TFHesapmakinasi(QWidget* parent = nullptr);

    QLineEdit* EGosterge = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tus(QChar t);

    THesapMakinasi makina_;
};
