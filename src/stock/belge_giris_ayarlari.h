#pragma once

#include <QStringList>

// The invoice settings the invoice list window pushes into the invoice window before showing
// it (FaturaParametreOku), under their Params column names.
struct FaturaGirisAyarlari {
    int Fatmikfiy = 0;   // 1: a typed amount gives the unit price, 0: the quantity
    int Alfatasagi = 0;  // 1: after a stock on a purchase the cursor goes to the next line
    int Satfatasagi = 0; // the same on a sale
    int Fatekalan = 0;   // 1 width × length × height, 2 width × length, else no dimensions
    double Fatekbolen = 1;
    int Ekalanyuvhane = 0;
    double Ilkmiktar = 1; // quantity of a new line; 1 when the setting is 0 or less
    int Defdepo = 0;
    int Fatfiregir = 0;
    int Depokon = 0;
    int Malfazlasi = 0; // always off in this edition
    int Lottakip = 0;   // always off in this edition
    int Fatnegstuayar = 0;
    int Fiyatuyari = 0;
    int Fataynistuayar = 0;
    int Riskcekdahil = 0;
    int Fatikincimiktar = 0; // always off in this edition
    int Tekkrs = 0;
    int Risklisatis = 0;
    int Alfatfiyst = 0;
    int Satfatfiyst = 0;
    int Faturaper = 0;
    int Otvvaryok = 0;
    double OtvKgFiyati = 0;  // 0 unless Otvvaryok is 1
    int Fatbelno = 0;        // Params2.Fatbelno: document numbers from prefix counters
    QStringList FiyatAdlari; // Fiy1Adi … Fiy9Adi; the first six fill the price choice
    // Rights the opener passes.
    bool FiyatAnaliziAcilir = false;
    bool FaturaIncelenir = false;
    bool MinMaxFiyatKontrolu = false;
};
