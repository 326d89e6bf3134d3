/*
 * Builds instalment plans and shifts amounts between a customer's open instalments. Plan functions
 * work in memory and let the last row absorb the rounding, so the rows add up to the amount given.
 * The writing functions pick open rows through acikTaksit in a fixed order and then change or
 * delete them one at a time, which is why they rely on the caller's transaction to hold the steps
 * together. Comparisons go through kurus, so traces below a kuruş do not start a change.
 */
#include "instalments/taksit_kurallari.h"

#include "instalments/sozlesme_kayitlari.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>
#include <cmath>

using ormo::db::Query;

namespace {

const QString kTakMusteri = QStringLiteral("Musteri");
const QString kTakSirano = QStringLiteral("Sirano");

// Amounts compare as the user sees them, in kuruş.
double kurus(double x) {
    return Yuvarla(2, x);
}

// Whole amounts, an exact half to the even one; the noise of a division does not decide.
double tamCift(double x) {
    // nearbyint follows the current rounding mode, which by default takes a half to the even
    // number; rounding to six places first turns 62.4999999999 into 62.5.
    return std::nearbyint(Yuvarla(6, x));
}

struct AcikTaksit {
    int Sirano = 0;
    double Miktar = 0;
};

// The customer's first open instalment other than Haric in the order; Sirano 0 for none.
AcikTaksit acikTaksit(Query& Sorgu, int Musteri, const QString& Siralama, int Haric = 0) {
    // The order is joined into the text because it cannot be bound; the callers pass one of the
    // constants below.
    Sorgu.setSql(QStringLiteral("SELECT Sirano, Miktar FROM Taksits WHERE Musteri = :Musteri AND "
                                "Tahmik = 0 AND Sirano <> :Haric ORDER BY ") +
                 Siralama + QStringLiteral(" LIMIT 1"));
    Sorgu.bind(kTakMusteri, Musteri).bind(QStringLiteral("Haric"), Haric);
    Sorgu.open();
    AcikTaksit t;
    if (!Sorgu.eof()) {
        t.Sirano = Sorgu.asInt(kTakSirano);
        t.Miktar = Sorgu.asDouble(QStringLiteral("Miktar"));
    }
    Sorgu.close();
    return t;
}

// First and last by key; the latest due (the latest key among equal dates).
const QString kIlk = QStringLiteral("Sirano");
const QString kSon = QStringLiteral("Sirano DESC");
const QString kEnGecVadeli = QStringLiteral("Vade DESC, Sirano DESC");

// The difference is added in the database, so the caller need not know the present amount; a
// negative Fark lowers it.
void miktarEkle(Query& Sorgu, int Sirano, double Fark) {
    Sorgu.connection().exec(
        QStringLiteral("UPDATE Taksits SET Miktar = Miktar + :Fark WHERE Sirano = :Sirano"),
        {{QStringLiteral("Fark"), Fark}, {kTakSirano, Sirano}});
}

void miktarYaz(Query& Sorgu, int Sirano, double Miktar) {
    Sorgu.connection().exec(
        QStringLiteral("UPDATE Taksits SET Miktar = :Miktar WHERE Sirano = :Sirano"),
        {{QStringLiteral("Miktar"), Miktar}, {kTakSirano, Sirano}});
}

void sil(Query& Sorgu, int Sirano) {
    Sorgu.connection().exec(QStringLiteral("DELETE FROM Taksits WHERE Sirano = :Sirano"),
                            {{kTakSirano, Sirano}});
}

// R taken off the other open instalments in the order, deleting those it empties, until it is
// spent or nothing is open.
void sondanDus(Query& Sorgu, int Musteri, int Haric, double R, const QString& Siralama) {
    // Each round deletes a row or uses up R, so the loop ends. Taking 150 off rows of 100 and 80
    // deletes the first, leaves R at 50, lowers the second to 30 and ends with R at -30.
    while (kurus(R) > 0) {
        const AcikTaksit t = acikTaksit(Sorgu, Musteri, Siralama, Haric);
        if (t.Sirano == 0)
            return;
        // A row of exactly R is deleted too, so no open instalment of 0 is left behind.
        if (kurus(t.Miktar) > kurus(R))
            miktarEkle(Sorgu, t.Sirano, -R);
        else
            sil(Sorgu, t.Sirano);
        R -= t.Miktar;
    }
}

// A cleared record with the fields that new instalments share; contract terms and the note are
// left to the caller. Mod 1 goes with the insert.
TaksitKaydi yeniTaksit(int Musteri, int Sozlesme, int Takno, const QDate& Vade, double Miktar) {
    TaksitKaydi t;
    TaksitTemizle(t);
    t.Musteri = Musteri;
    t.Mustip = 1;
    t.Sozlesme = Sozlesme;
    t.Takno = Takno;
    t.Vade = Vade;
    t.Miktar = Miktar;
    t.Mod = 1;
    return t;
}

} // namespace

