/*
 * Copies delivery notes into the seat's invoice work table and can merge the copied lines into one
 * per stock card. IrsaliyeAktarimiBaslat empties the table, IrsaliyeSatirlariniEkle then appends
 * one note per call and returns its header values, and IrsaliyeAktarimiBitir removes rows without
 * a number or card. IrsaliyeSatirlariniBirlestir belongs between adding and finishing and uses
 * Dirssatir as its scratch table. The steps share their state through the work table, so they must
 * run on the same seat's connection.
 */
#include "invoicing/fatura_irsaliye_aktar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"

#include <QStringList>
#include <cmath>
#include <utility>
#include <vector>

using ormo::db::Query;
using ormo::db::RowValues;

namespace {

const QString kDfatsatir = QStringLiteral("Dfatsatir");

// Replaces the value of a column already in the list and appends it otherwise. A column thus
// stands once in the insert, even when a default row already holds it, because SQL rejects an
// insert that names a column twice.
void ata(RowValues& v, const QString& ad, const QVariant& deger) {
    for (auto& [sutun, d] : v)
        if (sutun == ad) {
            d = deger;
            return;
        }
    v.emplace_back(ad, deger);
}

// Work-table column and the delivery-note line column it is copied from.
const std::vector<std::pair<const char*, const char*>>& irsaliyeEslesmesi() {
    // The work-table column comes first, the source second. The values are read with asDouble, so
    // only numeric columns belong here; text, dates and keys are set one by one in
    // IrsaliyeSatirlariniEkle. Birim2kar and Birim3kar come from the joined stock card, not from
    // the note line.
    static const std::vector<std::pair<const char*, const char*>> e = {
        {"Dfmiktar", "IrsMiktar"},     {"Dfasilmik", "IrsAsilmik"},   {"Dffiyat", "IrsFiyat"},
        {"Dfgider", "Irsgider"},       {"Dfdovkur", "Irsdovkur"},     {"Dfdovfiy", "Irsdovfiy"},
        {"Dfbir2mik", "Birim2kar"},    {"Dfbir3mik", "Birim3kar"},    {"Dfaratutar", "IrsAratutar"},
        {"Dfkdvoran", "IrsKdvoran"},   {"Dfkdvtutar", "IrsKdvtutar"}, {"Dfiskoran", "Irsiskor"},
        {"Dfisktutar", "Irsisktop"},   {"Dfiskor1", "Irsiskor1"},     {"Dfiskor2", "Irsiskor2"},
        {"Dfiskor3", "Irsiskor3"},     {"Dfiskor4", "Irsiskor4"},     {"Dfiskor5", "Irsiskor5"},
        {"Dfisktutar1", "Irsisktop1"}, {"Dfisktutar2", "Irsisktop2"}, {"Dfisktutar3", "Irsisktop3"},
        {"Dfisktutar4", "Irsisktop4"}, {"Dfisktutar5", "Irsisktop5"}, {"Dftutar", "IrsTutar"},
    };
    return e;
}

void carikartOku(ormo::db::Connection& c, IrsaliyeBaslikBilgisi& b) {
    Query q(c, QStringLiteral("SELECT Carikod, Unvan FROM Carikart WHERE Crsirano = :Cari"));
    q.bind(QStringLiteral("Cari"), b.Tescari);
    q.open();
    // When no card has this key, the code and title in b stay as they were.
    if (!q.eof()) {
        b.TescariKod = q.asText(QStringLiteral("Carikod"));
        b.TescariUnvan = q.asText(QStringLiteral("Unvan"));
    }
}

} // namespace

