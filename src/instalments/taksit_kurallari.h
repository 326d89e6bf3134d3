#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

struct SozlesmeKaydi;

// How instalments are made and how money moves between a customer's open instalments (Tahmik
// 0), always selected by customer. "First" and "last" open instalment go by key. The rules that
// write run inside the caller's save transaction on its scratch query (Sorgu) and, where they
// insert, its prepared instalment insert (Ekle, TaksitEkleSql()).

// Amounts compare as the user sees them, in kuruş: 999.999 is 1,000.00.
bool KurusEsit(double a, double b);

// One row of a plan being prepared: its number, due date and amount; Durum 1 new, 2 mirrors
// the stored open instalment Sirano, 9 left out.
struct PlanSatiri {
    int Sirano = 0;
    int Satirno = 0;
    QDate Tarih;
    double Miktar = 0;
    QString Aciklama;
    int Durum = 1;
};

// A in n whole amounts, an exact half to the even whole number, the last taking the rest:
// 1000 in 3 gives 333, 333, 334; 100 in 8 gives 12 seven times and 16. None for n < 1.
std::vector<double> EsitTaksitler(double A, int n);

// The plan of a sale with stock lines: Toplam less Pesinat in n shares rounded half up to
// kuruş, the last taking the rest, due a month apart from Ilk.
std::vector<PlanSatiri> TaksitPlaniHazirla(double Toplam, double Pesinat, int n, const QDate& Ilk);
// After row r of a plan was edited by hand: what A leaves over rows 1..r goes in equal shares
// rounded half up to kuruş to the later rows, the last taking the remainder; nothing changes
// when nothing is left or no row follows.
void PlanSatiriDuzeltildi(std::vector<PlanSatiri>& Plan, int r, double A);
// A customer's balance B spread again into n whole amounts due a month apart from Ilk.
std::vector<PlanSatiri> YenidenDagitimPlani(double B, int n, const QDate& Ilk);

// A new sale by amount: its instalment amount (Tutar - Pesmiktar) split equally over Taksitsay
// instalments due from Takbastar.
void TaksitleriEsitBol(ormo::db::Query& Ekle, const SozlesmeKaydi& Sozlesme);

// The contract of the customer's last open instalment (0 for none): where a re-spread plan's
// instalments belong.
int SonAcikTaksitSozlesmesi(ormo::db::Query& Sorgu, int Musteri);
// The customer's open instalments replaced by the plan (rows not left out, by due date), each
// of contract Sozlesme and numbered 1. Collected instalments are never touched.
void AcikTaksitleriPlanlaDegistir(ormo::db::Query& Sorgu, ormo::db::Query& Ekle, int Musteri,
                                  int Sozlesme, const std::vector<PlanSatiri>& Plan);
// A failed re-spread, whose save leaves the old instalments.
QString TaksitlerKaydedilemediMesaji();

// A sale's amount moved from EskiTutar to Tutar: an increase goes onto the first open
// instalment; a decrease comes off the last ones, deleting those it empties, until it is spent
// or nothing is open.
void TaksitleriTutaraUydur(ormo::db::Query& Sorgu, int Musteri, double Tutar, double EskiTutar);

// Instalment Sirano edited from amount Eski to Yeni with its due date and note: the difference
// moves onto (or off) the customer's other open instalments, latest due first.
void TaksitTutariDegistir(ormo::db::Query& Sorgu, int Sirano, int Musteri, double Eski, double Yeni,
                          const QDate& Vade, const QString& Aciklama);

// An open instalment deleted, its amount added to the customer's last remaining open one.
// False, with nothing changed, when it is the customer's only open instalment (or not open).
bool AcikTaksitSil(ormo::db::Query& Sorgu, int Sirano, int Musteri);
QString TekAcikTaksitMesaji();

// What the customer's open instalments still amount to.
double AcikTaksitToplami(ormo::db::Query& Sorgu, int Musteri);
// A deleted sale's instalment total t taken off the open instalments from the latest due.
void SatisTaksitleriniDus(ormo::db::Query& Sorgu, int Musteri, double t);

// A cancelled down payment of Miktar as a new open instalment due today, numbered after the
// customer's highest number.
void PesinatTaksitiEkle(ormo::db::Query& Sorgu, ormo::db::Query& Ekle, int Musteri, int Sozlesme,
                        double Miktar);
QString PesinatTaksitiAciklamasi();
