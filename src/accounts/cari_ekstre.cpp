/*
 * Builds the statement of one account in the work table Dcariekst and supplies the queries that
 * read it. The filter is turned into a list of sources (movements and, if asked, delivery notes,
 * each split by side), and each source is copied by an INSERT ... SELECT, so its rows never pass
 * through the program. EkstreOlustur writes everything at once; EkstreYazici writes a first
 * portion with basla and the rest with devam, remembering where each source stopped. Both empty
 * the table first, so it holds one statement at a time.
 */
#include "accounts/cari_ekstre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "shell/util/numbers_text_dates.h"
#include "workdb/work_tables.h"

#include <QHash>
#include <vector>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kTablo = QStringLiteral("Dcariekst");

// What one source gives each statement column; the stock-line columns are always empty.
struct SatirIfadeleri {
    // Each field is an SQL expression, not a value: a column, a constant or a placeholder that the
    // source's parameters must bind.
    QString Cariharkod, Tarih, Saat, Vade, Tur, Fisno, Fistip, Orijin, DovKur, DovGiren, DovCikan,
        Kdv, Iskonto, Tutar, Giren, Cikan, Aciklama, Karsievrak, Karsievrno;
};

// Texts are cut to the width of their statement column, as the work table declares it.
QString kesik(const QString& ifade, const QString& sutun) {
    // The widths are read once from the table's declaration. A name that is not a text column
    // there gives width 0, which would cut the text to nothing.
    static const QHash<QString, int> genislikler = [] {
        ormo::db::Schema s;
        CariCalismaTablolariTanimla(s);
        QHash<QString, int> g;
        for (const ormo::db::ColumnDef& c : s.find(kTablo)->columns)
            if (c.type == ormo::db::ColumnType::Text)
                g.insert(c.name.toLower(), c.width);
        return g;
    }();
    return QStringLiteral("SUBSTR(%1, 1, %2)").arg(ifade).arg(genislikler.value(sutun.toLower()));
}

// `sira`: the order the rows are written in, so that rows equal in the statement's order keep
// the same place in a statement written whole and one written in parts; `satir` limits them
// (0: every row). The rows written.
int satirlariEkle(Connection& Sirket, const SatirIfadeleri& d, const QString& kaynak,
                  const QVariantMap& parametreler, const QString& sira = {}, int satir = 0) {
    // Names and expressions stand in pairs and both lists of the INSERT are built from them, so a
    // column added here cannot shift the values of the others. Sirano is left out: the rows get it
    // as they are written.
    const std::vector<std::pair<const char*, QString>> sutunlar = {
        {"Siralama", QStringLiteral("1")},
        {"Cariharkod", d.Cariharkod},
        {"Tarih", d.Tarih},
        {"Saat", kesik(d.Saat, QStringLiteral("Saat"))},
        {"Vade", d.Vade},
        {"Tur", d.Tur},
        {"Fisno", kesik(d.Fisno, QStringLiteral("Fisno"))},
        {"Fistip", kesik(d.Fistip, QStringLiteral("Fistip"))},
        {"Orijin", kesik(d.Orijin, QStringLiteral("Orijin"))},
        {"Stokkod", QStringLiteral("''")},
        {"Stokadi", QStringLiteral("''")},
        {"DovKur", d.DovKur},
        {"DovGiren", d.DovGiren},
        {"DovCikan", d.DovCikan},
        {"DovFiyat", QStringLiteral("0")},
        {"Fiyat", QStringLiteral("0")},
        {"BrutMiktar", QStringLiteral("0")},
        {"FireMiktar", QStringLiteral("0")},
        {"Miktar", QStringLiteral("0")},
        {"Kdv", d.Kdv},
        {"Iskonto", d.Iskonto},
        {"Tutar", d.Tutar},
        {"Giren", d.Giren},
        {"Cikan", d.Cikan},
        {"Aciklama", kesik(d.Aciklama, QStringLiteral("Aciklama"))},
        {"Karsievrak", kesik(d.Karsievrak, QStringLiteral("Karsievrak"))},
        {"Karsievrno", d.Karsievrno},
    };
    QStringList adlar, ifadeler;
    for (const auto& [ad, ifade] : sutunlar) {
        adlar << QString::fromLatin1(ad);
        ifadeler << ifade;
    }
    Query q(Sirket, QStringLiteral("INSERT INTO ") + Sirket.work(kTablo) + QStringLiteral(" (") +
                        adlar.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                        ifadeler.join(QStringLiteral(", ")) + u' ' + kaynak +
                        (sira.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sira) +
                        (satir > 0 ? QStringLiteral(" LIMIT %1").arg(satir) : QString()));
    for (auto it = parametreler.begin(); it != parametreler.end(); ++it)
        q.bind(it.key(), it.value());
    q.execSql();
    return q.rowsAffected();
}

