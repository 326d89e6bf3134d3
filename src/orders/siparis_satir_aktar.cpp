/*
 * Copies what is still open of order lines into a document's line work table. A whole order or a
 * list of line ids is read through one joined select, and each row goes to SiparisSatiriEkle,
 * which works out the open quantity, finds a line to fill, writes it and has it recalculated.
 * Imlec travels by reference through all of this, so the search for a target starts at the line
 * filled before. Table and column names come through the descriptor T, so the same code serves
 * more than one kind of document.
 */
#include "orders/siparis_satir_aktar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"

#include <cmath>

using ormo::db::Query;

namespace {

// The inner join yields no row for an order line whose card is not in Stokkart, so such a line is
// not copied. Kosul is joined on as SQL text; the caller binds the parameters it names.
QString siparisSatirSql(const QString& Kosul) {
    return QStringLiteral("SELECT Sipsatir.*, Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Birim, "
                          "Stokkart.Birim2, Stokkart.Birim3, Stokkart.Birim2kar, "
                          "Stokkart.Birim3kar, Stokkart.Minfiyat, Stokkart.Maxfiyat, "
                          "Stokkart.Maxvade FROM Sipsatir INNER JOIN Stokkart ON "
                          "Stokkart.StSirano = Sipsatir.SsStsirano WHERE ") +
           Kosul;
}

// The line an order line goes into. The next line is taken only while it has no card: filling
// a typed line would lose it.
int hedefSatir(ormo::db::Connection& c, int Imlec, const BelgeSatirTanimi& T) {
    // Stays 0 when the table has no row with key Imlec; the search below then covers the lines
    // numbered above 0.
    int satirno = 0;
    {
        Query q(c, T.sql(QStringLiteral("SELECT Dfsatirno, Dfstsirano FROM ") + c.work(T.Tablo) +
                         QStringLiteral(" WHERE Sirano = :Sirano")));
        q.bind(QStringLiteral("Sirano"), Imlec);
        q.open();
        if (!q.eof()) {
            if (q.asInt(T.ad(QStringLiteral("Dfstsirano"))) == 0)
                return Imlec;
            satirno = q.asInt(T.ad(QStringLiteral("Dfsatirno")));
        }
    }
    {
        Query q(c, T.sql(QStringLiteral("SELECT Sirano FROM ") + c.work(T.Tablo) +
                         QStringLiteral(" WHERE Dfsatirno > :No AND Dfstsirano = 0 ORDER BY "
                                        "Dfsatirno, Sirano")));
        q.bind(QStringLiteral("No"), satirno);
        q.open();
        if (!q.eof())
            return q.asInt(QStringLiteral("Sirano"));
    }
    const int sonraki = c.scalar(T.sql(QStringLiteral("SELECT COALESCE(MAX(Dfsatirno), 0) FROM ") +
                                       c.work(T.Tablo)))
                            .toInt() +
                        1;
    return BosSatirEkle(c, sonraki, T);
}

// What is still open of an order line's base quantity, in the order line's own unit.
double birimdeKalan(const Query& Satir, double Kalan) {
    // Scales by the line's own ratio of quantity to base quantity. For 10 boxes holding 120 pieces
    // with 72 pieces open it gives 72 * 10 / 120 = 6 boxes. A base quantity of 0 has no ratio, so
    // Kalan comes back unchanged.
    const double asil = Satir.asDouble(QStringLiteral("Ssasilmik"));
    return asil != 0 ? Kalan * Satir.asDouble(QStringLiteral("SsMiktar")) / asil : Kalan;
}

} // namespace

