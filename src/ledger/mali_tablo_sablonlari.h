#pragma once

#include <QString>
#include <vector>

// The built-in statements "Otomatik Tanımla" writes into an empty definition: the uniform
// balance sheet (type 1), the summary (3) and the detailed income statement (4).

struct SablonAyrintisi {
    int Ayrtip; // 1 account (first three characters), 2 group (code prefix), 3 row
    QString Kod;
    bool Cikar; // Hesaplama 2: subtracted
    QString Aciklama;
};

struct SablonSatiri {
    QString Kod;
    QString Aciklama;
    int Sattip; // 2 the indented account rows of the detailed income statement
    std::vector<SablonAyrintisi> Ayrintilar;
};

// The rows of a type in their order; empty for a type without a template.
std::vector<SablonSatiri> MaliTabloSablonu(int Tablotip);