bool KurusEsit(double a, double b) {
    return kurus(a) == kurus(b);
}

std::vector<double> EsitTaksitler(double A, int n) {
    std::vector<double> out;
    if (n < 1)
        return out;
    // 250 in 4 is 62.5 each, rounded to the even 62; three of them make 186 and the last takes 64.
    // Amounts smaller than n work as well: 1 in 3 gives 0, 0 and 1.
    const double p = tamCift(A / n);
    double toplam = 0;
    for (int k = 1; k < n; ++k) {
        out.push_back(p);
        toplam += p;
    }
    // Rounded to kuruş and not to a whole amount, so 100.50 in 2 gives 50 and 50.50.
    out.push_back(kurus(A - toplam));
    return out;
}

std::vector<PlanSatiri> TaksitPlaniHazirla(double Toplam, double Pesinat, int n, const QDate& Ilk) {
    std::vector<PlanSatiri> plan;
    if (n < 1)
        return plan;
    const double A = Toplam - Pesinat;
    // 1000 in 3 gives 333.33 twice, and the last row takes 1000 - 666.66 = 333.34.
    const double p = Yuvarla(2, A / n);
    double toplam = 0;
    for (int k = 1; k <= n; ++k) {
        PlanSatiri s;
        s.Satirno = k;
        s.Tarih = TaksitVadesi(Ilk, k);
        s.Miktar = k == n ? kurus(A - toplam) : p;
        toplam += s.Miktar;
        plan.push_back(s);
    }
    return plan;
}

void PlanSatiriDuzeltildi(std::vector<PlanSatiri>& Plan, int r, double A) {
    double S = 0;
    int c = 0;
    // Rows are told apart by Satirno and not by their place in the list. S sums the rows up to r,
    // and c counts those that will share the rest.
    for (const PlanSatiri& s : Plan) {
        if (s.Satirno <= r)
            S += s.Miktar;
        else
            ++c;
    }
    // From here on the amounts are whole kuruş in integers, so the shares add up to R exactly.
    const qint64 R = std::llround(A * 100) - std::llround(S * 100);
    if (R <= 0 || c == 0)
        return;
    // Whole kuruş shares, the last row taking what the others leave.
    const qint64 pay = (2 * R + c) / (2 * c);
    // k counts the later rows so that the c-th can take the remainder. With 2.00 left for 3 rows,
    // pay is (400 + 3) / 6 = 67, and the rows get 0.67, 0.67 and 0.66.
    int k = 0;
    for (PlanSatiri& s : Plan)
        if (s.Satirno > r)
            s.Miktar = static_cast<double>(++k == c ? R - pay * (c - 1) : pay) / 100;
}

std::vector<PlanSatiri> YenidenDagitimPlani(double B, int n, const QDate& Ilk) {
    std::vector<PlanSatiri> plan;
    int k = 0;
    for (double m : EsitTaksitler(B, n)) {
        PlanSatiri s;
        s.Satirno = ++k;
        s.Tarih = TaksitVadesi(Ilk, k);
        s.Miktar = m;
        plan.push_back(s);
    }
    return plan;
}

// The contract needs its Sirano before this runs, since each instalment stores it as its link.
void TaksitleriEsitBol(Query& Ekle, const SozlesmeKaydi& Sozlesme) {
    int k = 0;
    for (double m : EsitTaksitler(Sozlesme.Tutar - Sozlesme.Pesmiktar, Sozlesme.Taksitsay)) {
        ++k;
        TaksitKaydi t = yeniTaksit(Sozlesme.Musteri, Sozlesme.Sirano, k,
                                   TaksitVadesi(Sozlesme.Takbastar, k), m);
        t.Taksittipi = Sozlesme.Taksittipi;
        t.Posbanka = Sozlesme.Posbanka;
        TaksitKaydet(Ekle, t);
    }
}

