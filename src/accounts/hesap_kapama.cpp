/*
 * Moves a closed amount between two Heskapat rows and the documents behind them, and finds the
 * rows of an account that are still open. Closing and taking back run through one routine, which
 * differs only in the sign of the amount and in the limit it is checked against. Inside one
 * runSave call it reads both rows, checks the limits, then updates the documents and the rows. An
 * invoice has its Kapanmis mark worked out anew whenever its closed amount changes here.
 */
#include "accounts/hesap_kapama.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/messages/messages.h"
#include "platform/report_data/format.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

constexpr int kYardim = 10001;
constexpr int kFatura = 1;
constexpr int kCekIadesi = 6;
constexpr int kSenetIadesi = 7;

// Yuvarla(2, x) > 0.50 holds from 0.505 on; the margin keeps a remainder that a sum of cents
// leaves a hair below it.
constexpr double kAcikEsigi = 0.505 - 1e-9;

double kurus(double x) {
    return Yuvarla(2, x);
}

struct SaklananSatir {
    bool Var = false;
    double Miktar = 0;
    double Kapanan = 0;
    double Kapatan = 0;
};

// The dialect's forUpdate clause is there to hold the row, so that the amounts checked in uygula
// are still true when its updates run. Var stays false when the number has no row.
SaklananSatir satirOku(Connection& c, int Sirano) {
    Query q(c, QStringLiteral("SELECT Miktar, Kapanan, Kapatan FROM Heskapat WHERE Sirano = "
                              ":Sirano") +
                   c.dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    SaklananSatir s;
    if (!q.eof()) {
        s.Var = true;
        s.Miktar = q.asDouble(QStringLiteral("Miktar"));
        s.Kapanan = q.asDouble(QStringLiteral("Kapanan"));
        s.Kapatan = q.asDouble(QStringLiteral("Kapatan"));
    }
    return s;
}

// The document behind one row keeps its closed amount in step: the invoice on either side,
// the returned cheque or note only on the side to be closed.
void belgeyiIsle(Connection& c, const KapamaSatiri& s, bool KapananTaraf, double P) {
    // P carries the sign, so the same addition lowers the amount when a closing is taken back.
    // COALESCE is needed because null plus a number stays null.
    const QVariantMap p{{QStringLiteral("P"), P}, {QStringLiteral("B"), s.Belgesira}};
    if (s.Tip == kFatura) {
        c.exec(QStringLiteral("UPDATE Fatura SET Kapanan = COALESCE(Kapanan, 0) + :P WHERE "
                              "Sirano = :B"),
               p);
        // Has to follow the update: it reads the stored Kapanan and would otherwise judge the old
        // amount.
        FaturaKapanmisGuncelle(c, s.Belgesira);
    } else if (KapananTaraf && s.Tip == kCekIadesi) {
        c.exec(QStringLiteral("UPDATE Cek SET Kapaniade = COALESCE(Kapaniade, 0) + :P WHERE "
                              "Csirano = :B"),
               p);
    } else if (KapananTaraf && s.Tip == kSenetIadesi) {
        c.exec(QStringLiteral("UPDATE Senet SET Kapaniade = COALESCE(Kapaniade, 0) + :P WHERE "
                              "Ssirano = :B"),
               p);
    }
}

// Yon +1 closes, -1 takes back.
bool uygula(Connection& c, const HesapKapama& k, int Yon) {
    // The test is on the rounded amounts, so 0.004 is refused as 0. When both sides fail, the
    // message names Kapanan.
    if (kurus(k.KapananMiktar) <= 0 || kurus(k.KapatanMiktar) <= 0) {
        UyariMesaj(QStringLiteral("%1 Miktar Sıfırdan Büyük Olmalı !..")
                       .arg(kurus(k.KapananMiktar) <= 0 ? QStringLiteral("Kapanan")
                                                        : QStringLiteral("Kapatan")),
                   kYardim);
        return false;
    }
    // With 150 entered on one side and 100 on the other, 100 moves on both. P moves as entered;
    // rounding is used only for the comparisons.
    const double P = std::min(k.KapananMiktar, k.KapatanMiktar);
    QString red;
    ormo::db::runSave(c, [&] {
        // Should the block run again, a refusal left from the earlier run would turn a successful
        // save into a failure.
        red.clear();
        const SaklananSatir a = satirOku(c, k.Kapanan.Sirano);
        const SaklananSatir b = satirOku(c, k.Kapatan.Sirano);
        // Each refusal leaves the block before the first write, so there is nothing to undo. The
        // text goes out through red and is shown after runSave has returned.
        if (!a.Var || !b.Var) {
            red = QStringLiteral("Hesap Kapama Satırı Bulunamadı !..");
            return;
        }
        // A row to be closed with Miktar 100 and Kapanan 30 can close 70 more, or have 30 taken
        // back. The closing row has the same limits on its Kapatan.
        const double sinirA = Yon > 0 ? a.Miktar - a.Kapanan : a.Kapanan;
        const double sinirB = Yon > 0 ? b.Miktar - b.Kapatan : b.Kapatan;
        if (kurus(P) > kurus(sinirA)) {
            red = KapamaSiniriMesaji(true, kurus(sinirA));
            return;
        }
        if (kurus(P) > kurus(sinirB)) {
            red = KapamaSiniriMesaji(false, kurus(sinirB));
            return;
        }
        // The same signed amount goes to the documents and to both rows; a different amount in one
        // of them would put the closed totals out of step.
        const double d = Yon * P;
        belgeyiIsle(c, k.Kapanan, true, d);
        if (k.Kapatan.Tip == kFatura)
            belgeyiIsle(c, k.Kapatan, false, d);
        c.exec(QStringLiteral("UPDATE Heskapat SET Kapanan = COALESCE(Kapanan, 0) + :P WHERE "
                              "Sirano = :S"),
               {{QStringLiteral("P"), d}, {QStringLiteral("S"), k.Kapanan.Sirano}});
        c.exec(QStringLiteral("UPDATE Heskapat SET Kapatan = COALESCE(Kapatan, 0) + :P WHERE "
                              "Sirano = :S"),
               {{QStringLiteral("P"), d}, {QStringLiteral("S"), k.Kapatan.Sirano}});
    });
    if (!red.isEmpty()) {
        UyariMesaj(red, kYardim);
        return false;
    }
    return true;
}

} // namespace

