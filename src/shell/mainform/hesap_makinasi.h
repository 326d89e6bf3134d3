#pragma once

#include <QString>

// A pocket calculator: operations run in the order they are keyed, as on a desk calculator.
// Keys: digits, ',' (decimal comma), '+', '-', '*', '/', '=' and 'C' (clear).
class THesapMakinasi {
public:
    void Tus(QChar tus);
    // The display in Turkish form, with decimal comma.
    QString Gosterge() const;

private:
    void hesapla();

    QString giris_ = QStringLiteral("0");
    double birikim_ = 0;
    QChar bekleyen_;
    bool yeniSayi_ = true;
    bool hata_ = false;
};