// The side of a row: credit rows fill Giren, debit rows Cikan.
QString taraf(bool alacak, bool girenSutunu, const QString& tutar) {
    // For an amount of 100 a credit row gets 100 in Giren and 0 in Cikan, a debit row the reverse.
    return alacak == girenSutunu ? tutar : QStringLiteral("0");
}

QVariantMap donem(const EkstreFiltresi& f) {
    // The end is exclusive and one day later: with Bittar 31 March the bound is 1 April, so a
    // movement with a time of day on the 31st still counts.
    return {{QStringLiteral("Crsirano"), f.Crsirano},
            {QStringLiteral("Bastar"), ormo::db::toSerial(f.Bastar)},
            {QStringLiteral("Bitis"), ormo::db::toSerial(f.Bittar.addDays(1))}};
}

// Sums before the start, per side: [side] = {amount, currency amount}.
struct Toplamlar {
    // The index is the value of Islem or Itur, 1 for credit and 2 for debit; place 0 stays unused.
    double tutar[3] = {0, 0, 0};
    double doviz[3] = {0, 0, 0};
};

// `donemde`: the sums within the period instead.
Toplamlar toplamlar(Connection& Sirket, const EkstreFiltresi& f, bool irsaliye, bool donemde) {
    Toplamlar t;
    QVariantMap p = donem(f);
    // The condition for the sums before the start has no upper bound, so its parameter must go
    // too.
    if (!donemde)
        p.remove(QStringLiteral("Bitis"));
    const auto aralik = [donemde](const QString& sutun) {
        return donemde ? QString(QStringLiteral(" >= :Bastar AND ") + sutun +
                                 QStringLiteral(" < :Bitis"))
                       : QStringLiteral(" < :Bastar");
    };
    Query q(Sirket, QStringLiteral("SELECT Islem, SUM(Miktar) AS Tutar, SUM(Dovtutar) AS Doviz "
                                   "FROM Carihar WHERE Crsirano = :Crsirano AND Islem IN (1, 2) "
                                   "AND Tarih") +
                        aralik(QStringLiteral("Tarih")) + QStringLiteral(" GROUP BY Islem"));
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    for (; !q.eof(); q.next()) {
        // The IN (1, 2) of the query keeps this index inside the arrays; a value above 2 would
        // write past their end.
        const int i = q.asInt(QStringLiteral("Islem"));
        t.tutar[i] += q.asDouble(QStringLiteral("Tutar"));
        t.doviz[i] += q.asDouble(QStringLiteral("Doviz"));
    }
    q.close();
    if (!irsaliye)
        return t;
    // Notes not invoiced yet move the amount only: they have no currency amount here.
    q.setSql(QStringLiteral("SELECT Itur, SUM(Itutar) AS Tutar FROM Irsaliye WHERE Crsirano = "
                            ":Crsirano AND Ifatno = 0 AND Itur IN (1, 2) AND Itarih") +
             aralik(QStringLiteral("Itarih")) + QStringLiteral(" GROUP BY Itur"));
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    for (; !q.eof(); q.next())
        t.tutar[q.asInt(QStringLiteral("Itur"))] += q.asDouble(QStringLiteral("Tutar"));
    return t;
}

// The carried-over balance, amount and currency amount; false when there is none.
bool devir(Connection& Sirket, const EkstreFiltresi& f, double& b, double& d) {
    const Toplamlar t = toplamlar(Sirket, f, f.Irsaliye, false);
    // Sums of many amounts carry float noise: a remainder below a kuruş is none.
    b = t.tutar[1] - t.tutar[2];
    d = t.doviz[1] - t.doviz[2];
    // Each remainder is judged by itself: 0.004 becomes 0, while 0.01 stays, and what stays is not
    // rounded. A settled amount can still leave a currency balance, which alone is enough for a
    // carried-over row.
    if (Yuvarla(2, b) == 0)
        b = 0;
    if (Yuvarla(2, d) == 0)
        d = 0;
    return b != 0 || d != 0;
}

