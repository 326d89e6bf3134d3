/*
 * Keeps a stock-line sale in the user's work tables while it is edited and turns them into what
 * the contract's save takes. StokluSatisHazirla fills the tables first, and the line and plan
 * functions then change them. StokluSatisIcerigi reads them back at the end, so no state is held
 * in memory between calls. A line carries both its present values and the ones it was loaded with,
 * and the latter tell the save what to undo. In the plan, Durum 1 marks rows of a new plan and
 * Durum 2 instalments that already exist.
 */
#include "instalments/stoklu_satis.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_tablosu.h"

#include <map>

namespace {

// Turns a plain table name into the name the connection uses for this user's work table, so each
// statement here must go through it.
QString is(ormo::db::Connection& c, const char* Tablo) {
    return c.work(QString::fromLatin1(Tablo));
}

} // namespace

// Isktop is read as input and the other totals are overwritten. For lines of 100 at 20% and 200 at
// 10% with a discount of 30: Toplam is 300, VAT 20 + 20 = 40, the average rate 13.33 (kept
// unrounded), VAT after discount 270 * 13.33 / 100 = 36, and Tutar 270 + 36 = 306.
void StokluSatisToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, StokluSatisToplami& T) {
    double toplam = 0;
    std::map<double, double> oranlar;
    for (const FaturaSatiri& s : Satirlar) {
        toplam += s.Dfaratutar;
        oranlar[s.Dfkdvoran] += s.Dfaratutar * s.Dfkdvoran / 100;
    }
    // The average rate below divides by the total, so a zero total ends here. Everything is reset,
    // the typed discount included.
    if (toplam == 0) {
        T = StokluSatisToplami{};
        return;
    }
    double kdv = 0;
    for (const auto& [oran, tutar] : oranlar)
        kdv += tutar;
    T.Toplam = toplam;
    // Kdvtop first holds the VAT before the discount, since the average rate is worked out from
    // it; two lines down it is replaced by the VAT on the discounted amount. Only this first value
    // is rounded.
    T.Kdvtop = Yuvarla(2, kdv);
    T.Kdvor = T.Kdvtop * 100 / T.Toplam;
    T.Kdvtop = (T.Toplam - T.Isktop) * T.Kdvor / 100;
    T.Tutar = T.Toplam - T.Isktop + T.Kdvtop;
}

