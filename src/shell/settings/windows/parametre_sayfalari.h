#pragma once

#include <span>

// What the parameters window shows: its pages in order, and per page the settings fields with
// their captions and kinds of control. Fields this product hides are not listed; the window
// keeps their stored values and writes them back.

enum class ParametreTuru {
    Secim, // an option group: the stored value is the item's index
    Sayi,  // a numeric edit with Ondalik decimals
    Metin, // a text edit of at most Uzunluk characters
    Dizin, // a folder, typed or chosen with the folder dialog
    Renk,  // a colour box
    Kasa,  // a cash box by name (Kasa.Sirano), 0 none
    Depo,  // a warehouse by name (Depolar.Sirano), 0 none
    Stok,  // a stock card by code through the stock picker (Stsirano), 0 none
    Hesap, // a ledger account code, typed or chosen with the account picker
    Cari,  // a current account through the account picker (Crsirano), 0 none
};

struct ParametreAlani {
    bool Params2;       // in Params2, else in Params
    const char* Alan;   // column, also the control's object name
    const char* Baslik; // UTF-8
    ParametreTuru Tur;
    const char* Secenekler = ""; // UTF-8, items separated by "|"
    int Ondalik = 0;             // Sayi
    int Uzunluk = 0;             // Metin: 0 free
};

struct ParametreSayfasi {
    const char* Ad;     // object name of the page
    const char* Baslik; // UTF-8
    std::span<const ParametreAlani> Alanlar;
};

std::span<const ParametreSayfasi> ParametreSayfalari();
