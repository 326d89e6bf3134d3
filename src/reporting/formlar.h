#pragma once

#include <QDateTime>
#include <QString>

namespace ormo::db {
class Connection;
class Query;
class Schema;
} // namespace ormo::db

// Document forms of the general database: Forms with its types (Formtip), field rows (Formsats)
// and printable fields (Formalan), reached through the connection Genel. A form's code names its
// document "Raporlar/<Formkod>.rep".
void FormTablolariTanimla(ormo::db::Schema& schema);

struct FormKaydi {
    int Sirano = 0;
    QString Formkod; // 10
    QString Formadi; // 30
    int Formtip = 0;
    int Satirsay = 0;
    int Kolonsay = 0;
    int Kolonfarki = 0;
    int Harbassat = 0;
    int Harsatadet = 0;
    int Devameden = 0;
    int Eject = 0;
    QString Aciklama; // 30
    QString Tamyazi;  // 15
    QString Krsyazi;  // 15
    QDateTime Tantarih;
    int Yazici = 0;
    QString Yaziylason; // 10
    int Sifirlar = 0;
    int Mod = 0;   // 1 new, 2 change
    int Durum = 0; // 1 read, 255 not found
};

void FormTemizle(FormKaydi& Kayit);
void FormOku(int Sirano, ormo::db::Query& Sorgu, FormKaydi& Kayit);
// Mode 1 inserts with the next key (highest + 1), mode 2 updates by key; one transaction.
void FormYaz(ormo::db::Connection& Genel, FormKaydi& Kayit);
void FormSil(ormo::db::Connection& Genel, int Sirano);
// Saves a form from its dialog (FormYaz), moves its movement-line field rows (Formalan.Satir 2)
// to the first movement line, in one transaction, then makes its document file
// (FormDosyasiYarat); false when the file could not be made (after the message).
bool FormKaydet(ormo::db::Connection& Genel, FormKaydi& Kayit);
// True when the form still has field rows in Formsats.
bool FormSatirlariVar(ormo::db::Connection& Genel, int Sirano);
// The rows of Formtip the form list offers, added where missing.
void FormTipleriniHazirla(ormo::db::Connection& Genel);

// The template of a form type ("Raporlar/OrmoFatura.tep", or the ".rep" of that name when the
// template is missing; when both are missing the program's own template of that name, if it
// ships one, is written to the folder first); empty for a type without one.
QString FormSablonu(int Formtip);
// Makes sure "Raporlar/<Kod>.rep" exists, copied from the type's template without overwriting;
// false after "Form oluşturulamadı !.." when it still does not exist.
bool FormDosyasiYarat(const QString& Kod, int Formtip);

bool FormSec(ormo::db::Connection& Genel, int Sirano, int Formtip, FormKaydi& Kayit);