void devirSatiri(Connection& Sirket, const EkstreFiltresi& f) {
    double b = 0, d = 0;
    if (!devir(Sirket, f, b, d))
        return;
    // The rate is the one implied by the two balances: 250 over 10 gives 25. Without a currency
    // balance it is 0, which avoids a division by zero.
    const double kur = d != 0 ? b / d : 0;
    // Dated the day before the period, the row sorts ahead of all others in the statement.
    const double tarih = ormo::db::toSerial(f.Bastar.addDays(-1));
    const QString devir = QStringLiteral("Devir");
    // The sign picks the side and the columns hold the size: b = -250 gives Tur 2, Tutar 250,
    // Giren 0 and Cikan 250. The currency balance picks its side by its own sign, so the two may
    // stand on opposite sides.
    Sirket.exec(
        QStringLiteral("INSERT INTO ") + Sirket.work(kTablo) +
            QStringLiteral(" (Siralama, Cariharkod, Tarih, Saat, Vade, Tur, Fisno, Fistip, Orijin, "
                           "Stokkod, Stokadi, DovKur, DovGiren, DovCikan, DovFiyat, Fiyat, "
                           "BrutMiktar, FireMiktar, Miktar, Kdv, Iskonto, Tutar, Giren, Cikan, "
                           "Aciklama, Karsievrak, Karsievrno) VALUES (1, 0, :Tarih, '', :Tarih2, "
                           ":Tur, '', :Fistip, '', '', '', :DovKur, :DovGiren, :DovCikan, 0, 0, 0, "
                           "0, 0, 0, 0, :Tutar, :Giren, :Cikan, :Aciklama, '', 0)"),
        {{QStringLiteral("Tarih"), tarih},
         {QStringLiteral("Tarih2"), tarih},
         {QStringLiteral("Tur"), b > 0 ? 1 : 2},
         {QStringLiteral("Fistip"), devir},
         {QStringLiteral("DovKur"), kur},
         {QStringLiteral("DovGiren"), d > 0 ? d : 0.0},
         {QStringLiteral("DovCikan"), d > 0 ? 0.0 : -d},
         {QStringLiteral("Tutar"), b > 0 ? b : -b},
         {QStringLiteral("Giren"), b > 0 ? b : 0.0},
         {QStringLiteral("Cikan"), b > 0 ? 0.0 : -b},
         {QStringLiteral("Aciklama"), devir}});
}

// One source of statement rows, in the statement's order: its date and key (the row's
// Cariharkod, or Karsievrno for delivery notes) break every tie within it.
struct Kaynak {
    SatirIfadeleri d;
    QString kaynak; // FROM ... WHERE ...
    QVariantMap p;
    QString tarih, anahtar; // the source's columns of the order
    QString satirAnahtari;  // the statement column its key is written to
};

// The left join keeps a movement whose Tur is unknown to Chartip: it comes without Fistip and
// Orijin, but its amount stays in the statement.
Kaynak hareketKaynagi(const EkstreFiltresi& f, int islem) {
    const bool alacak = islem == 1;
    Kaynak k;
    SatirIfadeleri& d = k.d;
    d.Cariharkod = QStringLiteral("Carihar.Cariharkod");
    d.Tarih = QStringLiteral("Carihar.Tarih");
    d.Saat = QStringLiteral("Carihar.Saat");
    d.Vade = QStringLiteral("Carihar.Valor");
    d.Tur = QStringLiteral("Carihar.Tur");
    d.Fisno = QStringLiteral("Carihar.Carifisno");
    d.Fistip = QStringLiteral("Chartip.Kisaadi");
    d.Orijin = QStringLiteral("Chartip.Orijin");
    d.DovKur = QStringLiteral("Carihar.Dovkur");
    d.DovGiren = taraf(alacak, true, QStringLiteral("Carihar.Dovtutar"));
    d.DovCikan = taraf(alacak, false, QStringLiteral("Carihar.Dovtutar"));
    d.Kdv = d.Iskonto = QStringLiteral("0");
    d.Tutar = QStringLiteral("Carihar.Miktar");
    d.Giren = taraf(alacak, true, d.Tutar);
    d.Cikan = taraf(alacak, false, d.Tutar);
    d.Aciklama = QStringLiteral("Carihar.Aciklama");
    d.Karsievrak = QStringLiteral("Carihar.Karsievrak");
    d.Karsievrno = QStringLiteral("Carihar.Karsievrno");
    k.kaynak = QStringLiteral("FROM Carihar LEFT JOIN Chartip ON Carihar.Tur = Chartip.Carhartip "
                              "WHERE Carihar.Crsirano = :Crsirano AND Carihar.Islem = :Islem AND "
                              "Carihar.Tarih >= :Bastar AND Carihar.Tarih < :Bitis");
    k.p = donem(f);
    k.p.insert(QStringLiteral("Islem"), islem);
    k.tarih = QStringLiteral("Carihar.Tarih");
    k.anahtar = QStringLiteral("Carihar.Cariharkod");
    k.satirAnahtari = QStringLiteral("Cariharkod");
    return k;
}

