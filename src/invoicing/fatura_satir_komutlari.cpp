/*
 * Carries out the line-grid commands on the work table Dfatsatir and builds the stock status text.
 * The commands that change lines collect what they need in memory first and then write within one
 * transaction. Repricing, for one line or all, ends in the same routine, which stores the price
 * and recalculates the line. Sorting goes through the twin table Dfatsatir2 and changes no
 * amounts. Merging and sorting ask RenkliSatirVarsaReddet before they touch anything.
 */
#include "invoicing/fatura_satir_komutlari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_copy.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "workdb/work_tables.h"

#include <cmath>
#include <vector>

using ormo::db::Query;

namespace {

const QString kDfatsatir = QStringLiteral("Dfatsatir");
// Built once and kept for the life of the program, so the table definitions the sort looks up in
// it stay valid.
const ormo::db::Schema& calismaTablolari() {
    static const ormo::db::Schema s = [] {
        ormo::db::Schema t;
        FaturaCalismaTablolariTanimla(t);
        return t;
    }();
    return s;
}

// The lines whose card exists, with price No of the card (1-9).
std::vector<std::pair<int, double>> kartFiyatlari(ormo::db::Connection& c, int FiyatNo,
                                                  int Sirano = 0) {
    std::vector<std::pair<int, double>> satirlar;
    // The number becomes part of a column name, which cannot be a bound parameter, so the range is
    // checked first. For 0 or 10 the list is empty and the callers change nothing.
    if (FiyatNo < 1 || FiyatNo > 9)
        return satirlar;
    const QString sutun = QStringLiteral("Fiyat") + QString::number(FiyatNo);
    // The inner join drops lines whose card is missing. Sirano 0 adds no condition and so means
    // every line.
    Query q(c, QStringLiteral("SELECT D.Sirano, S.") + sutun + QStringLiteral(" AS Fiyat FROM ") +
                   c.work(kDfatsatir) +
                   QStringLiteral(" D INNER JOIN Stokkart S ON S.Stsirano = D.Dfstsirano") +
                   (Sirano != 0 ? QStringLiteral(" WHERE D.Sirano = :Sirano") : QString()));
    if (Sirano != 0)
        q.bind(QStringLiteral("Sirano"), Sirano);
    // The rows are collected before anything is written, so no update runs while this query is
    // walking the same table.
    for (q.open(); !q.eof(); q.next())
        satirlar.push_back(
            {q.asInt(QStringLiteral("Sirano")), q.asDouble(QStringLiteral("Fiyat"))});
    return satirlar;
}

void fiyatlariYaz(ormo::db::Connection& c, const std::vector<std::pair<int, double>>& Fiyatlar,
                  const FaturaHesapAyarlari& Ayarlar) {
    ormo::db::Transaction t(c);
    // SatirHesapla is given only the line's key, so the new price has to be in the row before it
    // runs. The commit comes after the last line, so a failure on the way does not commit a
    // half-repriced invoice.
    for (const auto& [sirano, fiyat] : Fiyatlar) {
        GirisSatiriGuncelle(c, sirano, {{QStringLiteral("Dffiyat"), fiyat}});
        SatirHesapla(c, sirano, QString(), Ayarlar);
    }
    t.commit();
}

// L(code): the quantity of the voucher lines of the ledger account with that code.
double defterMiktari(ormo::db::Connection& c, const QString& Hesapkod) {
    // A card that names no such account adds nothing to the sum, and no statement runs.
    if (Hesapkod.isEmpty())
        return 0;
    return c
        .scalar(QStringLiteral("SELECT SUM(Fissat.Mikborc - Fissat.Mikalac) FROM Fissat INNER "
                               "JOIN Hesplan ON Fissat.Hessirano = Hesplan.Sirano WHERE "
                               "Hesplan.Hesapkod = :Hesapkod"),
                {{QStringLiteral("Hesapkod"), Hesapkod}})
        .toDouble();
}

QString noktaliSayi(double Sayi) {
    return SayiSqlYap(QStringLiteral(","), QStringLiteral("."), Sayi);
}

} // namespace

