/*
 * Puts the rules for saving, copying and deleting a current-account card around the plain row
 * routines. A save claims the card's code and title through moveNumber before it writes the row,
 * and a delete releases both, so names and row have to change together in one save.
 * CariSilinebilirmi is a separate question: the delete does not ask it, the caller does. The last
 * two functions work out the next ledger code from the account plan but do not insert it.
 */
#include "accounts/carikart_kaydet.h"

#include "accounts/carikart_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/data/duzhar.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/numbers_text_dates.h"

void CariKartGetir(ormo::db::Connection& Baglanti, int Crsirano, CariKart& Kart) {
    ormo::db::Query q(Baglanti);
    CariKartOku(Crsirano, q, Kart);
}

namespace {

// One card per code; the code is reserved inside the save, so of two users saving one code at
// once one saves.
const ormo::db::NumberColumn kCarikod{QStringLiteral("Carikart"), QStringLiteral("Carikart"),
                                      QStringLiteral("Carikod"), 20, QStringLiteral("Crsirano")};
// Titles are unique among cards too; an edit that keeps its title is not compared.
const ormo::db::NumberColumn kUnvan{QStringLiteral("Carikart.Unvan"), QStringLiteral("Carikart"),
                                    QStringLiteral("Unvan"), 50, QStringLiteral("Crsirano")};

// Reads the title as stored, because the old title is what has to be moved or released and the
// caller's record may already hold a new one.
QString sakliUnvan(ormo::db::Connection& c, int Crsirano) {
    return c
        .scalar(QStringLiteral("SELECT Unvan FROM Carikart WHERE Crsirano = :Crsirano"),
                {{QStringLiteral("Crsirano"), Crsirano}})
        .toString();
}

} // namespace

QString CariKodMevcutMesaji() {
    return QStringLiteral("Bu Kodda Bir Cari Kayıt Mevcuttur !..");
}

QString CariUnvanMevcutMesaji() {
    return QStringLiteral("Bu Ünvana Sahip Bir Cari Kayıt Mevcuttur !..");
}

void CariKartKaydet(ormo::db::Connection& Baglanti, CariKart& Kart, int Mod) {
    ormo::db::saveOnCopy(Baglanti, Kart, [&](CariKart& k) {
        // Empty for a new card, which has no old code to give up. An edit takes it from the table,
        // since k.Carikod may already be the changed code.
        const QString kayitli =
            Mod == 1 ? QString()
                     : Baglanti
                           .scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = "
                                                  ":Crsirano"),
                                   {{QStringLiteral("Crsirano"), k.Crsirano}})
                           .toString();
        // An edit passes its own key beside the old code; a new card has no row yet and passes a
        // null QVariant. A refusal throws before the row is written.
        if (!ormo::db::moveNumber(Baglanti, kCarikod, kayitli, k.Carikod,
                                  Mod == 1 ? QVariant() : QVariant(k.Crsirano)))
            throw ormo::db::DbError(CariKodMevcutMesaji());
        if (!ormo::db::moveNumber(Baglanti, kUnvan,
                                  Mod == 1 ? QString() : sakliUnvan(Baglanti, k.Crsirano), k.Unvan,
                                  Mod == 1 ? QVariant() : QVariant(k.Crsirano)))
            throw ormo::db::DbError(Mod == 1 ? CariUnvanMevcutMesaji()
                                             : QStringLiteral("Bu Ünvana Sahip Bir Cari Kayıt "
                                                              "Önceden Açılmış !.."));
        // Statement and Mod must follow the same test: CariKartYaz runs the SQL this query holds
        // and uses Mod only to decide about a new key.
        ormo::db::Query yaz(Baglanti, Mod == 1 ? CariKartEkleSql() : CariKartDuzeltSql());
        CariKartYaz(yaz, k, Mod);
    });
}

void CariKartKopyaHazirla(CariKart& Kart) {
    // Key 0 lets a save with Mod 1 take a new key. Code and title stay as copied, so both must be
    // changed first or CariKartKaydet refuses the card.
    Kart.Crsirano = 0;
    // The insert writes these columns, so a total left here would give the new card a balance with
    // no movement behind it.
    for (double* toplam :
         {&Kart.Borc, &Kart.Alacak, &Kart.Dovbakiye, &Kart.Alinancek, &Kart.Verilencek,
          &Kart.Alinansen, &Kart.Verilensen, &Kart.Odencek, &Kart.Tahcek, &Kart.Odensen,
          &Kart.Tahsen, &Kart.Karsicek, &Kart.Karsisen})
        *toplam = 0;
    Kart.Sonhartar = {};
    Kart.Degistiren.clear();
    Kart.Degtarih = {};
    Kart.Degsaat.clear();
}