IrsaliyeBaslikBilgisi IrsaliyeSatirlariniEkle(ormo::db::Connection& Baglanti, int Irsaliye,
                                              const QString& Belgeno, const QDate& Tarih,
                                              const FaturaHesapAyarlari& Ayarlar) {
    IrsaliyeBaslikBilgisi b;
    // The text ends in ", ", so the texts of several notes can be appended to one another as they
    // stand.
    b.IrsaliyeMetni =
        Belgeno + QStringLiteral(" ") + ormo::shortDateText(Tarih) + QStringLiteral(", ");
    const QString w = Baglanti.work(kDfatsatir);
    ormo::db::Transaction t(Baglanti);
    // Numbering goes on from the lines already there: an empty table gives 0 and the first line
    // gets 1, while a highest number of 7 makes the next one 8.
    int satirno =
        Baglanti.scalar(QStringLiteral("SELECT COALESCE(MAX(Dfsatirno), 0) FROM ") + w).toInt();
    {
        // The inner join leaves out note lines whose stock card does not exist. The order by
        // Irssatirno matters because the new line numbers are given in reading order.
        Query q(Baglanti,
                QStringLiteral("SELECT Irssatir.*, Stokkart.Stokkod, Stokkart.Stokadi, "
                               "Stokkart.Birim, Stokkart.Birim2, Stokkart.Birim3, "
                               "Stokkart.Birim2kar, Stokkart.Birim3kar FROM Irssatir INNER JOIN "
                               "Stokkart ON Irssatir.IrsStsirano = Stokkart.Stsirano WHERE "
                               "Irsaliyeno = :Irsaliye ORDER BY Irssatirno"));
        q.bind(QStringLiteral("Irsaliye"), Irsaliye);
        for (q.open(); !q.eof(); q.next()) {
            // Starts from the default row, so the columns not set below keep its values.
            RowValues v = BosSatirDegerleri();
            ata(v, QStringLiteral("Dfsatirno"), ++satirno);
            ata(v, QStringLiteral("Dfstsirano"), q.asInt(QStringLiteral("IrsStsirano")));
            ata(v, QStringLiteral("Dfstokkod"), q.asText(QStringLiteral("Stokkod"), 20));
            ata(v, QStringLiteral("Dfstokadi"), q.asText(QStringLiteral("Stokadi"), 40));
            ata(v, QStringLiteral("Dfaciklama"), q.asText(QStringLiteral("IrsSatacik"), 50));
            ata(v, QStringLiteral("Dfmiktar2"), 1.0);
            ata(v, QStringLiteral("Dfbirim"), q.asText(QStringLiteral("IrsBirim"), 10));
            ata(v, QStringLiteral("Dfdovcins"), q.asText(QStringLiteral("Irsdovcins"), 5));
            ata(v, QStringLiteral("Dfdovsira"), q.asInt(QStringLiteral("Irsdovsira")));
            ata(v, QStringLiteral("Dfbirim1"), q.asText(QStringLiteral("Birim"), 10));
            ata(v, QStringLiteral("Dfbirim2"), q.asText(QStringLiteral("Birim2"), 10));
            ata(v, QStringLiteral("Dfbirim3"), q.asText(QStringLiteral("Birim3"), 10));
            ata(v, QStringLiteral("Dfdepo"), q.asInt(QStringLiteral("Irsdepo")));
            ata(v, QStringLiteral("Dfirsno"), q.asInt(QStringLiteral("Irssirano")));
            ata(v, QStringLiteral("Dfirsbelno"), Belgeno.left(20));
            ata(v, QStringLiteral("Dfirstar"), QDateTime(Tarih, QTime(0, 0)));
            ata(v, QStringLiteral("Dflotno"), q.asText(QStringLiteral("Irslotno"), 20));
            ata(v, QStringLiteral("Dflottar"), q.asSerial(QStringLiteral("Irslottar")));
            // Both movement keys take the note line's Irssthar, so the old and the current one
            // start out equal.
            ata(v, QStringLiteral("Dfstharno"), q.asInt(QStringLiteral("Irssthar")));
            ata(v, QStringLiteral("Dfoldstharno"), q.asInt(QStringLiteral("Irssthar")));
            ata(v, QStringLiteral("Dfdegismis"), 1);
            for (const auto& [hedef, kaynak] : irsaliyeEslesmesi())
                ata(v, QString::fromLatin1(hedef), q.asDouble(QString::fromLatin1(kaynak)));
            const int key = ormo::db::insertRow(Baglanti, w, v).toInt();
            // The calculation finds the line by its key in the work table, so it can run only
            // after the insert.
            SatirHesapla(Baglanti, key, QString(), Ayarlar);
        }
    }
    Query q(Baglanti, QStringLiteral("SELECT * FROM Irsaliye WHERE Sirano = :Irsaliye"));
    q.bind(QStringLiteral("Irsaliye"), Irsaliye);
    q.open();
    // If the note has no header row, b keeps its initial values and the function still goes on to
    // the account lookup and the commit.
    if (!q.eof()) {
        // Index 0 to 4 of the array holds Isonisktop1 to Isonisktop5.
        for (int i = 0; i < 5; ++i)
            b.SonIskontoTutarlari[i] =
                q.asDouble(QStringLiteral("Isonisktop") + QString::number(i + 1));
        b.Tescari = q.asInt(QStringLiteral("Tescari"));
        b.Idepo = q.asInt(QStringLiteral("Idepo"));
        b.Idoviz = q.asDouble(QStringLiteral("Idoviz"));
        b.Idovkur = q.asDouble(QStringLiteral("Idovkur"));
    }
    q.close();
    carikartOku(Baglanti, b);
    t.commit();
    return b;
}