bool SiparisSatiriEkle(ormo::db::Connection& Baglanti, const Query& Satir, int& Imlec,
                       const FaturaHesapAyarlari& Ayarlar, const BelgeSatirTanimi& T) {
    const double teslim = Satir.asDouble(QStringLiteral("SsTesmik"));
    const double kalan = Satir.asDouble(QStringLiteral("SsAsilmik")) - teslim;
    // Leaves before hedefSatir runs, so a fully or over-delivered line neither moves Imlec nor
    // adds a line.
    if (kalan <= 0)
        return false;
    Imlec = hedefSatir(Baglanti, Imlec, T);
    auto d = [&](const char* ad) { return Satir.asDouble(QString::fromLatin1(ad)); };
    // Dfmiktar and Dfasilmik hold the same open quantity, in the order line's unit and in the base
    // unit. Dfsipno and Dfsipsirano tie the line to its order and order line;
    // SecilenSiparisleriListele reads Dfsipno back.
    ormo::db::RowValues v = {
        {QStringLiteral("Dfstsirano"), Satir.asInt(QStringLiteral("SsStsirano"))},
        {QStringLiteral("Dfstokkod"), Satir.asText(QStringLiteral("Stokkod"), 20)},
        {QStringLiteral("Dfstokadi"), Satir.asText(QStringLiteral("Stokadi"), 40)},
        {QStringLiteral("Dfaciklama"), Satir.asText(QStringLiteral("SsSatacik"), 50)},
        {QStringLiteral("Dfmiktar"), birimdeKalan(Satir, kalan)},
        {QStringLiteral("Dffiyat"), d("SsFiyat")},
        {QStringLiteral("Dfmaxvade"), Satir.asInt(QStringLiteral("Maxvade"))},
        {QStringLiteral("Dfminfiyat"), d("Minfiyat")},
        {QStringLiteral("Dfmaxfiyat"), d("Maxfiyat")},
        {QStringLiteral("Dfbirim"), Satir.asText(QStringLiteral("SsBirim"), 10)},
        {QStringLiteral("Dfbirim1"), Satir.asText(QStringLiteral("Birim"), 10)},
        {QStringLiteral("Dfbirim2"), Satir.asText(QStringLiteral("Birim2"), 10)},
        {QStringLiteral("Dfbirim3"), Satir.asText(QStringLiteral("Birim3"), 10)},
        {QStringLiteral("Dfbir2mik"), d("Birim2kar")},
        {QStringLiteral("Dfbir3mik"), d("Birim3kar")},
        {QStringLiteral("Dfbirimmik"), 0.0},
        {QStringLiteral("Dfasilmik"), kalan},
        {QStringLiteral("Dftesmik"), teslim},
        {QStringLiteral("Dfdepo"), 0},
        {QStringLiteral("Dfdepomik"), 0.0},
        {QStringLiteral("Dfsipno"), Satir.asInt(QStringLiteral("Ssipsirano"))},
        {QStringLiteral("Dfsipsirano"), Satir.asInt(QStringLiteral("SsSirano"))},
        {QStringLiteral("Dfirsno"), 0},
        {QStringLiteral("Dfaratutar"), d("SsAratutar")},
        {QStringLiteral("Dfkdvoran"), d("SsKdvoran")},
        {QStringLiteral("Dfkdvtutar"), d("SsKdvtutar")},
        {QStringLiteral("Dfotvvar"), 0},
        {QStringLiteral("Dfotvtut"), 0.0},
        {QStringLiteral("Dfiskoran"), d("Ssiskor")},
        {QStringLiteral("Dfisktutar"), d("Ssisktop")},
        {QStringLiteral("Dftutar"), 0.0},
        {QStringLiteral("Dfoldsatirno"), 0},
        {QStringLiteral("Dfoldstno"), 0},
        {QStringLiteral("Dfoldmiktar"), 0.0},
        {QStringLiteral("Dfdegismis"), 1},
    };
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        v.push_back({QStringLiteral("Dfiskor") + n, Satir.asDouble(QStringLiteral("Ssiskor") + n)});
        v.push_back(
            {QStringLiteral("Dfisktutar") + n, Satir.asDouble(QStringLiteral("Ssisktop") + n)});
    }
    // The write has to come first: SatirHesapla receives only the key of the line, not these
    // values.
    GirisSatiriGuncelle(Baglanti, Imlec, v, T);
    SatirHesapla(Baglanti, Imlec, QString(), Ayarlar, T);
    return true;
}

SiparisBaslikBilgisi SiparisSatirlariniEkle(ormo::db::Connection& Baglanti, int Siparis, int& Imlec,
                                            const FaturaHesapAyarlari& Ayarlar,
                                            const BelgeSatirTanimi& T) {
    SiparisBaslikBilgisi b;
    ormo::db::Transaction t(Baglanti);
    {
        Query q(Baglanti, siparisSatirSql(QStringLiteral("Ssipsirano = :Siparis ORDER BY "
                                                         "Ssatirno")));
        q.bind(QStringLiteral("Siparis"), Siparis);
        for (q.open(); !q.eof(); q.next())
            SiparisSatiriEkle(Baglanti, q, Imlec, Ayarlar, T);
    }
    Query q(Baglanti, QStringLiteral("SELECT * FROM Siparis WHERE Sirano = :Siparis"));
    q.bind(QStringLiteral("Siparis"), Siparis);
    q.open();
    if (!q.eof()) {
        b.Fsatan = q.asInt(QStringLiteral("Ssatan"));
        // Rounded to the nearest whole day, so a difference of 29.9999 gives 30 and not 29. A
        // delivery date before the order date gives a negative count.
        b.VadeGunu = static_cast<int>(std::lround(q.asSerial(QStringLiteral("Svade")) -
                                                  q.asSerial(QStringLiteral("Starih"))));
        for (int i = 0; i < 5; ++i)
            b.SonIskontoTutarlari[i] =
                q.asDouble(QStringLiteral("Ssonisktop") + QString::number(i + 1));
    }
    q.close();
    t.commit();
    return b;
}

std::vector<int> SecilenSiparisSatirlariniEkle(ormo::db::Connection& Baglanti,
                                               const std::vector<int>& SsSiranolar, int& Imlec,
                                               const FaturaHesapAyarlari& Ayarlar,
                                               const BelgeSatirTanimi& T) {
    ormo::db::Transaction t(Baglanti);
    Query q(Baglanti, siparisSatirSql(QStringLiteral("SsSirano = :Satir")));
    // One statement serves the whole list: each round binds the next id and closes the cursor
    // before it is opened again. An id without a row is passed over.
    for (int satir : SsSiranolar) {
        q.bind(QStringLiteral("Satir"), satir);
        q.open();
        if (!q.eof())
            SiparisSatiriEkle(Baglanti, q, Imlec, Ayarlar, T);
        q.close();
    }
    // Reads the whole work table, so orders whose lines were there before this call are listed
    // too.
    std::vector<int> siparisler = SecilenSiparisleriListele(Baglanti, T);
    t.commit();
    return siparisler;
}

std::vector<int> SecilenSiparisleriListele(ormo::db::Connection& Baglanti,
                                           const BelgeSatirTanimi& T) {
    // Grouping leaves one row per order, and HAVING drops the 0 of lines that come from no order:
    // 12, 0, 7, 12 gives 7, 12.
    Query q(Baglanti, T.sql(QStringLiteral("SELECT Dfsipno FROM ") + Baglanti.work(T.Tablo) +
                            QStringLiteral(" GROUP BY Dfsipno HAVING Dfsipno <> 0 ORDER BY "
                                           "Dfsipno")));
    std::vector<int> siparisler;
    for (q.open(); !q.eof(); q.next())
        siparisler.push_back(q.asInt(T.ad(QStringLiteral("Dfsipno"))));
    return siparisler;
}
