#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db

// The stock count. The sheet is the seat's work table Dsayim (one row per counted card, the
// warehouse and the link value of the refill on every row); a saved count is a Sayimbas header
// with one Sayimsat row per sheet row, and each difference is posted as a stock movement of type
// 18 (surplus, in) or 17 (shortage, out) with the description "SAYIM".

// The count tables of the company database.
void SayimTablolariTanimla(ormo::db::Schema& schema);

// Which cards a refill takes: the cards without colour and size, each filled special code
// equal, the group only above 0. Depo 0 counts every warehouse.
struct SayimSuzgeci {
    int Depo = 0;
    QString Ozkod[3];
    int Grup = 0;
};

// Empties the sheet and fills it again in one statement: per card its code, barcode, name, list
// price 1 as Fiyat and as Mevcut, for every warehouse, the card's Alinan - Satilan, for
// warehouse n the sum of its movements in and out of n and its transfers into and out of n;
// Sayilan 0, the difference -Mevcut. The rows take the warehouse and a new link value. One
// transaction; gives how many rows there are.
int SayimDosyasiHazirla(ormo::db::Connection& Baglanti, const SayimSuzgeci& Suzgec);

// The warehouse the sheet was filled for (0 every warehouse, also for an empty sheet).
int SayimDeposu(ormo::db::Connection& Baglanti);
// Whether the sheet holds rows.
bool SayimDosyasiDolu(ormo::db::Connection& Baglanti);

// A row's counted quantity and price as the user typed them, its difference recomputed.
void SayimSatiriYaz(ormo::db::Connection& Baglanti, int Stsirano, double Fiyat, double Sayilan);
// Every row's difference and its amount from the counted quantity ("Fark = Sayilan - Mevcut").
void SayimFarklariniHesapla(ormo::db::Connection& Baglanti);
// "Sıfırla": every counted quantity 0; "Miktar Ata": every counted quantity its Mevcut. The
// differences follow.
void SayimSifirla(ormo::db::Connection& Baglanti);
void SayimMiktarAta(ormo::db::Connection& Baglanti);

// What a save did.
struct SayimSonucu {
    bool Kaydedildi = false; // false: the count was stored before, the sheet only emptied
    int Sirano = 0;          // the header's key
    int Hareket = 0;         // the movements posted
};

// Stores the sheet as a count and posts its differences, in one transaction retried whole: the
// list prices (FiyatYaz: every sheet card's Fiyat1 becomes its sheet price), the header dated
// Zaman and saved by Kullanici, one line per sheet row, one movement per row whose difference
// is not 0 into the sheet's warehouse, and the sheet emptied. A sheet whose link value is
// already a stored count's (the save reached the company but not the sheet) is only emptied.
// An empty sheet stores a header alone.
SayimSonucu SayimKaydet(ormo::db::Connection& Baglanti, bool FiyatYaz, const QString& Kullanici,
                        const QDateTime& Zaman);

// The saved counts with their totals, by key; and the lines of one, by line key.
QString OncekiSayimlarSql();
QString SayimSatirlariSql(); // :Bassirano

// One line of a count file.
struct SayimOkunan {
    int Satir = 0; // 1-based line number
    QString Metin; // the line as it stands
    QString Barkod;
    int Miktar = 0;
};
// A count file read whole: its lines, and the lines whose quantity does not convert or that are
// no text (an unreadable character), which make the file rejected.
struct SayimDosyasi {
    std::vector<SayimOkunan> Satirlar;
    std::vector<SayimOkunan> Hatalar;
};
// The two formats of barcode terminals: 1 fixed columns (barcode characters 1 to 13, trailing
// blanks dropped; quantity characters 15 to 18), 2 comma (barcode before the first comma,
// quantity the 4 characters after it; without a comma no barcode). The quantity is a decimal
// integer between blanks. A line without a barcode has no quantity to read. Pure: reads only
// the bytes it is given.
SayimDosyasi SayimDosyasiOku(const QByteArray& Icerik, int Format);
// The text of the message for a rejected line.
QString SayimDosyasiHataMesaji(const SayimOkunan& Hata);

// What an import added.
struct SayimAktarimi {
    int Aktarilan = 0;
    int Bulunan = 0;
    int Bulunamayan = 0;
    QStringList Bulunamayanlar; // the lines not found, as they stand
};
// Adds the read quantities to the sheet in one transaction: per barcode their sum to every row
// of that barcode, else to the rows of the card that owns it as an extra barcode, barcodes
// compared as the engine compares texts. In the file engine the sums found in a walk of the
// sheet's barcode index reach their rows a part at a time, each part one prepared update joined
// to its barcodes; on a server the sums go through the seat's work table Dsayimtoplam and reach
// the sheet in one joined update. A line without a barcode (or
// with one of blanks alone), or whose barcode is on no row, is listed; a row without a barcode
// takes nothing.
SayimAktarimi SayimDosyasiAktar(ormo::db::Connection& Baglanti,
                                const std::vector<SayimOkunan>& Satirlar);
