/*
 * Writes a general expense to Genelgid and, in the same save, brings its cash movement into line.
 * kasaHareketi decides from the finished expense whether there is a movement and what it holds;
 * the key that comes back is stored in Genelgid.Kasaharno when it has changed. Deleting follows
 * that link from the expense to the movement. Unlike an income, an expense is linked by its key
 * and its Referans together, so both must be set before the movement is written.
 */
#include "cashbank/genel_gider.h"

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

// The cash movement an expense must have: none when it is paid later or has no box.
std::optional<KasaHareket> kasaHareketi(ormo::db::Query& Sorgu, const GenelGider& g) {
    if (g.Fistip == 2 || g.Kasasira == 0)
        return std::nullopt;
    KasaHareket k;
    KasaharTemizle(k);
    k.Kasasira = g.Kasasira;
    k.Belgeno = g.Fisno;
    k.Tarih = g.Tarih.date();
    k.Saat = g.Saat;
    k.Islem = 1;
    k.Tur = 5;
    k.Aciklama = g.Aciklama;
    // A box kept in the expense's currency pays the currency amount.
    const bool dovizKasasi = g.Dovsirano != 0 && KasaDovizi(Sorgu, g.Kasasira) == g.Dovsirano;
    // With Miktar 3200 and Doviz 100, a box in the expense's currency gets Cikan 100 and Dovmik
    // 3200, and another box gets Cikan 3200 and Dovmik 100. When Dovsirano is 0 the box's currency
    // is not looked up.
    k.Cikan = dovizKasasi ? g.Doviz : g.Miktar;
    k.Dovmik = dovizKasasi ? g.Miktar : g.Doviz;
    k.Dovkur = g.Dovkur;
    k.Dovsirano = g.Dovsirano;
    k.Kodno = g.Gidsirano;
    k.Hareketno = g.Sirano;
    k.Keyvalue = g.Referans;
    k.Acan = g.Acan;
    k.Actarih = g.Actarih;
    k.Acsaat = g.Acsaat;
    k.Degistiren = g.Degistiren;
    k.Degtarih = g.Degtarih;
    k.Degsaat = g.Degsaat;
    return k;
}

} // namespace

GenelGiderServisi::GenelGiderServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_Gengekle(Baglanti, GenelgidEkleSql()),
      QK_Gengduzelt(Baglanti, GenelgidDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()), baglanti_(Baglanti) {}

int GenelGiderServisi::sakliKasaharno(int Sirano, bool& Var) {
    QK_Temp.setSql(QStringLiteral("SELECT Kasaharno FROM Genelgid WHERE Sirano = :Sirano") +
                   baglanti_.dialect().forUpdate());
    QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
    QK_Temp.open();
    Var = !QK_Temp.eof();
    const int no = Var ? QK_Temp.asInt(QStringLiteral("Kasaharno")) : 0;
    QK_Temp.close();
    return no;
}

// Only a new expense with Fisbasno 0 has its slip number checked; a rewrite, or a new one with
// Fisbasno set, goes past the check.
void GenelGiderServisi::GenelGiderKaydet(GenelGider& Kayit, int Mod) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](GenelGider& g) {
        TarihDenetle(g.Tarih.date());
        TutarDenetle(g.Miktar, false);
        // The dialog's check again, under the save's lock: a stand-alone expense's slip number
        // is its own.
        if (Mod == 1 && g.Fisbasno == 0 &&
            !FisNoAl(baglanti_, QStringLiteral("Genelgid"), g.Fisno, 0))
            throw ormo::db::DbError(FisNoMevcutMesaji());
        if (Mod == 1) {
            g.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Genelgid"));
            g.Kasaharno = 0;
            // A Referans that the caller has already set is kept.
            if (g.Referans.isEmpty())
                g.Referans = KeyvalueUret(); // what the link to the cash movement matches
            GiderKaydet(QK_Gengekle, g);
        } else {
            bool var = false;
            // Taken from the stored row, because the next step must work from the movement that is
            // linked now, not from the caller's copy.
            g.Kasaharno = sakliKasaharno(g.Sirano, var);
            GiderKaydet(QK_Gengduzelt, g);
        }
        if (ArayaGir)
            ArayaGir();
        GiderKasaHareketiYaz(g, Mod);
    });
}

void GenelGiderServisi::GiderKasaHareketiYaz(GenelGider& Kayit, int Mod) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](GenelGider& g) {
        const int eski = Mod == 1 ? 0 : g.Kasaharno;
        // kasaHareketi is an argument and so finishes before the call starts; its use of QK_Temp
        // for the box's currency is over by then.
        const int yeni =
            BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, eski, kasaHareketi(QK_Temp, g));
        if (yeni != eski)
            GiderKasaBagla(g.Referans, yeni, g.Sirano);
        g.Kasaharno = yeni;
    });
}

// Matches the key and Referans together; when either differs, the statement updates no row.
void GenelGiderServisi::GiderKasaBagla(const QString& Referans, int Kasaharno, int Sirano) {
    QK_Temp.setSql(QStringLiteral("UPDATE Genelgid SET Kasaharno = :Kasaharno WHERE Sirano = "
                                  ":Sirano AND Referans = :Keyvalue"));
    QK_Temp.bind(QStringLiteral("Kasaharno"), Kasaharno)
        .bind(QStringLiteral("Sirano"), Sirano)
        .bind(QStringLiteral("Keyvalue"), Referans);
    QK_Temp.execSql();
    QK_Temp.close();
}

void GenelGiderServisi::GenelGiderGetir(int Sirano, GenelGider& Kayit) {
    GenelgidOku(Sirano, QK_Temp, Kayit);
}

bool GenelGiderServisi::GenelGiderSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        bool var = false;
        const int kasaharno = sakliKasaharno(Sirano, var);
        if (!var)
            return false;
        FisNoBirak(baglanti_, QStringLiteral("Genelgid"), Sirano);
        GenelgidSil(Sirano, QK_Temp);
        // 0 stands for an expense that has no movement, such as a Vadeli one.
        if (kasaharno != 0)
            KasaharSil(kasaharno, QK_Temp);
        return true;
    });
}