// Last goes by key here, not by due date. The outer COALESCE turns a missing row into 0. For a
// re-spread this has to be asked before the open instalments are deleted.
int SonAcikTaksitSozlesmesi(Query& Sorgu, int Musteri) {
    return Sorgu.connection()
        .scalar(QStringLiteral("SELECT COALESCE((SELECT Sozlesme FROM Taksits WHERE Musteri = "
                               ":Musteri AND Tahmik = 0 ORDER BY Sirano DESC LIMIT 1), 0)"),
                {{kTakMusteri, Musteri}})
        .toInt();
}

QString TaksitlerKaydedilemediMesaji() {
    return QStringLiteral(
        "Taksitler Kaydedilirken Bir Hata Oluştu.\rEski Taksitler Geri Alınıyor.");
}

void AcikTaksitleriPlanlaDegistir(Query& Sorgu, Query& Ekle, int Musteri, int Sozlesme,
                                  const std::vector<PlanSatiri>& Plan) {
    std::vector<PlanSatiri> sirali;
    for (const PlanSatiri& s : Plan)
        if (s.Durum != 9)
            sirali.push_back(s);
    // Rows are inserted by due date; a stable sort keeps rows of the same date in the order of the
    // plan.
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const PlanSatiri& a, const PlanSatiri& b) { return a.Tarih < b.Tarih; });
    // The delete comes first because the plan's rows are open instalments too and would be removed
    // with the old ones.
    Sorgu.connection().exec(
        QStringLiteral("DELETE FROM Taksits WHERE Musteri = :Musteri AND Tahmik = 0"),
        {{kTakMusteri, Musteri}});
    for (const PlanSatiri& s : sirali) {
        TaksitKaydi t = yeniTaksit(Musteri, Sozlesme, 1, s.Tarih, s.Miktar);
        t.Aciklama = s.Aciklama.left(60);
        TaksitKaydet(Ekle, t);
    }
}

void TaksitleriTutaraUydur(Query& Sorgu, int Musteri, double Tutar, double EskiTutar) {
    if (kurus(Tutar) > kurus(EskiTutar)) {
        // Going from 1000 to 1200 puts the whole 200 on the open instalment with the lowest key.
        const AcikTaksit ilk = acikTaksit(Sorgu, Musteri, kIlk);
        if (ilk.Sirano != 0)
            miktarEkle(Sorgu, ilk.Sirano, Tutar - EskiTutar);
        return;
    }
    // Nothing open: the rest of the decrease stays.
    sondanDus(Sorgu, Musteri, 0, EskiTutar - Tutar, kSon);
}

void TaksitTutariDegistir(Query& Sorgu, int Sirano, int Musteri, double Eski, double Yeni,
                          const QDate& Vade, const QString& Aciklama) {
    // Note and due date are saved even when the amount did not change, which returns just below.
    Sorgu.setSql(QStringLiteral("UPDATE Taksits SET Aciklama = :Aciklama, Vade = :Vade WHERE "
                                "Sirano = :Sirano"));
    Sorgu.bind(QStringLiteral("Aciklama"), Aciklama.left(60))
        .bindDate(QStringLiteral("Vade"), Vade)
        .bind(kTakSirano, Sirano);
    Sorgu.execSql();
    Sorgu.close();
    if (kurus(Yeni) == kurus(Eski))
        return;
    if (Yeni < Eski) {
        // Lowering 100 to 80 puts 20 on the latest due of the other open ones. The edited row is
        // left out of the search, or it could receive its own difference.
        const AcikTaksit t = acikTaksit(Sorgu, Musteri, kEnGecVadeli, Sirano);
        if (t.Sirano != 0)
            miktarEkle(Sorgu, t.Sirano, Eski - Yeni);
    } else {
        // Raising 100 to 130 with others of 20 and 50, the 20 due latest, deletes the 20 and
        // lowers the 50 to 40; the total stays 170.
        sondanDus(Sorgu, Musteri, Sirano, Yeni - Eski, kEnGecVadeli);
    }
    miktarYaz(Sorgu, Sirano, Yeni);
}

