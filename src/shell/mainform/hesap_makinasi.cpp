/*
 * Keeps a pocket calculator's state from key to key. Tus builds the typed number as text in
 * giris_; an operator folds that text into birikim_ with the operator still pending, then becomes
 * the pending one itself. So 2 + 3 * 4 = gives 20: the '*' first completes 5, and '=' multiplies
 * it by 4. After an error the other keys are ignored until C resets everything.
 */
#include "shell/mainform/hesap_makinasi.h"

#include <cmath>

namespace {
QString sayiMetni(double v) {
    return QString::number(v, 'g', 12).replace(u'.', u',');
}
double sayi(const QString& metin) {
    return QString(metin).replace(u',', u'.').toDouble();
}
} // namespace

void THesapMakinasi::Tus(QChar tus) {
    if (tus == u'C') {
        *this = THesapMakinasi();
        return;
    }
    if (hata_)
        return;
    if (tus.isDigit() || tus == u',') {
        if (yeniSayi_) {
            giris_ = QStringLiteral("0");
            yeniSayi_ = false;
        }
        if (tus == u',') {
            if (!giris_.contains(u','))
                giris_ += u',';
        } else if (giris_ == QStringLiteral("0")) {
            // The lone 0 is replaced, so 0 then 7 reads "7"; "0," no longer equals "0" and grows
            // to "0,7".
            giris_ = tus;
        } else if (giris_.size() < 15) {
            giris_ += tus;
        }
        return;
    }
    if (tus != u'+' && tus != u'-' && tus != u'*' && tus != u'/' && tus != u'=')
        return;
    // A second operator in a row only replaces the first.
    if (!yeniSayi_ || bekleyen_.isNull())
        hesapla();
    bekleyen_ = tus == u'=' ? QChar() : tus;
    yeniSayi_ = true;
}

void THesapMakinasi::hesapla() {
    const double x = sayi(giris_);
    if (bekleyen_.isNull()) {
        birikim_ = x;
    } else if (bekleyen_ == u'+') {
        birikim_ += x;
    } else if (bekleyen_ == u'-') {
        birikim_ -= x;
    } else if (bekleyen_ == u'*') {
        birikim_ *= x;
    } else if (x == 0) {
        hata_ = true;
        return;
    } else {
        birikim_ /= x;
    }
    if (!std::isfinite(birikim_)) {
        hata_ = true;
        return;
    }
    // The display is rounded to 12 significant digits, and an operator keyed after '=' starts from
    // this text.
    giris_ = sayiMetni(birikim_);
}

QString THesapMakinasi::Gosterge() const {
    return hata_ ? QStringLiteral("Hata") : giris_;
}
