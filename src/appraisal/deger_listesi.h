#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace ormo::db {
class Connection;
class Dialect;
struct DerivedDef;
} // namespace ormo::db

// The appraisal file list: its filter record, query, sort orders and row colours.

// One entry of a check list of the filter: a status, staff expert or external expert code and
// whether its files are shown.
struct DegerFiltreSecimi {
    int Kod = 0;
    bool Isaretli = true;
};

// The filter of the file list (DegerFiltre). An invalid date, a 0 code or an empty text sets no
// condition; a code missing from a check list is shown.
struct TDegerFiltre {
    int Crsirano = 0;
    QString Unvan; // 40
    QDate Tarih1, Tarih2, Gontarih1, Gontarih2, Taahtarih1, Taahtarih2, Ekstarih1, Ekstarih2;
    QString Il, Ilce, Pafta, Mahalle, Ada, Parsel, Belediye; // 20
    int Nitelik = 0;
    QString Nitelikack; // 20
    int Rapformat = 0;
    QString Rapformatack;       // 20
    QString Raporno1, Raporno2; // 20
    int Durum = 0;              // the status box under the list
    std::vector<DegerFiltreSecimi> Durumlar, Eksperler, Diseksperler;
};

// One per program run; the list resets it each time it opens.
inline TDegerFiltre DegerFiltre;
void DegerFiltreTemizle(TDegerFiltre& Filtre);
// The tick an entry of code Kod takes from a stored list: ticks follow the code, not the place,
// so a status added meanwhile does not shift the others' ticks.
bool DegerFiltreIsareti(const std::vector<DegerFiltreSecimi>& Liste, int Kod);

// The list query without its order: every column of Degertalep with the texts of its customer,
// request taker, experts, report format and status (Kisaeksnot, Carikod, Unvan, Perkod,
// Perissoy, Eksperpersonel, Ekspercarihes, Rapformat as text, Degerdurum, Deguyari, Degerrenk;
// the format code as Rapformatkod). Every value is a parameter.
struct DegerListeSorgusu {
    QString Sql;
    QVariantMap Parametreler;
    bool Filitreli = false; // at least one condition
};
DegerListeSorgusu DegerTalepSorgusu(const TDegerFiltre& Filtre);

// The order of a sort column and its caption; a column without its own caption sorts by itself
// (Listeli false).
struct DegerSiralama {
    QString Ifade;
    QString Baslik;
    bool Listeli = false;
};
DegerSiralama DegerSiralamaBul(const ormo::db::Dialect& Dialect, const QString& Alan);
// The file's columns that lead the list's orders: its own columns the list sorts by, and those
// that join the looked-up rows the others sort by (an order of these runs one looked-up row's
// files at a time, in the order of their key). Each has an index with the key after it.
QStringList DegerListesiSiraKolonlari();
// The notes, a long text, as the list orders them: a server indexes a text only as far as its
// first characters, so there the order is that of the notes' first 250 characters.
const ormo::db::DerivedDef& DegerNotSirasi();

// The background of a file's row as a colour value (red in the lowest byte): pure red (255)
// when the status warns and today is past the commitment date (the zero date is past every
// day), else the status colour, white (FFFFFF) when that is 0.
quint32 DegerSatirRengi(quint32 Degerrenk, int Deguyari, const QDate& Taahtarih,
                        const QDate& Bugun);

// The entries of the filter's check lists: code and text.
struct DegerSecenek {
    int Kod = 0;
    QString Metin;
};
std::vector<DegerSecenek> DegerDurumSecenekleri(ormo::db::Connection& c); // by Aciklama
// Staff and external experts that files carry, by name and by title.
std::vector<DegerSecenek> DegerEksperSecenekleri(ormo::db::Connection& c);
std::vector<DegerSecenek> DegerDisEksperSecenekleri(ormo::db::Connection& c);
