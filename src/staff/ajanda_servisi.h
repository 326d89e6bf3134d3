#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace ormo::db {
class Connection;
class Dialect;
class Schema;
} // namespace ormo::db

// The staff agenda: appointments (Planapp, found by Appid), each filed under one staff member
// through its link (Planlink), on one company connection.

// The agenda's tables: the appointments, their links, and the patients (Hastalar) it reads the
// names of its patient appointments from.
void AjandaTablolariTanimla(ormo::db::Schema& schema);

// One appointment row. Times are "hh:mm:ss"; Alarmvar 2 on, 1 off; Karttip 0 a current
// account (Kartsirano its Crsirano, 0 none), 1 a patient (Hastalar.Sirano).
struct AjandaKaydi {
    QString Appid;
    QDate Bastar;
    QDate Bittar;
    QString Bassaat;
    QString Bitsaat;
    QString Aciklama;
    int Alarmvar = 1;
    int Alarmonce = 0;
    int Karttip = 0;
    int Kartsirano = 0;
};

// A new appointment's identifier.
QString YeniAjandaKimligi();

// A staff member the agenda plans for (Personel.Planlama 1).
struct PlanlamaPersoneli {
    int Persirano = 0;
    QString Perissoy;
};
// Every such member by name.
QList<PlanlamaPersoneli> PlanlamaPersonelleri(ormo::db::Connection& Baglanti);

// An appointment as a period loads it, under its person, named by its card: the account's
// title for Karttip 0, the patient's name for 1.
struct AjandaRandevusu {
    AjandaKaydi Kayit;
    int Sirano = 0;
    int Persirano = 0;
    QString Perissoy;
    QString Isim;
    // What the planner shows: the name, " - ", the description.
    QString Metin() const { return Isim + QStringLiteral(" - ") + Kayit.Aciklama; }
};

// The appointments that overlap Ilk..Son (starting no later than Son, ending no earlier than
// Ilk), of person Persirano only, or of every person with 0.
QList<AjandaRandevusu> AjandaDonemiYukle(ormo::db::Connection& Baglanti, const QDate& Ilk,
                                         const QDate& Son, int Persirano);

// The statement of the list page (without its order), its order and its values: Tip 1 every
// appointment, 2 those of person Persirano; by start date and time, then the row number (key
// Sirano). The columns are those of Planapp, Acik (the description's first 100 characters), Ad
// (the card's name), Persirano, Perissoy.
struct AjandaListesi {
    QString Sql;
    QString Siralama;
    QVariantMap Degerler;
};
AjandaListesi AjandaListesiGetir(const ormo::db::Dialect& Dialekt, int Tip, int Persirano);

// The stored row of Appid into Kayit; false, with Kayit as it was, when there is none.
bool AjandaKaydiOku(ormo::db::Connection& Baglanti, const QString& Appid, AjandaKaydi& Kayit);

// Writes the appointment and its link in one transaction: Mod 1 a new appointment filed under
// Persirano; Mod 2 changes it and moves its link from EskiPersirano to Persirano. A change of
// an appointment another user deleted meanwhile is refused with a DbError and writes nothing.
void AjandaKaydiYaz(ormo::db::Connection& Baglanti, const AjandaKaydi& Kayit, int Mod,
                    int Persirano, int EskiPersirano = 0);
QString AjandaKaydiBulunamadiMesaji();

// Removes the appointment's link to Persirano and, when no link is left, the appointment, in
// one transaction.
void AjandaBaglantiSil(ormo::db::Connection& Baglanti, const QString& Appid, int Persirano);