Kaynak irsaliyeKaynagi(const EkstreFiltresi& f, int itur) {
    const bool alacak = itur == 1;
    Kaynak k;
    SatirIfadeleri& d = k.d;
    // With Cariharkod 0 the notes sort before movements of the same Tarih that have a positive
    // key. The currency columns are 0 because toplamlar counts no currency for notes either.
    d.Cariharkod = d.Tur = d.DovKur = d.DovGiren = d.DovCikan = QStringLiteral("0");
    d.Tarih = QStringLiteral("Itarih");
    d.Saat = QStringLiteral("ISaat");
    d.Vade = QStringLiteral("Ivade");
    d.Fisno = d.Karsievrak = QStringLiteral("Ibelgeno");
    d.Fistip = QStringLiteral(":Ad");
    d.Orijin = QStringLiteral(":Ad2");
    d.Kdv = QStringLiteral("Ikdvtop");
    d.Iskonto = QStringLiteral("Iirsgisktop");
    d.Tutar = QStringLiteral("Itutar");
    d.Giren = taraf(alacak, true, d.Tutar);
    d.Cikan = taraf(alacak, false, d.Tutar);
    d.Aciklama = QStringLiteral("Iaciklama1");
    d.Karsievrno = QStringLiteral("Sirano");
    // Ifatno = 0 must match the condition in toplamlar, or the rows and the totals would count
    // different notes.
    k.kaynak = QStringLiteral("FROM Irsaliye WHERE Crsirano = :Crsirano AND Ifatno = 0 AND Itur = "
                              ":Itur AND Itarih >= :Bastar AND Itarih < :Bitis");
    k.p = donem(f);
    k.p.insert(QStringLiteral("Itur"), itur);
    k.p.insert(QStringLiteral("Ad"), QStringLiteral("İrsaliye"));
    k.p.insert(QStringLiteral("Ad2"), QStringLiteral("İrsaliye"));
    k.tarih = QStringLiteral("Itarih");
    k.anahtar = QStringLiteral("Sirano");
    // Cariharkod is 0 in these rows, so yazilan has to read the key back from Karsievrno.
    k.satirAnahtari = QStringLiteral("Karsievrno");
    return k;
}

// The movements, then the delivery notes the filter asks for, each side in turn.
std::vector<Kaynak> kaynaklar(const EkstreFiltresi& f) {
    // The number and order of the sources depend on the filter alone. EkstreYazici relies on this,
    // as it matches its positions to the list by index.
    std::vector<Kaynak> k = {hareketKaynagi(f, 1), hareketKaynagi(f, 2)};
    if (f.Irsaliye) {
        k.push_back(irsaliyeKaynagi(f, 1));
        k.push_back(irsaliyeKaynagi(f, 2));
    }
    return k;
}

