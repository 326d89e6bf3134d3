#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
class TableDef;
template <class R> struct Field;
} // namespace ormo::db

// One appraisal file (a row of Degertalep) as the request, expert and appraisal steps read and
// write it. An empty date is the zero date. Widths are those the entry screens accept.
struct DegerTalep {
    int Sirano = 0;
    // The request.
    int Crsirano = 0;
    QString Sube, Musteri; // 30
    QDate Tarih;
    QString Talebiveren; // 30
    int Talebialan = 0;
    QString Raporno; // 40
    QDate Gontarih, Taahtarih, Giristarih;
    QString Notlar;
    int Durum = 0;
    int Rapformat = 0;
    QString Gayil, Gayilce, Gaypafta, Gayada, Gayparsel, Gaymahalle, Gaytapunit; // 20
    // The expert.
    int Eksper = 0;
    int Ekspercari = 0;
    QDate Ekspertarih;
    // The appraisal.
    QString Eksenlem, Eksboylam; // 20, as typed
    int Eksnitelik = 0;
    QDate Eksraptarih;
    QString Eksbolumno;                        // 15
    QString Eksmevki, Eksmahalle, Eksbelediye; // 30
    double Eksarsabedeli = 0, Ekskiradegeri = 0, Eksemsaldegeri = 0, Ekskapitaloran = 0,
           Ekstasdeger = 0, Ekstasdegerusd = 0;
    QString Eksnot; // 100
    double Ekshizbedel = 0;
    int Fatsirano = 0;
    QString Acan;
    QDate Actarih;
    QString Acsaat;
    QString Degistiren;
    QDate Degtarih;
    QString Degsaat;

    // Read with the file (by the lookups' codes), not stored.
    QString Carikod, Unvan;             // customer
    QString Talepalankod, Talepalanadi; // staff member who took the request
    QString Durumack, Rapformatack, Nitelikack;
    QString Eksperkod, Eksperadi;         // own expert
    QString Ekspercarikod, Ekspercariadi; // external expert

    int Bulundu = 0; // 1 read, -1 no such file
};

// Every column of Degertalep with the width the record carries, in table order.
const std::vector<ormo::db::Field<DegerTalep>>& DegerTalepAlanlari();

// The columns of Degertalep in table order (Sirano the engine's counter).
void DegertalepKolonlariTanimla(ormo::db::TableDef& table);
QStringList DegertalepKolonlari();

// The file with its lookup texts; Bulundu -1 when there is none.
DegerTalep DegerTalepOku(ormo::db::Connection& c, int Sirano);

// A new file from the request columns: no expert, no invoice, the creator stamps of the
// logged-in user. Returns the new key.
int DegerTalepEkle(ormo::db::Connection& c, const DegerTalep& t);
// The refusal of a report number another request has, stored or being saved; the insert and
// the update refuse it with a DbError.
QString RaporNoMevcutMesaji();
// The request columns and the change stamps of file t.Sirano; expert, appraisal, invoice and
// creator columns stay.
void DegerTalepGuncelle(ormo::db::Connection& c, const DegerTalep& t);
void DegerTalepSil(ormo::db::Connection& c, int Sirano);

// Expert: Tip 1 own staff (Eksper, external 0), 2 external (Ekspercari, staff 0).
void DegerEksperKaydet(ormo::db::Connection& c, int Sirano, int Tip, int Kisi, const QDate& Tarih,
                       int Durum);
// The appraisal columns and Durum of file t.Sirano.
void DegerEkspertizKaydet(ormo::db::Connection& c, const DegerTalep& t);

// Rent unit value x 11 / comparable unit value; 0 when the comparable value is 0.
double KapitalizasyonOrani(double Kira, double Emsal);

// Whether another file (other than HaricSirano) carries the report number.
bool RaporNoKullaniliyor(ormo::db::Connection& c, const QString& Raporno, int HaricSirano);

// Earlier requests for the same parcel: il, ilçe, ada and parsel alike (pafta is not compared),
// file HaricSirano left out. Opens q with Tarih, Raporno, Unvan, Sube.
void AyniParselTalepleri(ormo::db::Query& q, const QString& Il, const QString& Ilce,
                         const QString& Ada, const QString& Parsel, int HaricSirano);

// The code of an account card, empty when there is none.
QString CariKodu(ormo::db::Connection& c, int Crsirano);
// The automation code of a customer (Carikart.Otomasyon), empty when it has none.
QString CariOtomasyonKodu(ormo::db::Connection& c, int Crsirano);
// The report number of a new file: code + year + month + sequence of at least three digits.
// The sequence follows the highest one in use among the numbers of the code and year, so a
// number is never given twice, not even after files were deleted.
QString RaporNoUret(ormo::db::Connection& c, const QString& Otomasyon, const QDate& Bugun);

// The definition kinds whose codes files store: 15 statuses (Durum), 16 natures
// (Eksnitelik), 17 report formats (Rapformat). True when a file carries code Kod of the kind.
bool DegerKoduKullaniliyor(ormo::db::Connection& c, int TipNo, int Kod);