// With Sozno 0, a new sale, the tables are just emptied. Clearing and filling share one
// transaction, so a failure midway leaves the previous contents in place.
void StokluSatisHazirla(ormo::db::Connection& Baglanti, int Sozno) {
    ormo::db::Transaction t(Baglanti);
    for (const char* tablo : {"Dtahsil", "Dfatasil", "Dfatsatir"})
        Baglanti.exec(QStringLiteral("DELETE FROM ") + is(Baglanti, tablo));
    if (Sozno != 0) {
        struct Satir {
            int Sirano, Stsirano, Satirno, Stharkod;
            QString Stokkod, Stokadi;
            double Miktar, Fiyat, Aratutar, Kdvoran, Kdvtutar, Iskor, Isktutar, Tutar;
        };
        // The contract's lines are all read and the query closed before the first row is written
        // to the work table.
        std::vector<Satir> satirlar;
        ormo::db::Query q(Baglanti,
                          QStringLiteral("SELECT Sozsatir.*, Stokkart.Stokkod, Stokkart.Stokadi "
                                         "FROM Sozsatir INNER JOIN Stokkart ON Sozsatir.Stsirano = "
                                         "Stokkart.Stsirano WHERE Sozsatir.Sozno = :Sozno ORDER BY "
                                         "Sozsatir.Sozno, Sozsatir.Satirno"));
        q.bind(QStringLiteral("Sozno"), Sozno);
        q.open();
        for (; !q.eof(); q.next())
            satirlar.push_back(
                {q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Stsirano")),
                 q.asInt(QStringLiteral("Satirno")), q.asInt(QStringLiteral("Stharkod")),
                 q.asText(QStringLiteral("Stokkod")), q.asText(QStringLiteral("Stokadi")),
                 q.asDouble(QStringLiteral("Miktar")), q.asDouble(QStringLiteral("Fiyat")),
                 q.asDouble(QStringLiteral("Aratutar")), q.asDouble(QStringLiteral("Kdvoran")),
                 q.asDouble(QStringLiteral("Kdvtutar")), q.asDouble(QStringLiteral("Iskor")),
                 q.asDouble(QStringLiteral("Isktutar")), q.asDouble(QStringLiteral("Tutar"))});
        q.close();
        for (const Satir& s : satirlar) {
            ormo::db::RowValues v;
            const auto koy = [&v](const char* ad, const QVariant& deger) {
                v.emplace_back(QString::fromLatin1(ad), deger);
            };
            // Dfsirano is the line's key in the contract, not the key of the work row. It stays
            // nonzero for loaded lines, which is how StokluSatirCikar and StokluSatisIcerigi tell
            // them from newly entered ones.
            koy("Dfsirano", s.Sirano);
            koy("Dfstsirano", s.Stsirano);
            koy("Dfsatirno", s.Satirno);
            koy("Dfstokkod", s.Stokkod);
            koy("Dfstokadi", s.Stokadi);
            koy("Dfmiktar", s.Miktar);
            koy("Dffiyat", s.Fiyat);
            koy("Dfaratutar", s.Aratutar);
            koy("Dfkdvoran", s.Kdvoran);
            koy("Dfkdvtutar", s.Kdvtutar);
            koy("Dfiskoran", s.Iskor);
            koy("Dfisktutar", s.Isktutar);
            koy("Dftutar", s.Tutar);
            koy("Dfstharno", s.Stharkod);
            // The Dfold columns repeat quantity, price and card as loaded. Later edits must leave
            // them alone, because the removed lines and the save's old values are taken from them.
            koy("Dfoldmiktar", s.Miktar);
            koy("Dfoldfiyat", s.Fiyat);
            koy("Dfoldstno", s.Stsirano);
            // The row is created empty under its line number first, and the key returned is then
            // used to fill it.
            const int sirano = BosSatirEkle(Baglanti, s.Satirno);
            GirisSatiriGuncelle(Baglanti, sirano, v);
        }
    }
    t.commit();
}

// Sirano here is the work row's key. A line loaded as 5 of card 12, changed to 8 of card 20 and
// then removed is noted as 5 of card 12, since that is what the stored contract took from stock.
void StokluSatirCikar(ormo::db::Connection& Baglanti, int Sirano) {
    ormo::db::Transaction t(Baglanti);
    // The note has to be made before SatirSil, as it is copied from the row about to go. A line
    // with Dfsirano 0 was never stored, so it leaves no note.
    Baglanti.exec(QStringLiteral("INSERT INTO ") + is(Baglanti, "Dfatasil") +
                      QStringLiteral(" (Dfsirano, Dfstsirano, Dfstharno, Dfmiktar) SELECT "
                                     "Dfsirano, Dfoldstno, Dfstharno, Dfoldmiktar FROM ") +
                      is(Baglanti, "Dfatsatir") +
                      QStringLiteral(" WHERE Sirano = :Sirano AND Dfsirano <> 0"),
                  {{QStringLiteral("Sirano"), Sirano}});
    SatirSil(Baglanti, Sirano);
    t.commit();
}

// Replaces the whole plan. Durum is written as each row carries it, and only rows with 1 are later
// passed to the save as a new plan. The rows' Sirano is not written.
void StokluSatisPlaniYaz(ormo::db::Connection& Baglanti, const std::vector<PlanSatiri>& Plan) {
    // A plan may run to thousands of instalments: written in the fewest statements.
    std::vector<QVariantList> satirlar;
    satirlar.reserve(Plan.size());
    for (const PlanSatiri& p : Plan)
        satirlar.push_back(
            {p.Satirno, ormo::db::toSerial(p.Tarih), p.Miktar, p.Aciklama.left(60), p.Durum});
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + is(Baglanti, "Dtahsil"));
    ormo::db::insertRows(Baglanti, is(Baglanti, "Dtahsil"),
                         {QStringLiteral("Satirno"), QStringLiteral("Tarih"),
                          QStringLiteral("Miktar"), QStringLiteral("Aciklama"),
                          QStringLiteral("Durum")},
                         satirlar, true);
    t.commit();
}