// Up to `satir` rows of the source (0: every row) after the row of its order given by `sonra`
// (date and key; empty: from its first row). The rows written.
int kaynagiYaz(Connection& Sirket, const Kaynak& k, int satir, const QVariantList& sonra = {}) {
    QString kaynak = k.kaynak;
    QVariantMap p = k.p;
    // After a last row with date 45000 and key 17 this takes the rest of 45000 with keys above 17,
    // then the later dates. That leaves neither repeats nor gaps only while the rows are written
    // in order of the same two columns.
    if (!sonra.isEmpty()) {
        // Led by the date alone, so that both engines seek the index to the last date written.
        kaynak += QStringLiteral(" AND %1 >= :SonTarih AND (%1 > :SonTarih2 OR %2 > :SonAnahtar)")
                      .arg(k.tarih, k.anahtar);
        p.insert(QStringLiteral("SonTarih"), sonra[0]);
        p.insert(QStringLiteral("SonTarih2"), sonra[0]);
        p.insert(QStringLiteral("SonAnahtar"), sonra[1]);
    }
    return satirlariEkle(Sirket, k.d, kaynak, p, k.tarih + QStringLiteral(", ") + k.anahtar, satir);
}

// The cheque rows and the choice of movements to delete share this text, so both cover the same
// bordereaux. The inner joins drop a line whose cheque is missing from Cek.
const QString kBordroKaynagi = QStringLiteral(
    "FROM (Borsatir INNER JOIN Borbas ON Borsatir.Bordrosira = Borbas.Sirano) INNER JOIN Cek ON "
    "Borsatir.Ceksirano = Cek.Csirano WHERE Borbas.Crsirano = :Crsirano AND Borbas.Tarih >= "
    ":Bastar AND Borbas.Tarih < :Bitis");

// Puts one row per cheque in place of the bordereau's single movement, so the movements must
// already be in the work table when it runs.
void bordroCekleri(Connection& Sirket, const EkstreFiltresi& f) {
    for (const int calistipi : {1, 2}) {
        const bool alacak = calistipi == 1;
        SatirIfadeleri d;
        d.Cariharkod = QStringLiteral("Borbas.Crharno");
        d.Tarih = QStringLiteral("Borbas.Tarih");
        d.Saat = QStringLiteral("''");
        d.Vade = QStringLiteral("Borsatir.Vade");
        d.Tur = d.Kdv = d.Iskonto = QStringLiteral("0");
        d.Fisno = d.Karsievrak = QStringLiteral("Borsatir.Cekno");
        d.Fistip = QStringLiteral(":Ad");
        d.Orijin = QStringLiteral(":Ad2");
        d.DovKur = QStringLiteral("Borsatir.Cdovkur");
        d.DovGiren = taraf(alacak, true, QStringLiteral("Borsatir.Cdoviz"));
        d.DovCikan = taraf(alacak, false, QStringLiteral("Borsatir.Cdoviz"));
        d.Tutar = QStringLiteral("Borsatir.Tutar");
        d.Giren = taraf(alacak, true, d.Tutar);
        d.Cikan = taraf(alacak, false, d.Tutar);
        d.Aciklama = QStringLiteral("Borsatir.Bankakod");
        d.Karsievrno = QStringLiteral("Borsatir.Ceksirano");
        QVariantMap p = donem(f);
        p.insert(QStringLiteral("Calistipi"), calistipi);
        p.insert(QStringLiteral("Ad"), QStringLiteral("Çek"));
        p.insert(QStringLiteral("Ad2"), QStringLiteral("Çek"));
        satirlariEkle(Sirket, d,
                      kBordroKaynagi + QStringLiteral(" AND Borbas.Calistipi = :Calistipi"), p);
    }
    // Only the bordereau movements whose cheques now stand in the statement go: one whose
    // bordereau shows no cheque here keeps its amount, so the balance stays right.
    Query q(Sirket, QStringLiteral("SELECT DISTINCT Borbas.Crharno ") + kBordroKaynagi +
                        QStringLiteral(" AND Borbas.Calistipi IN (1, 2)"));
    const QVariantMap p = donem(f);
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    // The keys are gathered and the query closed before the deletions begin; DISTINCT gives a
    // bordereau of ten cheques one deletion.
    std::vector<int> hareketler;
    for (; !q.eof(); q.next())
        hareketler.push_back(q.asInt(QStringLiteral("Crharno")));
    q.close();
    // The cheque rows carry the same Cariharkod as their movement; their Tur of 0 is what keeps
    // them out of this deletion.
    Query sil(Sirket,
              QStringLiteral("DELETE FROM ") + Sirket.work(kTablo) +
                  QStringLiteral(" WHERE Tur IN (32, 33, 34) AND Cariharkod = :Cariharkod"));
    for (const int h : hareketler) {
        sil.bind(QStringLiteral("Cariharkod"), h);
        sil.execSql();
    }
}

