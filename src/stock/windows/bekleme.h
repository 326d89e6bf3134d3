#pragma once

#include <QString>

// The shared wait window while a stock operation runs: shown with a text (and, when asked, its
// progress bar), hidden again when this goes out of scope. Nothing when there is none.
class StokBekleme {
public:
    StokBekleme(const QString& Metin, bool Ilerlemeli);
    ~StokBekleme();
    StokBekleme(const StokBekleme&) = delete;
    StokBekleme& operator=(const StokBekleme&) = delete;

    void Metin(const QString& Metin);
    void Sonuc(const QString& Metin); // the result line under the text
    void Ilerleme(int Sira, int Toplam);
};
