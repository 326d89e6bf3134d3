#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// One account-closing row as the closing confirmation carries it.
struct KapamaSatiri {
    int Sirano = 0;
    int Tip = 0;
    QString Tipprompt;
    int Belgesira = 0;
};

// A closing between a row to be closed (Calisma 2) and a closing row (Calisma 1), or the taking
// back of one: the amounts entered for each side; the smaller of them is what moves.
struct HesapKapama {
    KapamaSatiri Kapanan;
    KapamaSatiri Kapatan;
    double KapananMiktar = 0;
    double KapatanMiktar = 0;
};

// A remainder counts as open when, at 2 decimals, it is above 0.50: what is left below that is
// closed.
bool KapamaKalaniAcik(double Kalan);
// Two amounts compared at 2 decimals.
bool KapamaTutarlariEsit(double a, double b);

// "Kapanan Miktar En Fazla 1.234,5 Olabilir !.." and its twin for the closing side.
QString KapamaSiniriMesaji(bool KapananTaraf, double Sinir);

// Closes the smaller amount between the two rows: Kapanan of the row to be closed, Kapatan of
// the closing row, and the closed amounts of the invoices, returned cheques and notes behind
// them rise by it. One transaction; the amount is checked again inside it against the stored
// rows, so that two users together cannot close more than a row holds. False, after the
// warning, when the amount is 0 or below or more than a row still holds; nothing is written.
bool KapamaUygula(ormo::db::Connection& Baglanti, const HesapKapama& Kapama);
// The same amounts lowered again, checked against what the rows have closed.
bool KapamaGeriAl(ormo::db::Connection& Baglanti, const HesapKapama& Kapama);

// Kapanmis of the invoice: "K" when its closed amount reaches its total, else empty.
void FaturaKapanmisGuncelle(ormo::db::Connection& Baglanti, int Fatura);

// What the account still owes by its closing rows: the remainders to be closed less the
// remainders of the closing side.
double KapamaBakiyesi(ormo::db::Connection& Baglanti, int Crsirano);
// The first open row of one side in due-date order, 0 when the side has none.
int IlkAcikKapamaSatiri(ormo::db::Connection& Baglanti, int Crsirano, int Calisma);
// The select of one side's rows with their remainder as Kalan, bound :Crsirano; the grids
// order it by Islemtarih, Sirano.
QString KapamaSatirlariSql(int Calisma);