// Where a source stands after `Yazilan` of at most `Satir` rows (0: every row left) were written.
EkstreYazici::Konum yazilan(Connection& Sirket, const Kaynak& k, int Yazilan, int Satir) {
    EkstreYazici::Konum o;
    // With a limit of 100, 99 rows mean that the source ran out. Exactly 100 leave it open even if
    // nothing remains; the next call then writes 0 rows and closes it.
    o.bitti = Satir <= 0 || Yazilan < Satir;
    if (o.bitti)
        return o;
    // The last row written is the source's last so far: rows are numbered as they are written.
    Query q(Sirket, QStringLiteral("SELECT Tarih, %1 AS Anahtar FROM %2 WHERE Sirano = (SELECT "
                                   "MAX(Sirano) FROM %2)")
                        .arg(k.satirAnahtari, Sirket.work(kTablo)));
    q.open();
    // This date and key go back into kaynagiYaz as `sonra`. They must be read before another
    // source writes, or MAX(Sirano) would point at that source's row.
    o.son = {q.value(QStringLiteral("Tarih")), q.value(QStringLiteral("Anahtar"))};
    return o;
}

} // namespace

// Crsirano is filled in even when the card is missing, so Bulundu, not the key, tells whether the
// texts were read.
EkstreCarisi EkstreCarisiOku(Connection& Sirket, int Crsirano) {
    EkstreCarisi c;
    c.Crsirano = Crsirano;
    Query q(Sirket, QStringLiteral("SELECT Crsirano, Carikod, Unvan, Adres1, Adres2, Telefon1, "
                                   "Sehir, Banka1 FROM Carikart WHERE Crsirano = :Crsirano"));
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    q.open();
    if (q.eof())
        return c;
    c.Bulundu = true;
    c.Carikod = q.asText(QStringLiteral("Carikod"));
    c.Unvan = q.asText(QStringLiteral("Unvan"));
    c.Adres1 = q.asText(QStringLiteral("Adres1"));
    c.Adres2 = q.asText(QStringLiteral("Adres2"));
    c.Telefon1 = q.asText(QStringLiteral("Telefon1"));
    c.Sehir = q.asText(QStringLiteral("Sehir"));
    c.Banka1 = q.asText(QStringLiteral("Banka1"));
    return c;
}

// Takes the range of the movements and widens it by that of the delivery notes: 5 January to 20
// March, with notes from 2 January to 1 February, gives 2 January to 20 March. Invoiced notes
// count too. When the result is false, Bastar and Bittar stay as they were.
bool EkstreTarihAraligiBul(Connection& Sirket, int Crsirano, QDate& Bastar, QDate& Bittar) {
    bool bulundu = false;
    const auto aralik = [&](const QString& sql, bool genislet) {
        Query q(Sirket, sql);
        q.bind(QStringLiteral("Crsirano"), Crsirano);
        q.open();
        const double ilk = q.asSerial(QStringLiteral("Bastar"));
        const double son = q.asSerial(QStringLiteral("Bittar"));
        // MIN and MAX return one row even for an account without entries, so emptiness shows in
        // the value and not in eof.
        if (ilk <= 0)
            return;
        const QDate a = ormo::db::dateFromSerial(ilk), b = ormo::db::dateFromSerial(son);
        // Until a range has been found, the caller's own dates must not enter the comparison, so
        // notes alone set both ends.
        if (!genislet || !bulundu) {
            Bastar = a;
            Bittar = b;
        } else {
            Bastar = std::min(Bastar, a);
            Bittar = std::max(Bittar, b);
        }
        bulundu = true;
    };
    aralik(QStringLiteral("SELECT MAX(Tarih) AS Bittar, MIN(Tarih) AS Bastar FROM Carihar WHERE "
                          "Crsirano = :Crsirano"),
           false);
    aralik(QStringLiteral("SELECT MAX(Itarih) AS Bittar, MIN(Itarih) AS Bastar FROM Irsaliye "
                          "WHERE Crsirano = :Crsirano"),
           true);
    return bulundu;
}

