/*
 * Brings the undelivered rest of stored order lines into the invoice's work lines, either for a
 * whole order or for chosen lines. Both ways use the same SELECT and pass each row to
 * SiparisSatiriEkle, which finds a target line, writes the values and has the line recalculated.
 * Imlec carries the row key of the last line filled from one order line to the next, so they land
 * one below the other. Each batch runs in one transaction.
 */
#include "invoicing/fatura_siparis_aktar.h"

#include "invoicing/fatura_satir_yukle.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"

#include <cmath>

using ormo::db::Query;

namespace {

const QString kDfatsatir = QStringLiteral("Dfatsatir");

// Kosul goes into the statement as SQL text, with placeholders the caller binds. The inner join
// leaves out order lines whose card no longer exists.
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
int hedefSatir(ormo::db::Connection& c, int Imlec) {
    // Stays 0 when the cursor's row does not exist, so the search below then starts from the first
    // line.
    int satirno = 0;
    {
        Query q(c, QStringLiteral("SELECT Dfsatirno, Dfstsirano FROM ") + c.work(kDfatsatir) +
                       QStringLiteral(" WHERE Sirano = :Sirano"));
        q.bind(QStringLiteral("Sirano"), Imlec);
        q.open();
        if (!q.eof()) {
            // The cursor's own line is used if it has no card.
            if (q.asInt(QStringLiteral("Dfstsirano")) == 0)
                return Imlec;
            satirno = q.asInt(QStringLiteral("Dfsatirno"));
        }
    }
    Query q(c, QStringLiteral("SELECT Sirano FROM ") + c.work(kDfatsatir) +
                   QStringLiteral(" WHERE Dfsatirno > :No AND Dfstsirano = 0 ORDER BY Dfsatirno, "
                                  "Sirano"));
    q.bind(QStringLiteral("No"), satirno);
    q.open();
    if (!q.eof())
        return q.asInt(QStringLiteral("Sirano"));
    // No empty line is left below, so one is appended at the end.
    return DfatsatirSatirEkle(c);
}

} // namespace

bool SiparisSatiriEkle(ormo::db::Connection& Baglanti, const Query& Satir, int& Imlec,
                       const FaturaHesapAyarlari& Ayarlar) {
    const double teslim = Satir.asDouble(QStringLiteral("SsTesmik"));
    // Of 10 ordered and 4 delivered, 6 remain. A line delivered in full or beyond gives 0 or less:
    // it is refused before a target is sought, so neither the table nor Imlec changes.
    const double kalan = Satir.asDouble(QStringLiteral("SsAsilmik")) - teslim;
    if (kalan <= 0)
        return false;
    // Passed back to the caller, whose next order line then starts its search from here.
    Imlec = hedefSatir(Baglanti, Imlec);
    auto d = [&](const char* ad) { return Satir.asDouble(QString::fromLatin1(ad)); };
    // Dfsipno and Dfsipsirano tie the line to its order and order line. The delivery-note link and
    // the Dfold columns are set to 0 because this line has no stored counterpart; Dfoldstno 0 also
    // makes SatirTemizle delete the line's cells instead of keeping them with state 9.
    ormo::db::RowValues v = {
        {QStringLiteral("Dfstsirano"), Satir.asInt(QStringLiteral("SsStsirano"))},
        {QStringLiteral("Dfstokkod"), Satir.asText(QStringLiteral("Stokkod"), 20)},
        {QStringLiteral("Dfstokadi"), Satir.asText(QStringLiteral("Stokadi"), 40)},
        {QStringLiteral("Dfaciklama"), Satir.asText(QStringLiteral("SsSatacik"), 50)},
        {QStringLiteral("Dfmiktar"), d("SsMiktar") - teslim},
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
    // The five discount rates and amounts differ only in the digit at the end: Ssiskor1 goes to
    // Dfiskor1, Ssisktop1 to Dfisktutar1.
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        v.push_back({QStringLiteral("Dfiskor") + n, Satir.asDouble(QStringLiteral("Ssiskor") + n)});
        v.push_back(
            {QStringLiteral("Dfisktutar") + n, Satir.asDouble(QStringLiteral("Ssisktop") + n)});
    }
    ormo::db::updateRows(Baglanti, Baglanti.work(kDfatsatir), v, QStringLiteral("Sirano"), Imlec);
    // Works from the row key, so the values above must already be stored.
    SatirHesapla(Baglanti, Imlec, QString(), Ayarlar);
    return true;
}

SiparisBaslikBilgisi SiparisSatirlariniEkle(ormo::db::Connection& Baglanti, int Siparis, int& Imlec,
                                            const FaturaHesapAyarlari& Ayarlar) {
    SiparisBaslikBilgisi b;
    ormo::db::Transaction t(Baglanti);
    {
        Query q(Baglanti, siparisSatirSql(QStringLiteral("Ssipsirano = :Siparis ORDER BY "
                                                         "Ssatirno")));
        q.bind(QStringLiteral("Siparis"), Siparis);
        // The result is ignored: an order line with nothing left is passed over and the next one
        // follows.
        for (q.open(); !q.eof(); q.next())
            SiparisSatiriEkle(Baglanti, q, Imlec, Ayarlar);
    }
    Query q(Baglanti, QStringLiteral("SELECT * FROM Siparis WHERE Sirano = :Siparis"));
    q.bind(QStringLiteral("Siparis"), Siparis);
    q.open();
    // If the order has no header row, b keeps its initial values.
    if (!q.eof()) {
        b.Fsatan = q.asInt(QStringLiteral("Ssatan"));
        // The days from order date to due date: serials 45000 and 45030 give 30. Rounding keeps a
        // difference such as 29.9999 from being cut to 29.
        b.VadeGunu = static_cast<int>(std::lround(q.asSerial(QStringLiteral("Svade")) -
                                                  q.asSerial(QStringLiteral("Starih"))));
        // The array counts from 0, the columns from 1: Ssonisktop1 goes to index 0.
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
                                               const FaturaHesapAyarlari& Ayarlar) {
    ormo::db::Transaction t(Baglanti);
    // One query serves all the keys, bound and opened anew for each. Lines are filled in the order
    // of SsSiranolar, and a key that finds no row is skipped.
    Query q(Baglanti, siparisSatirSql(QStringLiteral("SsSirano = :Satir")));
    for (int satir : SsSiranolar) {
        q.bind(QStringLiteral("Satir"), satir);
        q.open();
        if (!q.eof())
            SiparisSatiriEkle(Baglanti, q, Imlec, Ayarlar);
        q.close();
    }
    // Built after the lines are in, inside the same transaction.
    std::vector<int> siparisler = SiparisListesiDoldur(Baglanti);
    t.commit();
    return siparisler;
}