// Leaves one line per stock card. Quantities and amounts are summed, the other copied columns come
// from the card's lowest-numbered line, and lines with card 0 stay untouched. The sums must reach
// Dirssatir before the originals are deleted, and the merged rows are then inserted from there.
void IrsaliyeSatirlariniBirlestir(ormo::db::Connection& Baglanti,
                                  const FaturaHesapAyarlari& Ayarlar) {
    const QString w = Baglanti.work(kDfatsatir);
    const QString dirs = Baglanti.work(QStringLiteral("Dirssatir"));
    // Dirssatir column and the first line's column it takes.
    static const std::vector<std::pair<const char*, const char*>> ilk = {
        {"Disatirno", "Dfsatirno"}, {"Distsirano", "Dfstsirano"}, {"Distokkod", "Dfstokkod"},
        {"Distokadi", "Dfstokadi"}, {"Diaciklama", "Dfaciklama"}, {"Difiyat", "Dffiyat"},
        {"Dibirim", "Dfbirim"},     {"Dibirim1", "Dfbirim1"},     {"Dibirim2", "Dfbirim2"},
        {"Dibirim3", "Dfbirim3"},   {"Dibir2mik", "Dfbir2mik"},   {"Dibir3mik", "Dfbir3mik"},
        {"Didovcins", "Dfdovcins"}, {"Didovsira", "Dfdovsira"},   {"Didovkur", "Dfdovkur"},
        {"Didovfiy", "Dfdovfiy"},   {"Distharno", "Dfstharno"},   {"Dikdvoran", "Dfkdvoran"},
        {"Dilotno", "Dflotno"},     {"Dilottar", "Dflottar"},     {"Dibelno", "Dfirsbelno"},
        {"Dibeltar", "Dfirstar"},
    };
    // VAT and total are summed into Dirssatir as well, but the merged line gets both worked out
    // anew from its gross amount and discount.
    static const std::vector<std::pair<const char*, const char*>> toplam = {
        {"Digider", "Dfgider"},       {"Dimiktar", "Dfmiktar"},     {"Dimiktar2", "Dfmiktar2"},
        {"Diasilmik", "Dfasilmik"},   {"Diaratutar", "Dfaratutar"}, {"Dikdvtutar", "Dfkdvtutar"},
        {"Diisktutar", "Dfisktutar"}, {"Ditutar", "Dftutar"},
    };
    // hedef and kaynak run in parallel: the n-th source expression fills the n-th target column,
    // so they must be appended to together. The prefix f means the card's first line and g its
    // sums.
    QStringList hedef, kaynak, grup;
    for (const auto& [d, f] : ilk) {
        hedef << QString::fromLatin1(d);
        kaynak << QStringLiteral("f.") + QString::fromLatin1(f);
    }
    for (const auto& [d, f] : toplam) {
        hedef << QString::fromLatin1(d);
        kaynak << QStringLiteral("g.") + QString::fromLatin1(d);
        grup << QStringLiteral("COALESCE(SUM(%1), 0) AS %2")
                    .arg(QString::fromLatin1(f), QString::fromLatin1(d));
    }

    // Stock codes are collected here and reported after the commit, so no message box holds the
    // transaction open.
    QStringList uyarilar;
    ormo::db::Transaction t(Baglanti);
    // Dirssatir may still hold the rows of an earlier merge, which would otherwise be inserted
    // again.
    Baglanti.exec(QStringLiteral("DELETE FROM ") + dirs);
    // The subquery finds each card's lowest line number and its sums; joining back on card and
    // number picks that first line. This relies on line numbers being unique within a card, since
    // a repeated lowest number would give the card two merged rows.
    Baglanti.exec(QStringLiteral("INSERT INTO ") + dirs + QStringLiteral(" (") +
                  hedef.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                  kaynak.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + w +
                  QStringLiteral(" f INNER JOIN (SELECT Dfstsirano AS Kart, MIN(Dfsatirno) AS "
                                 "Ilk, ") +
                  grup.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + w +
                  QStringLiteral(" WHERE Dfstsirano <> 0 GROUP BY Dfstsirano) g ON f.Dfstsirano "
                                 "= g.Kart AND f.Dfsatirno = g.Ilk WHERE f.Dfstokkod <> '0'"));
    // Clears the way for the merged rows. They carry the number of their card's first line, so the
    // remaining order of the lines is kept.
    Baglanti.exec(QStringLiteral("DELETE FROM ") + w + QStringLiteral(" WHERE Dfstsirano <> 0"));

    // Keys of merged lines to recalculate, worked through once the query over Dirssatir has gone
    // out of scope.
    std::vector<int> eklenen;
    {
        Query q(Baglanti,
                QStringLiteral("SELECT * FROM ") + dirs + QStringLiteral(" ORDER BY Disatirno"));
        for (q.open(); !q.eof(); q.next()) {
            RowValues v = BosSatirDegerleri();
            for (const auto& [d, f] : ilk) {
                const QString ds = QString::fromLatin1(d);
                // The two date columns are read as serial values; the others pass through as the
                // database returns them.
                const QVariant deger =
                    ds == QStringLiteral("Dilottar") || ds == QStringLiteral("Dibeltar")
                        ? QVariant(q.asSerial(ds))
                        : q.value(ds);
                ata(v, QString::fromLatin1(f), deger);
            }
            for (const auto& [d, f] : toplam)
                ata(v, QString::fromLatin1(f), q.asDouble(QString::fromLatin1(d)));
            const double brut = q.asDouble(QStringLiteral("Diaratutar"));
            const double iskonto = q.asDouble(QStringLiteral("Diisktutar"));
            // A card whose lines carry no gross amount has no rate to derive.
            double oran = 0, kdv = 0, tutar = 0;
            // The rate is the effective one over all merged lines. A gross of 200, a discount of
            // 20 and a VAT rate of 10 give a discount rate of 10, VAT of 18.00 on the remaining
            // 180, and a total of 198.00.
            if (brut != 0) {
                oran = iskonto / brut * 100;
                kdv = Yuvarla(2, (brut - iskonto) * q.asDouble(QStringLiteral("Dikdvoran")) / 100);
                tutar = Yuvarla(2, brut - iskonto + kdv);
            }
            ata(v, QStringLiteral("Dfiskoran"), oran);
            ata(v, QStringLiteral("Dfkdvtutar"), kdv);
            ata(v, QStringLiteral("Dftutar"), tutar);
            // Dfirsno does not pass through Dirssatir, so all merged lines get this same fixed
            // value in place of a key from one note line.
            ata(v, QStringLiteral("Dfirsno"), 999);
            ata(v, QStringLiteral("Dfotvvar"), 0);
            ata(v, QStringLiteral("Dfotvtut"), 0.0);
            ata(v, QStringLiteral("Dflotkaynak"), 1);
            ata(v, QStringLiteral("Dfdegismis"), 1);
            const int key = ormo::db::insertRow(Baglanti, w, v).toInt();
            const double miktar = q.asDouble(QStringLiteral("Dimiktar"));
            const double fiyat = q.asDouble(QStringLiteral("Difiyat"));
            // Tests whether the first line's price explains the summed gross amount. 10 pieces at
            // 5 and 4 at 6 sum to 14 pieces and 74, but 14 times 5 is 70, so the line is
            // recalculated and reported. The 0.005 tolerance keeps floating-point residue from
            // counting as a difference.
            if (std::abs(Yuvarla(2, miktar * fiyat) - brut) >= 0.005) {
                uyarilar << q.asText(QStringLiteral("Distokkod"));
                eklenen.push_back(key);
            }
        }
    }
    // Runs before the commit, so the recalculated lines become final together with the merge.
    for (int key : eklenen)
        SatirHesapla(Baglanti, key, QString(), Ayarlar);
    t.commit();
    for (const QString& kod : uyarilar)
        UyariMesaj(kod + QStringLiteral(" kodlu stok birden fazla fiyatla girilmiş. Satır tutarı "
                                        "ilk fiyata göre yeniden hesaplandı. Kontrol ediniz."),
                   10001);
}

// Empties the whole work table, so it belongs before the first note; called between two notes it
// would discard the lines already added.
void IrsaliyeAktarimiBaslat(ormo::db::Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dfatsatir")));
}

// Lines with card 0 survive the merge and are removed here. A row with a number but a null card
// stays, because the comparison with 0 is not true for null.
void IrsaliyeAktarimiBitir(ormo::db::Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dfatsatir")) +
                  QStringLiteral(" WHERE Dfsatirno IS NULL OR Dfstsirano = 0"));
}