// The cheques come last because bordroCekleri deletes rows written by the loop before it. The
// limit of 0 takes each source whole.
void EkstreOlustur(Connection& Sirket, const EkstreFiltresi& Filtre) {
    Sirket.exec(QStringLiteral("DELETE FROM ") + Sirket.work(kTablo));
    if (Filtre.Devir)
        devirSatiri(Sirket, Filtre);
    for (const Kaynak& k : kaynaklar(Filtre))
        kaynagiYaz(Sirket, k, 0);
    if (Filtre.Cekbordro)
        bordroCekleri(Sirket, Filtre);
}

// Cheques replace movements only once these are all written, a step that basla and devam do not
// perform, so such a statement has to be written whole by EkstreOlustur.
bool EkstreBastanGosterilir(const EkstreFiltresi& Filtre) {
    return !Filtre.Cekbordro;
}

// The writer and its positions end with this call, so the rest cannot be continued from here; that
// takes an EkstreYazici the caller keeps.
bool EkstreBasiniOlustur(Connection& Sirket, const EkstreFiltresi& Filtre, int Satir) {
    EkstreYazici y;
    return y.basla(Sirket, Filtre, Satir);
}

// Starts afresh: the old positions are dropped along with the rows they referred to, and the
// filter is kept because devam rebuilds its sources from it.
bool EkstreYazici::basla(Connection& Sirket, const EkstreFiltresi& Filtre, int Satir) {
    filtre_ = Filtre;
    konumlar_.clear();
    Sirket.exec(QStringLiteral("DELETE FROM ") + Sirket.work(kTablo));
    if (Filtre.Devir)
        devirSatiri(Sirket, Filtre);
    // The first rows of each source hold the first rows of them all.
    for (const Kaynak& k : kaynaklar(Filtre))
        konumlar_.push_back(yazilan(Sirket, k, kaynagiYaz(Sirket, k, Satir), Satir));
    Query q(Sirket, QStringLiteral("SELECT COUNT(*) AS Adet FROM ") + Sirket.work(kTablo));
    q.open();
    // True means that the whole statement stands in fewer than Satir rows. False does not prove
    // that rows remain: with 100, two sources of 60 are both complete yet count 120. The method
    // bitti answers that question.
    return q.asInt(QStringLiteral("Adet")) < Satir;
}

// Each call continues only the first unfinished source, so it writes at most Satir rows, or all
// that source has left when Satir is 0. Sources need not advance together, since the reading query
// sorts the rows.
bool EkstreYazici::devam(Connection& Sirket, int Satir) {
    const std::vector<Kaynak> k = kaynaklar(filtre_);
    for (size_t i = 0; i < konumlar_.size(); ++i) {
        Konum& o = konumlar_[i];
        if (o.bitti)
            continue;
        o = yazilan(Sirket, k[i], kaynagiYaz(Sirket, k[i], Satir, o.son), Satir);
        break;
    }
    return bitti();
}

bool EkstreYazici::bitti() const {
    for (const Konum& o : konumlar_)
        if (!o.bitti)
            return false;
    return true;
}

// Gives up the rest: with the sources marked finished, devam writes nothing more and returns true.
// The rows already in the work table stay.
void EkstreYazici::birak() {
    for (Konum& o : konumlar_)
        o.bitti = true;
}

void EkstreToplamlari(Connection& Sirket, const EkstreFiltresi& Filtre, double& Girtop,
                      double& Ciktop) {
    // Summed from the movements and notes themselves, not from the work table, so the totals cover
    // the full period even while only a first portion is written.
    const Toplamlar t = toplamlar(Sirket, Filtre, Filtre.Irsaliye, true);
    Girtop = t.tutar[1];
    Ciktop = t.tutar[2];
    double b = 0, d = 0;
    // Adds the balance to the side where devirSatiri puts it: b = -250 raises Ciktop by 250.
    if (Filtre.Devir && devir(Sirket, Filtre, b, d)) {
        Girtop += b > 0 ? b : 0.0;
        Ciktop += b > 0 ? 0.0 : -b;
    }
}