bool AyniOlanlariTopla(ormo::db::Connection& Baglanti, const FaturaHesapAyarlari& Ayarlar) {
    if (RenkliSatirVarsaReddet(Baglanti))
        return false;
    struct Satir {
        int Sirano;
        int Stsirano;
        double Fiyat;
        QString Birim;
        double Miktar;
        bool Silindi = false;
    };
    std::vector<Satir> satirlar;
    {
        // Lines without a card are left out, since they share the key 0 and would otherwise look
        // like the same card. The line number, then the key, decides which line of a group is
        // first and survives.
        Query q(Baglanti, QStringLiteral("SELECT Sirano, Dfstsirano, Dffiyat, Dfbirim, Dfmiktar "
                                         "FROM ") +
                              Baglanti.work(kDfatsatir) +
                              QStringLiteral(" WHERE Dfstsirano <> 0 ORDER BY Dfsatirno, Sirano"));
        for (q.open(); !q.eof(); q.next())
            satirlar.push_back(
                {q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Dfstsirano")),
                 q.asDouble(QStringLiteral("Dffiyat")), q.asText(QStringLiteral("Dfbirim")),
                 q.asDouble(QStringLiteral("Dfmiktar"))});
    }
    ormo::db::Transaction t(Baglanti);
    // Each line still present absorbs its later equals. With card A 2 pieces, card B 5 and card A
    // 3 at one price and unit, the first line becomes 5, the third is deleted and B stays 5. The
    // price tolerance of 1e-9 absorbs rounding, so 0.1 + 0.2 equals 0.3, while 1.00 and 1.01 stay
    // apart.
    for (size_t i = 0; i < satirlar.size(); ++i) {
        Satir& ana = satirlar[i];
        if (ana.Silindi)
            continue;
        for (size_t j = i + 1; j < satirlar.size(); ++j) {
            Satir& diger = satirlar[j];
            // Quantities of different units do not add up, even at one price.
            if (diger.Silindi || diger.Stsirano != ana.Stsirano || diger.Birim != ana.Birim ||
                std::fabs(diger.Fiyat - ana.Fiyat) > 1e-9)
                continue;
            ana.Miktar += diger.Miktar;
            // The flag keeps an absorbed line from being counted again, from starting a group of
            // its own and from being written below, where its row no longer exists.
            diger.Silindi = true;
            ormo::db::deleteRows(Baglanti, Baglanti.work(kDfatsatir), QStringLiteral("Sirano"),
                                 diger.Sirano);
        }
    }
    // Written in a second pass, when the sums are final, so each surviving line is recalculated
    // once.
    for (const Satir& s : satirlar) {
        if (s.Silindi)
            continue;
        GirisSatiriGuncelle(Baglanti, s.Sirano, {{QStringLiteral("Dfmiktar"), s.Miktar}});
        SatirHesapla(Baglanti, s.Sirano, QString(), Ayarlar);
    }
    t.commit();
    return true;
}

void TumFiyatlariDegistir(ormo::db::Connection& Baglanti, int FiyatNo,
                          const FaturaHesapAyarlari& Ayarlar) {
    fiyatlariYaz(Baglanti, kartFiyatlari(Baglanti, FiyatNo), Ayarlar);
}

void SatirFiyatiniDegistir(ormo::db::Connection& Baglanti, int Sirano, int FiyatNo,
                           const FaturaHesapAyarlari& Ayarlar) {
    // kartFiyatlari reads 0 as every line, so without this check a call without a line would
    // reprice the whole invoice.
    if (Sirano != 0)
        fiyatlariYaz(Baglanti, kartFiyatlari(Baglanti, FiyatNo, Sirano), Ayarlar);
}

bool TumFiyatlariArtir(ormo::db::Connection& Baglanti, double Oran,
                       const FaturaHesapAyarlari& Ayarlar) {
    // At 100 the divisor below is 0, and above it prices would turn negative.
    if (Oran >= 100) {
        UyariMesaj(QStringLiteral("Artış oranı 100'den küçük olmalıdır !.."), 10001);
        return false;
    }
    std::vector<std::pair<int, double>> fiyatlar;
    {
        // The rate is a share of the new price, not of the old one: 50 turns 80 into 80 / 50 * 100
        // = 160. A negative rate passes and lowers the price: -25 turns 100 into 80.
        Query q(Baglanti, QStringLiteral("SELECT D.Sirano, D.Dffiyat FROM ") +
                              Baglanti.work(kDfatsatir) +
                              QStringLiteral(" D INNER JOIN Stokkart S ON S.Stsirano = "
                                             "D.Dfstsirano"));
        for (q.open(); !q.eof(); q.next())
            fiyatlar.push_back({q.asInt(QStringLiteral("Sirano")),
                                q.asDouble(QStringLiteral("Dffiyat")) / (100 - Oran) * 100});
    }
    fiyatlariYaz(Baglanti, fiyatlar, Ayarlar);
    return true;
}