QString TekAcikTaksitMesaji() {
    return QStringLiteral("Hesapta En Az Bir Ödenmemiş Taksit Kalmalı !..");
}

bool AcikTaksitSil(Query& Sorgu, int Sirano, int Musteri) {
    // The row is checked again under a lock: it must still exist, be open and belong to this
    // customer. Its amount is read here because it is needed after the row is gone.
    Sorgu.setSql(QStringLiteral("SELECT Miktar FROM Taksits WHERE Sirano = :Sirano AND Musteri = "
                                ":Musteri AND Tahmik = 0") +
                 Sorgu.connection().dialect().forUpdate());
    Sorgu.bind(kTakSirano, Sirano).bind(kTakMusteri, Musteri);
    Sorgu.open();
    const bool acik = !Sorgu.eof();
    const double m = acik ? Sorgu.asDouble(QStringLiteral("Miktar")) : 0;
    Sorgu.close();
    if (!acik)
        return false;
    // The receiving instalment is looked up before anything is deleted, so a false return leaves
    // the table as it was.
    const AcikTaksit kalan = acikTaksit(Sorgu, Musteri, kSon, Sirano);
    if (kalan.Sirano == 0)
        return false;
    sil(Sorgu, Sirano);
    miktarEkle(Sorgu, kalan.Sirano, m);
    return true;
}

// The filter keeps to rows with Tahmik 0, so this is the sum of their amounts, and 0 when none is
// open.
double AcikTaksitToplami(Query& Sorgu, int Musteri) {
    return Sorgu.connection()
        .scalar(QStringLiteral("SELECT COALESCE(SUM(Miktar - Tahmik), 0) FROM Taksits WHERE "
                               "Musteri = :Musteri AND Tahmik = 0"),
                {{kTakMusteri, Musteri}})
        .toDouble();
}

void SatisTaksitleriniDus(Query& Sorgu, int Musteri, double t) {
    // The rows first, then the changes: a statement does not change the rows being read.
    Sorgu.setSql(QStringLiteral("SELECT Sirano, Miktar FROM Taksits WHERE Musteri = :Musteri AND "
                                "Tahmik = 0 ORDER BY Vade DESC, Sirano DESC"));
    Sorgu.bind(kTakMusteri, Musteri);
    std::vector<AcikTaksit> acik;
    for (Sorgu.open(); !Sorgu.eof(); Sorgu.next())
        acik.push_back({Sorgu.asInt(kTakSirano), Sorgu.asDouble(QStringLiteral("Miktar"))});
    Sorgu.close();
    double S = 0;
    // S is the running total of the rows met so far. For t = 150 and rows of 100 and 80, the first
    // is deleted at S = 100; the second brings S to 180, past t, and is rewritten to 180 - 150 =
    // 30.
    for (const AcikTaksit& a : acik) {
        // Reached when the deleted rows came to exactly t; the remaining rows are left alone.
        if (kurus(S) >= kurus(t))
            return;
        S += a.Miktar;
        if (kurus(S) > kurus(t)) {
            miktarYaz(Sorgu, a.Sirano, kurus(S - t));
            return;
        }
        sil(Sorgu, a.Sirano);
    }
}

QString PesinatTaksitiAciklamasi() {
    return QStringLiteral("Peşinat İptalinden Oluşan Otomatik Taksit");
}

void PesinatTaksitiEkle(Query& Sorgu, Query& Ekle, int Musteri, int Sozlesme, double Miktar) {
    // The highest number is taken over all of the customer's instalments, collected ones included
    // and whatever their contract; a customer without any starts at 1.
    const int takno = Sorgu.connection()
                          .scalar(QStringLiteral("SELECT COALESCE(MAX(Takno), 0) + 1 FROM Taksits "
                                                 "WHERE Musteri = :Musteri"),
                                  {{kTakMusteri, Musteri}})
                          .toInt();
    TaksitKaydi t = yeniTaksit(Musteri, Sozlesme, takno, QDate::currentDate(), Miktar);
    t.Aciklama = PesinatTaksitiAciklamasi();
    TaksitKaydet(Ekle, t);
}
