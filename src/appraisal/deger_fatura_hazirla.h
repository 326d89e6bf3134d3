#pragma once

#include <QDateTime>
#include <QString>

namespace ormo::db {
class Connection;
}
struct FaturaBilgi;
struct FaturaKayit;

// The invoice of a customer's chosen appraisal files (the rows of Degerfatsectmp with Durum 1):
// its lines prepared in the work table Degerfattmp in one of three layouts, handed to the
// invoice window's work table Dfatsatir against the description stock card, and saved together
// with the link of the files to the invoice.

// The line layouts of " Fatura Tipi ".
enum class DegerFaturaDuzeni {
    TekSatir = 0,        // "Tek satır hizmet bedeli"
    DosyaNoSehir = 1,    // "2 Satır Dosya No ve Şehir"
    MaktuTapuHarcli = 2, // "Maktuen Tapu Harçlı"
};

// The settings the preparation reads: the deed fee per file (Params2.Degtapuharci), the VAT
// rate of appraisal invoices (Params2.Degkdvoran) and the description card (Params.Degacikstok).
struct DegerFaturaAyarlari {
    double Tapuharci = 0;
    double Kdvorani = 20;
    int Acikstok = 0;
};
DegerFaturaAyarlari DegerFaturaAyarlariOku(ormo::db::Connection& c);

// Empties Degerfattmp and writes the lines of the layout for the chosen files in the order of
// their keys; SecilenToplam is the chosen fee total. Line texts take the files' own report
// numbers and places and are cut to the 50 characters of a line.
void FaturaSatirlariHazirla(ormo::db::Connection& c, DegerFaturaDuzeni Duzen, double SecilenToplam,
                            double Tapuharci);

// A line as changed in the grid.
void DegerFaturaSatiriYaz(ormo::db::Connection& c, int Sirano, const QString& Aciklama,
                          double Miktar, double Fiyat);

// "Ara Toplam", "Kdv" and "Genel Toplam", not rounded.
struct DegerFaturaToplami {
    double AraToplam = 0;
    double Kdv = 0;
    double GenelToplam = 0;
};
// Sets Tutar = Miktar × Fiyat on every line of Degerfattmp and returns the totals at the rate.
DegerFaturaToplami FaturaSatirlariHesapla(ormo::db::Connection& c, double Kdvorani);

// The description card the lines are written against; Stsirano 0 when the setting names none
// or a card that no longer exists.
struct DegerAciklamaKarti {
    int Stsirano = 0;
    QString Stokkod;
    QString Stokadi;
};
DegerAciklamaKarti DegerAciklamaKartiOku(ormo::db::Connection& c, int Acikstok);

// The document number an appraisal invoice is offered: the next number of type 6 (at most the
// 10 characters of the header's number); when an invoice of another type has that number
// already, the next number after the highest one with the same prefix among all invoices, so
// the save does not refuse it.
QString DegerFaturaBelgeNoVer(ormo::db::Connection& c);

// The header of an appraisal invoice (type 6, Degistir 4) of customer Crsirano over a cleared
// record; the invoice id is taken by the save.
void DegerFaturaBasligiDoldur(FaturaBilgi& Fatura, int Crsirano, const DegerFaturaToplami& Toplam,
                              double Kdvorani, const QString& Belgeno, const QDateTime& Simdi);

// Empties the invoice window's line work tables and writes one Dfatsatir line per line of
// Degerfattmp against the card; lines without a quantity carry no price and no VAT.
void DegerFaturaSatirlariniAktar(ormo::db::Connection& c, const DegerAciklamaKarti& Kart,
                                 double Kdvorani);

// Saves the invoice through the invoice save, without an account-closing row, and bills every
// chosen file with it, in one transaction. A chosen file that another user billed (or deleted)
// meanwhile refuses the whole save with a warning: false, nothing written. When another user holds
// the database past the wait, the user is told and the save starts again.
bool DegerFaturaKaydet(ormo::db::Connection& c, FaturaBilgi& Fatura, const FaturaKayit& Kayit);
QString DegerDosyaFaturaliMesaji();