bool SatirlariSirala(ormo::db::Connection& Baglanti, SatirSiralamasi Siralama) {
    if (RenkliSatirVarsaReddet(Baglanti))
        return false;
    const ormo::db::TableDef& asil = *calismaTablolari().find(kDfatsatir);
    const ormo::db::TableDef& ikiz = *calismaTablolari().find(QStringLiteral("Dfatsatir2"));
    ormo::db::Transaction t(Baglanti);
    // Rows left by an earlier sort would otherwise be mixed into this one.
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(ikiz.name));
    // Empty lines are dropped here, by not being copied: the original is emptied later and
    // refilled from the twin alone.
    ormo::db::copyRowsByName(Baglanti, asil, ikiz, true,
                             QStringLiteral("WHERE Dfstsirano <> 0 OR Dfstokkod <> ''"));
    std::vector<int> sira;
    {
        // Lines with the same name or code keep their former order through the line number and the
        // key.
        Query q(Baglanti, QStringLiteral("SELECT Sirano FROM ") + Baglanti.work(ikiz.name) +
                              QStringLiteral(" ORDER BY ") +
                              (Siralama == SatirSiralamasi::StokAdi ? QStringLiteral("Dfstokadi")
                                                                    : QStringLiteral("Dfstokkod")) +
                              QStringLiteral(", Dfsatirno, Sirano"));
        for (q.open(); !q.eof(); q.next())
            sira.push_back(q.asInt(QStringLiteral("Sirano")));
    }
    // The position in the list becomes the line number: keys 7, 3, 9 get 1, 2, 3.
    for (size_t i = 0; i < sira.size(); ++i)
        ormo::db::updateRows(Baglanti, Baglanti.work(ikiz.name),
                             {{QStringLiteral("Dfsatirno"), static_cast<int>(i + 1)}},
                             QStringLiteral("Sirano"), sira[i]);
    // The original is emptied only when the twin is complete, and the commit follows the copy
    // back, so the lines are never missing from a committed state.
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(kDfatsatir));
    ormo::db::copyRowsByName(Baglanti, ikiz, asil, true, QStringLiteral("ORDER BY Dfsatirno"));
    t.commit();
    return true;
}

double MuhasebeMiktari(ormo::db::Connection& Baglanti, int Stsirano) {
    if (!Baglanti.tableExists(QStringLiteral("Fissat")) ||
        !Baglanti.tableExists(QStringLiteral("Hesplan")))
        return 0;
    Query q(Baglanti, QStringLiteral("SELECT Muhalkod, Muhsatkod, Muhaliade, Muhsatiade FROM "
                                     "Stokkart WHERE Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    if (q.eof())
        return 0;
    // The codes are copied out so that the query can be closed before defterMiktari runs its own
    // statements on the connection.
    const QString alis = q.asText(QStringLiteral("Muhalkod"));
    const QString satis = q.asText(QStringLiteral("Muhsatkod"));
    const QString alisIade = q.asText(QStringLiteral("Muhaliade"));
    const QString satisIade = q.asText(QStringLiteral("Muhsatiade"));
    q.close();
    return defterMiktari(Baglanti, alis) - defterMiktari(Baglanti, satis) -
           defterMiktari(Baglanti, alisIade) + defterMiktari(Baglanti, satisIade);
}

QString StokDurumuMetni(ormo::db::Connection& Baglanti, int Sirano) {
    GirisSatiri s;
    // A line that cannot be read gives the same empty text as one without a card, and so does a
    // card missing from Stokkart below.
    if (!GirisSatiriOku(Baglanti, Sirano, s) || s.Dfstsirano == 0)
        return {};
    Query q(Baglanti, QStringLiteral("SELECT Stokkod, Stokadi, Alinan, Satilan FROM Stokkart "
                                     "WHERE Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Stsirano"), s.Dfstsirano);
    q.open();
    if (q.eof())
        return {};
    // The first quantity comes from the card itself: Alinan 12 and Satilan 5 show 7. The text is
    // built before the query closes, and the ledger figure is appended after that because
    // MuhasebeMiktari opens queries of its own.
    const QString metin =
        QStringLiteral("Stok Kart Durumu\r\rStok Kod        : ") +
        q.asText(QStringLiteral("Stokkod")) + QStringLiteral("\rStok Açıklama: ") +
        q.asText(QStringLiteral("Stokadi")) + QStringLiteral("\rMiktar          : ") +
        noktaliSayi(q.asDouble(QStringLiteral("Alinan")) - q.asDouble(QStringLiteral("Satilan"))) +
        QStringLiteral("\rMiktar (Veltra) : ");
    q.close();
    return metin + noktaliSayi(MuhasebeMiktari(Baglanti, s.Dfstsirano));
}