// Rows with Durum 9 are left out, so they reach neither the caller nor the save. An empty table
// gives an empty plan.
std::vector<PlanSatiri> StokluSatisPlaniOku(ormo::db::Connection& Baglanti) {
    std::vector<PlanSatiri> plan;
    ormo::db::Query q(
        Baglanti, QStringLiteral("SELECT Sirano, Satirno, Tarih, Miktar, Aciklama, Durum FROM ") +
                      is(Baglanti, "Dtahsil") +
                      QStringLiteral(" WHERE Durum <> 9 ORDER BY Satirno"));
    q.setForwardOnly(true);
    q.open();
    for (; !q.eof(); q.next()) {
        PlanSatiri p;
        p.Sirano = q.asInt(QStringLiteral("Sirano"));
        p.Satirno = q.asInt(QStringLiteral("Satirno"));
        p.Tarih = q.asDate(QStringLiteral("Tarih"));
        p.Miktar = q.asDouble(QStringLiteral("Miktar"));
        p.Aciklama = q.asText(QStringLiteral("Aciklama"));
        p.Durum = q.asInt(QStringLiteral("Durum"));
        plan.push_back(p);
    }
    return plan;
}

// Instalments due on the same day are ordered by key: key 5 due in April, and keys 7 and 3 both
// due on 1 May, become rows 1 (5), 2 (3) and 3 (7). Missing dates and amounts are stored as 0 and
// a missing note as empty text. Durum 2 keeps these rows out of the plan that StokluSatisIcerigi
// hands over.
std::vector<PlanSatiri> AcikTaksitPlaniYaz(ormo::db::Connection& Baglanti, int Musteri) {
    const QString hedef = is(Baglanti, "Dtahsil");
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + hedef);
    ormo::db::Query q(
        Baglanti,
        QStringLiteral("INSERT INTO ") + hedef +
            QStringLiteral(" (Sirano, Satirno, Tarih, Miktar, Aciklama, Durum) SELECT Sirano, "
                           "ROW_NUMBER() OVER (ORDER BY Vade, Sirano), COALESCE(Vade, 0), "
                           "COALESCE(Miktar, 0), COALESCE(SUBSTR(Aciklama, 1, 60), ''), 2 FROM "
                           "Taksits WHERE Musteri = :Musteri AND Tahmik = 0"));
    q.bind(QStringLiteral("Musteri"), Musteri);
    q.execSql();
    // Read back before the commit, so the plan returned is the one this transaction wrote.
    std::vector<PlanSatiri> plan = StokluSatisPlaniOku(Baglanti);
    t.commit();
    return plan;
}

namespace {

// The names must match the placeholders of both statements that use this map, the update and the
// insert. The note is cut to 60 characters, as in the other writers of the plan.
QVariantMap planDegerleri(const PlanSatiri& p) {
    return {{QStringLiteral("Satirno"), p.Satirno},
            {QStringLiteral("Tarih"), ormo::db::toSerial(p.Tarih)},
            {QStringLiteral("Miktar"), p.Miktar},
            {QStringLiteral("Aciklama"), p.Aciklama.left(60)},
            {QStringLiteral("Durum"), p.Durum}};
}

} // namespace

// Satirno only finds the row and cannot be changed this way. If no row has it, nothing is written
// and no error is raised here. The row's Sirano stays as it was.
void PlanSatiriYaz(ormo::db::Connection& Baglanti, const PlanSatiri& Satir) {
    Baglanti.exec(QStringLiteral("UPDATE ") + is(Baglanti, "Dtahsil") +
                      QStringLiteral(" SET Tarih = :Tarih, Miktar = :Miktar, Aciklama = "
                                     ":Aciklama, Durum = :Durum WHERE Satirno = :Satirno"),
                  planDegerleri(Satir));
}

