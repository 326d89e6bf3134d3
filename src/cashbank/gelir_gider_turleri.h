#pragma once

#include <QString>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db

// The expense types (Gidertur) and income types (Gelirtur): a code, a name, a VAT rate and a
// ledger account each; expenses and incomes name them by key. One writer for both tables.
struct TurTablosu {
    QString Tablo;          // Gidertur / Gelirtur
    QString KodAlani;       // Gidkod / Gelkod
    QString OranAlani;      // Gikdvorani / Gekdvorani
    QString KullananTablo;  // Genelgid / Genelgel
    QString KullananAlan;   // Gidsirano / Gelsirano
    QString AdVarMesaji;    // the name is taken
    QString KullanimMesaji; // the type is in use and cannot be deleted
};
const TurTablosu& GiderTurleri();
const TurTablosu& GelirTurleri();

struct TurKaydi {
    int Sirano = 0;
    QString Kod;      // 15
    QString Aciklama; // 40
    int Kdvorani = 0;
    QString Hesapkod; // 20
};

QString TurKoduVarMesaji();

// Checks and writes one type in one save: Mod 1 adds it under a new key (left in Kayit.Sirano),
// 2 rewrites the row Kayit.Sirano. Codes and names must not repeat another row's, compared the
// Turkish way without regard to case. Returns the refusal, empty when written.
QString TurKaydet(ormo::db::Connection& Baglanti, const TurTablosu& Tur, int Mod, TurKaydi& Kayit);
// Whether any expense (income) names the type.
bool TurKullaniliyor(ormo::db::Connection& Baglanti, const TurTablosu& Tur, int Sirano);
// Deletes the type unless it is in use; returns the refusal, empty when deleted.
QString TurSil(ormo::db::Connection& Baglanti, const TurTablosu& Tur, int Sirano);

// Removes the expense and income types that have no code, in one save (the definitions window
// does it on closing).
void KodsuzTurleriSil(ormo::db::Connection& Baglanti);

// The nine expense types a company starts from, added in one save where their code is not
// there yet; a type that has one of the codes keeps its own name. Returns how many were added.
int TanimliGiderKodlariniAc(ormo::db::Connection& Baglanti);

// Gidertur, Gelirtur and the kinds of expense lines (Gidhartip) and incomes (Gelhartip) with
// their fixed rows.
void GelirGiderTurTablolariTanimla(ormo::db::Schema& schema);