// 0.504 rounds to 0.50 and counts as closed, 0.506 rounds to 0.51 and is open.
bool KapamaKalaniAcik(double Kalan) {
    return kurus(Kalan) > 0.5;
}

// Rounding both sides first keeps binary fractions from mattering: 0.1 + 0.2 equals 0.3 here,
// though not as plain doubles.
bool KapamaTutarlariEsit(double a, double b) {
    return kurus(a) == kurus(b);
}

QString KapamaSiniriMesaji(bool KapananTaraf, double Sinir) {
    return (KapananTaraf ? QStringLiteral("Kapanan") : QStringLiteral("Kapatan")) +
           QStringLiteral(" Miktar En Fazla ") +
           ormo::report::formatNumber(Sinir, QStringLiteral("#,##0.##")) +
           QStringLiteral(" Olabilir !..");
}

bool KapamaUygula(Connection& Baglanti, const HesapKapama& Kapama) {
    return uygula(Baglanti, Kapama, 1);
}

bool KapamaGeriAl(Connection& Baglanti, const HesapKapama& Kapama) {
    return uygula(Baglanti, Kapama, -1);
}

// The mark is set in both directions, so taking back a closing clears the "K" again. An invoice
// with total 0 and nothing closed also gets "K". An unknown number changes nothing.
void FaturaKapanmisGuncelle(Connection& Baglanti, int Fatura) {
    Query q(Baglanti, QStringLiteral("SELECT Ftutar, Kapanan FROM Fatura WHERE Sirano = :S"));
    q.bind(QStringLiteral("S"), Fatura);
    q.open();
    if (q.eof())
        return;
    const bool kapandi = KapamaTutarlariEsit(q.asDouble(QStringLiteral("Ftutar")),
                                             q.asDouble(QStringLiteral("Kapanan")));
    q.close();
    Baglanti.exec(kapandi ? QStringLiteral("UPDATE Fatura SET Kapanmis = 'K' WHERE Sirano = :S")
                          : QStringLiteral("UPDATE Fatura SET Kapanmis = '' WHERE Sirano = :S"),
                  {{QStringLiteral("S"), Fatura}});
}

double KapamaBakiyesi(Connection& Baglanti, int Crsirano) {
    const QVariantMap p{{QStringLiteral("C"), Crsirano}};
    const double borc =
        Baglanti
            .scalar(QStringLiteral("SELECT SUM(Miktar - COALESCE(Kapatan, 0)) FROM Heskapat "
                                   "WHERE Calisma = 2 AND Crsirano = :C"),
                    p)
            .toDouble();
    const double alacak =
        Baglanti
            .scalar(QStringLiteral("SELECT SUM(Miktar - COALESCE(Kapanan, 0)) FROM Heskapat "
                                   "WHERE Calisma = 1 AND Crsirano = :C"),
                    p)
            .toDouble();
    return borc - alacak;
}

int IlkAcikKapamaSatiri(Connection& Baglanti, int Crsirano, int Calisma) {
    const QString kapali = Calisma == 2 ? QStringLiteral("Kapanan") : QStringLiteral("Kapatan");
    // SQL compares the unrounded remainder, hence the threshold in place of KapamaKalaniAcik. Of
    // 100, a row with 99.40 closed is found and one with 99.60 closed is passed over. Sirano
    // settles the order of rows with the same date.
    Query q(Baglanti, QStringLiteral("SELECT Sirano FROM Heskapat WHERE Crsirano = :C AND "
                                     "Calisma = :Calisma AND Miktar - COALESCE(%1, 0) >= :Esik "
                                     "ORDER BY Islemtarih, Sirano LIMIT 1")
                          .arg(kapali));
    q.bind(QStringLiteral("C"), Crsirano)
        .bind(QStringLiteral("Calisma"), Calisma)
        .bind(QStringLiteral("Esik"), kAcikEsigi);
    q.open();
    return q.eof() ? 0 : q.asInt(QStringLiteral("Sirano"));
}

// The text ends inside its WHERE clause, so a caller can append further conditions or an ORDER BY.
// Calisma is written in as a number, while the account stays a parameter to be bound.
QString KapamaSatirlariSql(int Calisma) {
    const QString kapali = Calisma == 2 ? QStringLiteral("Kapanan") : QStringLiteral("Kapatan");
    return QStringLiteral("SELECT Heskapat.*, Heskapat.Miktar - Heskapat.%1 AS Kalan FROM "
                          "Heskapat WHERE Heskapat.Calisma = %2 AND Heskapat.Crsirano = :Crsirano")
        .arg(kapali)
        .arg(Calisma);
}