// Satirno must not be in use already: changing or deleting by that number would then hit both
// rows.
void PlanSatiriEkle(ormo::db::Connection& Baglanti, const PlanSatiri& Satir) {
    Baglanti.exec(QStringLiteral("INSERT INTO ") + is(Baglanti, "Dtahsil") +
                      QStringLiteral(" (Satirno, Tarih, Miktar, Aciklama, Durum) VALUES "
                                     "(:Satirno, :Tarih, :Miktar, :Aciklama, :Durum)"),
                  planDegerleri(Satir));
}

// The rows after it keep their numbers, so a gap may remain in the sequence.
void PlanSatiriSil(ormo::db::Connection& Baglanti, int Satirno) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + is(Baglanti, "Dtahsil") +
                      QStringLiteral(" WHERE Satirno = :Satirno"),
                  {{QStringLiteral("Satirno"), Satirno}});
}

// Collects the content in three passes: lines, removed lines, plan. It only reads, so the work
// tables stay as they are if the save is refused and tried again.
SozlesmeIcerigi StokluSatisIcerigi(ormo::db::Connection& Baglanti) {
    SozlesmeIcerigi icerik;
    ormo::db::Query q(Baglanti,
                      QStringLiteral("SELECT * FROM ") + is(Baglanti, "Dfatsatir") +
                          QStringLiteral(" WHERE Dfstsirano > 0 OR Dfmiktar <> 0 OR Dffiyat <> 0 "
                                         "ORDER BY Dfsatirno"));
    q.open();
    for (; !q.eof(); q.next()) {
        SozsatirKaydi s;
        s.Sirano = q.asInt(QStringLiteral("Dfsirano"));
        s.Satirno = q.asInt(QStringLiteral("Dfsatirno"));
        s.Stsirano = q.asInt(QStringLiteral("Dfstsirano"));
        s.Satacik = q.asText(QStringLiteral("Dfaciklama")).left(40);
        s.Miktar = q.asDouble(QStringLiteral("Dfmiktar"));
        s.Fiyat = q.asDouble(QStringLiteral("Dffiyat"));
        s.Aratutar = q.asDouble(QStringLiteral("Dfaratutar"));
        s.Kdvoran = q.asDouble(QStringLiteral("Dfkdvoran"));
        s.Kdvtutar = q.asDouble(QStringLiteral("Dfkdvtutar"));
        s.Tutar = q.asDouble(QStringLiteral("Dftutar"));
        s.Stharkod = q.asInt(QStringLiteral("Dfstharno"));
        // The old card and quantity travel beside the present ones, so the save can see by how
        // much, and on which card, a stored line has changed.
        s.EskiStsirano = q.asInt(QStringLiteral("Dfoldstno"));
        s.EskiMiktar = q.asDouble(QStringLiteral("Dfoldmiktar"));
        // A line with a contract key is marked 2, to be updated; one without is marked 1, to be
        // added.
        s.Durum = s.Sirano != 0 ? 2 : 1;
        icerik.Satirlar.push_back(s);
    }
    q.close();
    q.setSql(QStringLiteral("SELECT * FROM ") + is(Baglanti, "Dfatasil"));
    q.open();
    for (; !q.eof(); q.next())
        icerik.Silinenler.push_back(
            {q.asInt(QStringLiteral("Dfsirano")), q.asInt(QStringLiteral("Dfstsirano")),
             q.asInt(QStringLiteral("Dfstharno")), q.asDouble(QStringLiteral("Dfmiktar"))});
    q.close();
    // Existing instalments loaded by AcikTaksitPlaniYaz carry Durum 2 and are skipped, so only
    // newly planned rows go into the contract.
    for (const PlanSatiri& p : StokluSatisPlaniOku(Baglanti))
        if (p.Durum == 1)
            icerik.Plan.push_back(p);
    return icerik;
}
