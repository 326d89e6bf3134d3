#pragma once

#include "stock/belge_giris_ayarlari.h"

#include <QDate>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// The checks the invoice window runs before it fills the header and closes for the save, over
// the company connection Baglanti with the temporary database attached. Each refusal is told to
// the user; database errors reach the caller.

// What the window holds when the user saves.
struct FaturaKontrolGirdisi {
    QString Carikod; // Ecarikod
    int LSirano = 0; // the account id the window holds
    QString Belgeno; // Ebelgeno
    // The number is the program's proposal: the save takes the next free one if it is taken.
    bool BelgenoOnerildi = false;
    QDate Tarih;       // ETarih
    QString Psirano;   // the staff id, blank or "0" for none
    int Depo = 0;      // the chosen warehouse, 0 none
    int KayitTipi = 1; // 1 new, 2 edit
    int Fcalistipi = 0;
    double Ftutar = 0;
    // The invoice's total and account as last read from the database (an edit).
    double OkunanFtutar = 0;
    int OkunanCrsirano = 0;
    FaturaGirisAyarlari Ayarlar;
    int VeritabTipi = 1;                // the session's engine kind
    bool DepoCalismasi = false;         // the session's warehouse setting
    QDate Bugun = QDate::currentDate(); // the day open papers are due against
    // Shows the user line Dfsatirno, the first without a price, before he is asked about it.
    std::function<void(int Dfsatirno)> FiyatsizSatiraGit;
};

// The field the window puts the cursor on after a refusal.
enum class FaturaKontrolAlani { Yok, Carikod, Belgeno, Tarih, Personel, Satirlar, Depo };

struct FaturaKontrolSonucu {
    bool Gecti = false;
    int LSirano = 0;       // the account of the typed code, whatever the window held
    int Fsatirsay = 0;     // the lines with a stock, when the lines passed
    int FiyatsizSatir = 0; // Dfsatirno of the first line without price, when asked about
    FaturaKontrolAlani Alan = FaturaKontrolAlani::Yok;
};

// The account, its risk limit, the date range, the number, the staff, unpriced lines, the
// warehouse and the lines, in that order; stops at the first refusal.
FaturaKontrolSonucu FaturaKaydetKontrol(ormo::db::Connection& Baglanti,
                                        const FaturaKontrolGirdisi& Girdi);

struct SatirKontrolSonucu {
    bool Gecti = false;
    int Fsatirsay = 0;
    int HataliSatir = 0; // Dfsatirno of the refused line, 0 when none
};

// The refusal of a new invoice whose document number another invoice already has.
QString FaturaBelgeNoMevcutMesaji();
// What the user is told when a proposed number was taken meanwhile and the save took the next.
QString FaturaBelgeNoDegistiMesaji(const QString& Onerilen, const QString& Kaydedilen);

// Every line with a stock must have an existing card, and at least one line must have a stock.
SatirKontrolSonucu SatirlariKontrolEt(ormo::db::Connection& Baglanti);