bool CariSilinebilirmi(ormo::db::Query& Sorgu, int Crsirano, bool MesajVer) {
    static const struct {
        const char* tablo;
        const char* mesaj;
    } kBagliTablolar[] = {
        {"Carihar", "Hareketi Olan Kartı Silemezsiniz !.."},
        {"Siparis", "Siparişi Olan Kartı Silemezsiniz !.."},
        {"Irsaliye", "İrsaliyesi Olan Kartı Silemezsiniz !.."},
    };
    for (const auto& b : kBagliTablolar) {
        const QString tablo = QString::fromLatin1(b.tablo);
        // An area whose table this company database has not yet holds nothing of the card.
        if (!Sorgu.connection().tableExists(tablo))
            continue;
        Sorgu.close();
        // The table name comes from the fixed list above, as SQL cannot bind an identifier; the
        // key is bound.
        Sorgu.setSql(QStringLiteral("SELECT Crsirano FROM %1 WHERE Crsirano = :Crsira").arg(tablo));
        Sorgu.bind(QStringLiteral("Crsira"), Crsirano);
        Sorgu.open();
        const bool var = !Sorgu.eof();
        Sorgu.close();
        if (var) {
            if (MesajVer)
                UyariMesaj(QString::fromUtf8(b.mesaj), 10001);
            return false;
        }
    }
    return true;
}

void CariKartSilVeKaydet(ormo::db::Connection& Baglanti, const CariKart& Kart) {
    ormo::db::runSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti);
        // Code and title are read before the delete because the row cannot supply them afterwards,
        // and from the table because Kart may hold changes that were not saved.
        const QString kod =
            Baglanti
                .scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :Crsirano"),
                        {{QStringLiteral("Crsirano"), Kart.Crsirano}})
                .toString();
        const QString unvan = sakliUnvan(Baglanti, Kart.Crsirano);
        CariKartSil(Kart.Crsirano, q);
        ormo::db::releaseNumber(Baglanti, kCarikod, kod);
        ormo::db::releaseNumber(Baglanti, kUnvan, unvan);
        ormo::db::Query duzhekle(Baglanti, DuzharEkleSql());
        CariKartDuzharYaz(duzhekle, Kart, 2);
    });
}

// Counts up the part after the last dot and pads it to its old width: "120.01.009" gives bas 7 and
// parca "009", so the result is "120.01.010".
QString SonrakiHesapKodu(const QString& Taban) {
    QString taban = Taban;
    if (taban.size() < 4)
        taban += QStringLiteral(".000");
    const qsizetype nokta = taban.lastIndexOf(u'.');
    const qsizetype bas = nokta >= 3 ? nokta + 1 : 4;
    const QString parca = taban.mid(bas);
    bool sayi = false;
    const qlonglong deger = parca.isEmpty() ? 0 : parca.toLongLong(&sayi);
    if (!parca.isEmpty() && !sayi)
        return {};
    return taban.left(bas) + Doldur(QString::number(deger + 1), static_cast<int>(parca.size()), 1,
                                    QStringLiteral("0"));
}

QString MuhasebeKoduOner(ormo::db::Query& Sorgu, const QString& Onek) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT Hesapkod FROM Hesplan WHERE SUBSTR(Hesapkod, 1, 4) = :Onek "
                                "ORDER BY Hesapkod"));
    Sorgu.bind(QStringLiteral("Onek"), Onek.left(4));
    Sorgu.open();
    QString taban;
    // Rows arrive in code order, so the last one read is the highest: after "120.001" and
    // "120.017" the proposal is "120.018".
    for (; !Sorgu.eof(); Sorgu.next())
        taban = Sorgu.asText(QStringLiteral("Hesapkod"), 20);
    Sorgu.close();
    if (taban.isEmpty()) {
        UyariMesaj(QStringLiteral("Tanımsız Ana Hesap !.."), 10001);
        return {};
    }
    const QString kod = SonrakiHesapKodu(taban);
    Sorgu.setSql(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :Kod"));
    Sorgu.bind(QStringLiteral("Kod"), kod);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Sorgu.close();
    // A last segment that is not a number (empty kod) and a code already in the plan end in the
    // same warning. Nothing is reserved here, so the proposed code can still be taken before it is
    // used.
    if (kod.isEmpty() || var) {
        UyariMesaj(QStringLiteral("Muhasebe Hesabı Açılamadı !.."), 20009);
        return {};
    }
    return kod;
}