// A Satir of 0 or less sets no limit. Read with the Satir that was given to basla, the query
// returns the same rows before and after the later portions.
QString EkstreSatirSorgusu(const Connection& Sirket, int Satir) {
    return EkstreSatirSecimi(Sirket) + QStringLiteral(" ORDER BY ") + EkstreSatirSirasi() +
           (Satir > 0 ? QStringLiteral(" LIMIT %1").arg(Satir) : QString());
}

QString EkstreSatirSecimi(const Connection& Sirket) {
    return QStringLiteral("SELECT * FROM ") + Sirket.work(kTablo);
}

// Sirano settles the ties: delivery notes share Cariharkod 0, and the cheques of one bordereau
// share that of its movement.
QString EkstreSatirSirasi() {
    return QStringLiteral("Tarih, Cariharkod, Sirano");
}

// The caller still has to bind :Crsirano in the returned text. Any Stislem but 1 counts as 2. A
// line without a stock card drops out, while one whose Sttur is unknown to Shartip stays, with a
// NULL Tipprompt.
QString EkstreStokSorgusu(int Stislem, const QString& SiralamaAlani) {
    static const QHash<QString, QString> siralamalar = {
        {QStringLiteral("stsirano"), QStringLiteral("Stokhar.Stsirano")},
        {QStringLiteral("stokkod"), QStringLiteral("Stokkart.Stokkod")},
        {QStringLiteral("stokadi"), QStringLiteral("Stokkart.Stokadi")},
        {QStringLiteral("barkod"), QStringLiteral("Stokkart.Barkod")},
        {QStringLiteral("tipprompt"), QStringLiteral("Shartip.Tipprompt")},
        {QStringLiteral("sttarih"), QStringLiteral("Stokhar.Sttarih")},
        {QStringLiteral("stsaat"), QStringLiteral("Stokhar.Stsaat")},
        {QStringLiteral("stadet"), QStringLiteral("Stokhar.Stadet")},
        {QStringLiteral("stbirim"), QStringLiteral("Stokhar.Stbirim")},
        {QStringLiteral("stasilmik"), QStringLiteral("Stokhar.Stasilmik")},
        {QStringLiteral("stfiyat"), QStringLiteral("Stokhar.Stfiyat")},
        {QStringLiteral("stnetfiy"), QStringLiteral("Stokhar.Stnetfiy")},
        {QStringLiteral("sttutar"), QStringLiteral("Stokhar.Stadet*Stokhar.Stfiyat")},
    };
    // The caller's field name serves only as a key to the list and does not enter the SQL; an
    // unknown name sorts by date. Stharkod, added after it, keeps rows with equal values in a
    // fixed order.
    const QString sira =
        siralamalar.value(SiralamaAlani.toLower(), QStringLiteral("Stokhar.Sttarih"));
    return QStringLiteral(
               "SELECT Stokhar.Stharkod, Stokhar.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
               "Stokkart.Barkod, Stokhar.Sttarih, Stokhar.Stsaat, Stokhar.Stadet, "
               "Stokhar.Stbirim, Stokhar.Stasilmik, Stokhar.Stnetfiy, Stokhar.Stfiyat, "
               "Stokhar.Stadet*Stokhar.Stfiyat AS Sttutar, Shartip.Tipprompt FROM (Stokhar "
               "INNER JOIN Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano) LEFT JOIN Shartip "
               "ON Stokhar.Sttur = Shartip.Sthartip WHERE Stokhar.Crsirano = :Crsirano AND "
               "Stokhar.Stislem = %1 ORDER BY %2, Stokhar.Stharkod")
        .arg(Stislem == 1 ? 1 : 2)
        .arg(sira);
}

EkstreInceleme EkstreIncelemeTuru(int Tur) {
    if (Tur >= 1 && Tur <= 8)
        return EkstreInceleme::CariHareket;
    switch (Tur) {
    case 13:
    case 14:
    case 15:
    case 16:
        return EkstreInceleme::Fatura;
    case 17:
    case 29:
    case 31:
        return EkstreInceleme::AlinanCek;
    case 18:
    case 30:
        return EkstreInceleme::VerilenCek;
    case 20:
    case 42:
        return EkstreInceleme::AlinanSenet;
    case 21:
        return EkstreInceleme::VerilenSenet;
    // Tur 0, which delivery notes and cheque rows carry, ends here, as do the bordereau movements
    // 32 to 34.
    default:
        return EkstreInceleme::Yok;
    }
}
