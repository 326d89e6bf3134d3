/*
 * Saves, reads and deletes a general income together with the cash movement that mirrors it. A
 * save checks the values and the slip number, writes the Genelgel row, then builds the movement
 * from the same record and stores the movement's key in Genelgel.Kasaharno. The order matters
 * because the movement carries the income's key, which a new income gets only during the save.
 * QK_Temp is shared by the methods, so a result must be read and closed before another method is
 * called.
 */
#include "cashbank/genel_gelir.h"

#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"

#include <optional>

namespace {

// An empty result means that the income has no cash movement. Otherwise the amount goes in as
// Giren, and Hareketno points back to the income.
std::optional<KasaHareket> kasaHareketi(const GenelGelir& g) {
    if (g.Kasasira == 0)
        return std::nullopt;
    KasaHareket k;
    KasaharTemizle(k);
    k.Kasasira = g.Kasasira;
    k.Belgeno = g.Fisno;
    k.Tarih = g.Tarih.date();
    k.Saat = g.Saat;
    k.Islem = 2;
    k.Tur = 6;
    k.Aciklama = g.Aciklama;
    k.Giren = g.Miktar;
    k.Kodno = g.Gelsirano;
    k.Hareketno = g.Sirano;
    k.Keyvalue = g.Keyvalue;
    k.Acan = g.Acan;
    k.Actarih = g.Actarih;
    k.Acsaat = g.Acsaat;
    k.Degistiren = g.Degistiren;
    k.Degtarih = g.Degtarih;
    k.Degsaat = g.Degsaat;
    return k;
}

} // namespace

QString GelirMuhasebelesmisMesaji() {
    return QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..");
}

// The queries take the parameter and not baglanti_, which is declared after them and so is
// initialised last.
GenelGelirServisi::GenelGelirServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_Gengelekle(Baglanti, GenelgelEkleSql()),
      QK_Gengelduz(Baglanti, GenelgelDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()), baglanti_(Baglanti) {}

int GenelGelirServisi::sakliKasaharno(int Sirano, bool& Var) {
    QK_Temp.setSql(
        QStringLiteral("SELECT Kasaharno, Yevmiyeno FROM Genelgel WHERE Sirano = :Sirano") +
        baglanti_.dialect().forUpdate());
    QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
    QK_Temp.open();
    Var = !QK_Temp.eof();
    const int no = Var ? QK_Temp.asInt(QStringLiteral("Kasaharno")) : 0;
    const int yevmiye = Var ? QK_Temp.asInt(QStringLiteral("Yevmiyeno")) : 0;
    QK_Temp.close();
    // Thrown after the query is closed and before the callers touch the income's row, so a posted
    // income stays as it was.
    if (yevmiye != 0)
        throw ormo::db::DbError(GelirMuhasebelesmisMesaji());
    return no;
}

void GenelGelirServisi::GenelGelirKaydet(GenelGelir& Kayit, int Mod) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](GenelGelir& g) {
        TarihDenetle(g.Tarih.date());
        TutarDenetle(g.Miktar, false);
        // The dialog's check again, under the save's lock.
        if (!FisNoAl(baglanti_, QStringLiteral("Genelgel"), g.Fisno, Mod == 1 ? 0 : g.Sirano))
            throw ormo::db::DbError(FisNoMevcutMesaji());
        if (Mod == 1) {
            g.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Genelgel"));
            g.Kasaharno = 0;
            GelirKaydet(QK_Gengelekle, g);
        } else {
            bool var = false;
            // The stored link replaces the caller's, which may be out of date if the movement
            // changed since the record was read.
            g.Kasaharno = sakliKasaharno(g.Sirano, var);
            GelirKaydet(QK_Gengelduz, g);
        }
        if (ArayaGir)
            ArayaGir();
        GelirKasaHareketiYaz(g, Mod);
    });
}

void GenelGelirServisi::GelirKasaHareketiYaz(GenelGelir& Kayit, int Mod) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](GenelGelir& g) {
        // For example, a new income starts from 0 and a movement with key 57 makes the two differ,
        // so the link is written; a later edit that keeps 57 skips the update.
        const int eski = Mod == 1 ? 0 : g.Kasaharno;
        const int yeni =
            BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, eski, kasaHareketi(g));
        if (yeni != eski)
            GelirKasaBagla(yeni, g.Sirano);
        g.Kasaharno = yeni;
    });
}

void GenelGelirServisi::GelirKasaBagla(int Kasaharno, int Sirano) {
    QK_Temp.setSql(
        QStringLiteral("UPDATE Genelgel SET Kasaharno = :Kasaharno WHERE Sirano = :Sirano"));
    QK_Temp.bind(QStringLiteral("Kasaharno"), Kasaharno).bind(QStringLiteral("Sirano"), Sirano);
    QK_Temp.execSql();
    QK_Temp.close();
}

void GenelGelirServisi::GenelGelirGetir(int Sirano, GenelGelir& Kayit) {
    GenelgelOku(Sirano, QK_Temp, Kayit);
}

bool GenelGelirServisi::GenelGelirSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        bool var = false;
        // Read before the row is deleted, since the link to the cash movement goes with it.
        const int kasaharno = sakliKasaharno(Sirano, var);
        if (!var)
            return false;
        FisNoBirak(baglanti_, QStringLiteral("Genelgel"), Sirano);
        GenelgelSil(Sirano, QK_Temp);
        if (kasaharno != 0)
            KasaharSil(kasaharno, QK_Temp);
        return true;
    });
}

// Reads without a lock, so the answer is only for the moment; what stops a change is the locked
// check in sakliKasaharno.
int GenelGelirServisi::GelirYevmiyeno(int Sirano) {
    QK_Temp.setSql(QStringLiteral("SELECT Yevmiyeno FROM Genelgel WHERE Sirano = :Sirano"));
    QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
    QK_Temp.open();
    const int no = QK_Temp.eof() ? 0 : QK_Temp.asInt(QStringLiteral("Yevmiyeno"));
    QK_Temp.close();
    return no;
}
