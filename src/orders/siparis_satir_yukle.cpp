/*
 * Carries an order's lines, payments and colour/size rows from the stored tables into the dialog's
 * work tables, and reads lines and payments back as records for the save. SipSatirlariYukle comes
 * first: it empties the work tables and refills them, and the other functions work on what it left
 * there. Sorting, filtering and the sales information change Dsipsatir in place, the last by
 * replacing its whole content. The functions share no variables, only these tables, so the order
 * of calls decides what a later read returns.
 */
#include "orders/siparis_satir_yukle.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/belge_satir_tanimi.h"

#include <QSet>
#include <utility>

namespace {

// A stored line's column and the work-table column it fills.
const std::pair<const char*, const char*> kSatirSutunlari[] = {
    {"SsSirano", "Dssirano"},         {"Ssatirno", "Dssatirno"},
    {"SsStsirano", "Dsstsirano"},     {"SsSatacik", "Dsaciklama"},
    {"SsMiktar", "Dsmiktar"},         {"SsFiyat", "Dsfiyat"},
    {"Sstekliffiyat", "Dstekliffiy"}, {"SsBirim", "Dsbirim"},
    {"Ssasilmik", "Dsasilmik"},       {"Ssdepo", "Dsdepo"},
    {"Ssirsno", "Dsirsno"},           {"SsAratutar", "Dsaratutar"},
    {"SsKdvoran", "Dskdvoran"},       {"SsKdvtutar", "Dskdvtutar"},
    {"Ssiskor", "Dsiskoran"},         {"Ssisktop", "Dsisktutar"},
    {"Ssiskor1", "Dsiskor1"},         {"Ssiskor2", "Dsiskor2"},
    {"Ssiskor3", "Dsiskor3"},         {"Ssiskor4", "Dsiskor4"},
    {"Ssiskor5", "Dsiskor5"},         {"Ssisktop1", "Dsisktutar1"},
    {"Ssisktop2", "Dsisktutar2"},     {"Ssisktop3", "Dsisktutar3"},
    {"Ssisktop4", "Dsisktutar4"},     {"Ssisktop5", "Dsisktutar5"},
    {"SsTutar", "Dstutar"},           {"SsTesmik", "Dstesmik"},
    {"SsTesdurum", "Dstesdurum"},
};

// The card's columns a line shows.
const std::pair<const char*, const char*> kKartSutunlari[] = {
    {"Stokkod", "Dsstokkod"},     {"Stokadi", "Dsstokadi"},   {"Alinan", "Dsstokalinan"},
    {"Satilan", "Dsstoksatilan"}, {"Minseviye", "Dsminsev"},  {"Maxseviye", "Dsmaxsev"},
    {"Minfiyat", "Dsminfiyat"},   {"Maxfiyat", "Dsmaxfiyat"}, {"Birim", "Dsbirim1"},
    {"Birim2", "Dsbirim2"},       {"Birim3", "Dsbirim3"},     {"Birim2kar", "Dsbir2mik"},
    {"Birim3kar", "Dsbir3mik"},   {"Renk", "Dsrenk"},         {"Beden", "Dsbeden"},
    {"Bedentip", "Dsbedentip"},   {"Agirlik", "Dsagirlik"},   {"Otvsekli", "Dsotvvar"},
};

// Names the work columns that hold text; deger treats the others as numbers. A text column added
// to one of the two column tables above has to be listed here too, or its NULL would be written as
// 0.
bool yazi(const QString& ad) {
    static const QSet<QString> yazilar = {QStringLiteral("Dsstokkod"),  QStringLiteral("Dsstokadi"),
                                          QStringLiteral("Dsaciklama"), QStringLiteral("Dsbirim"),
                                          QStringLiteral("Dsbirim1"),   QStringLiteral("Dsbirim2"),
                                          QStringLiteral("Dsbirim3")};
    return yazilar.contains(ad);
}

// Replaces NULL by a value of the column's kind, text or 0, so that a copied column does not put
// NULL into the work table. This matters above all for the card columns, which are NULL together
// when the line's card is not found.
QVariant deger(const QString& ad, const QVariant& v) {
    if (yazi(ad))
        return v.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(v.toString());
    return v.isNull() ? QVariant(0) : v;
}

// Fills Dsipsatir from the stored lines of order Sirano and, unless Kopya is set, Dsipasil beside
// it. Returns the highest line number met, or 0 for an order without lines.
int satirlariAl(ormo::db::Connection& c, int Sirano, bool Kopya) {
    // A left join, so a line whose card is missing from Stokkart is still loaded and can be edited
    // or saved. Lines that share a number are put in the order of their keys, which keeps the
    // sequence the same on each load.
    ormo::db::Query q(c, QStringLiteral("SELECT Sipsatir.*, Stokkart.Stokkod, Stokkart.Stokadi, "
                                        "Stokkart.Alinan, Stokkart.Satilan, Stokkart.Minseviye, "
                                        "Stokkart.Maxseviye, Stokkart.Minfiyat, "
                                        "Stokkart.Maxfiyat, Stokkart.Birim, Stokkart.Birim2, "
                                        "Stokkart.Birim3, Stokkart.Birim2kar, "
                                        "Stokkart.Birim3kar, Stokkart.Renk, Stokkart.Beden, "
                                        "Stokkart.Bedentip, Stokkart.Agirlik, Stokkart.Otvsekli "
                                        "FROM Sipsatir LEFT JOIN Stokkart ON Stokkart.Stsirano = "
                                        "Sipsatir.SsStsirano WHERE Sipsatir.Ssipsirano = :Sipno "
                                        "ORDER BY Sipsatir.Ssipsirano, Sipsatir.Ssatirno, "
                                        "Sipsatir.SsSirano"));
    q.bind(QStringLiteral("Sipno"), Sirano);
    int anahtar = 0, sonSatir = 0;
    for (q.open(); !q.eof(); q.next()) {
        ormo::db::RowValues v;
        for (const auto& [kayit, is] : kSatirSutunlari)
            v.emplace_back(QString::fromLatin1(is),
                           deger(QString::fromLatin1(is), q.value(QString::fromLatin1(kayit))));
        for (const auto& [kart, is] : kKartSutunlari)
            v.emplace_back(QString::fromLatin1(is),
                           deger(QString::fromLatin1(is), q.value(QString::fromLatin1(kart))));
        const int satirno = q.asInt(QStringLiteral("Ssatirno"));
        const double miktar = q.asDouble(QStringLiteral("SsMiktar"));
        v.emplace_back(QStringLiteral("Sirano"), ++anahtar);
        v.emplace_back(QStringLiteral("Dssatirtip"), 0);
        // Stock on hand is the card's received total less its sold total: 40 received and 15 sold
        // show 25.
        v.emplace_back(QStringLiteral("Dsmevcut"), q.asDouble(QStringLiteral("Alinan")) -
                                                       q.asDouble(QStringLiteral("Satilan")));
        v.emplace_back(QStringLiteral("Dsbirimmik"), 0);
        v.emplace_back(QStringLiteral("Dsdepomik"), 0);
        v.emplace_back(QStringLiteral("Dsmalfazlasi"), 0);
        v.emplace_back(QStringLiteral("Dsotvtut"), 0);
        v.emplace_back(QStringLiteral("Dskalan"), miktar - q.asDouble(QStringLiteral("SsTesmik")));
        // The number, card and quantity as stored stay beside the editable ones and reach the save
        // as EskiSatirno, EskiStsirano and EskiMiktar. A copy has nothing stored yet, so its old
        // values are 0.
        v.emplace_back(QStringLiteral("Dsoldsatirno"), Kopya ? 0 : satirno);
        v.emplace_back(QStringLiteral("Dsoldstno"),
                       Kopya ? 0 : q.asInt(QStringLiteral("SsStsirano")));
        v.emplace_back(QStringLiteral("Dsoldmiktar"), Kopya ? 0.0 : miktar);
        v.emplace_back(QStringLiteral("Dsdegismis"), 0);
        // Has to run after the column loops and before the insert: it overwrites what they took
        // from the source line. Without it the copy would carry the source's line key and its
        // delivered quantity and state.
        if (Kopya)
            for (auto& [ad, d] : v)
                if (ad == QLatin1String("Dssirano") || ad == QLatin1String("Dstesmik") ||
                    ad == QLatin1String("Dstesdurum"))
                    d = 0;
        ormo::db::insertRow(c, c.work(QStringLiteral("Dsipsatir")), v);
        // Only stored lines have an earlier state to keep, so a copy leaves Dsipasil empty.
        if (!Kopya)
            ormo::db::insertRow(
                c, c.work(QStringLiteral("Dsipasil")),
                {{QStringLiteral("Dssirano"), q.value(QStringLiteral("SsSirano"))},
                 {QStringLiteral("Dssatirno"), satirno},
                 {QStringLiteral("Dssatirtip"), 0},
                 {QStringLiteral("Dsstsirano"), q.value(QStringLiteral("SsStsirano"))},
                 {QStringLiteral("Dsstokkod"), QString(QLatin1String(""))},
                 {QStringLiteral("Dsmiktar"), miktar}});
        sonSatir = std::max(sonSatir, satirno);
    }
    return sonSatir;
}

// Takes no Kopya flag: a copied order gets the same payment plan as an edited one, and no stored
// key comes along in either case. Vade goes over as the stored value, without conversion to a date
// and back.
void odemeleriAl(ormo::db::Connection& c, int Sirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Vade, Tutar, Aciklama FROM Sipodeme WHERE "
                                        "Siparisno = :Sipno ORDER BY Siparisno, Sirano"));
    q.bind(QStringLiteral("Sipno"), Sirano);
    for (q.open(); !q.eof(); q.next())
        ormo::db::insertRow(c, c.work(QStringLiteral("Dtahsil")),
                            {{QStringLiteral("Tarih"), q.value(QStringLiteral("Vade"))},
                             {QStringLiteral("Miktar"), q.asDouble(QStringLiteral("Tutar"))},
                             {QStringLiteral("Aciklama"), q.asText(QStringLiteral("Aciklama"))}});
}

// The order's colour/size rows as rows of Drenksatir: stored rows (Durum 2) for an edit, new
// rows (Durum 1, no row key) for a copy.
void renkBedenAl(ormo::db::Connection& c, int Sirano, bool Kopya) {
    // Both left joins keep a row whose colour or size is no longer found; only its code or name is
    // then missing, while the quantity still counts.
    ormo::db::Query q(
        c, QStringLiteral("SELECT Sipsatrenk.Sirano, Sipsatrenk.Sipsatirno, Sipsatrenk.Stsirano, "
                          "Sipsatrenk.Renkno, Sipsatrenk.Renksatir, Sipsatrenk.Bedenno, "
                          "Sipsatrenk.Bedensatir, Sipsatrenk.Giren, Sipsatrenk.Cikan, "
                          "Renkler.Kod, Bedensatir.Bedenadi FROM Sipsatrenk LEFT JOIN Renkler ON "
                          "Renkler.Sirano = Sipsatrenk.Renkno LEFT JOIN Bedensatir ON "
                          "Bedensatir.Sirano = Sipsatrenk.Bedenno WHERE Sipsatrenk.Sipno = :Sipno "
                          "ORDER BY Sipsatrenk.Sirano"));
    q.bind(QStringLiteral("Sipno"), Sirano);
    for (q.open(); !q.eof(); q.next()) {
        // The sum gives the quantity whichever of the two columns holds it: 0 in Giren and 6 in
        // Cikan give 6.
        const double miktar =
            q.asDouble(QStringLiteral("Giren")) + q.asDouble(QStringLiteral("Cikan"));
        ormo::db::insertRow(
            c, c.work(QStringLiteral("Drenksatir")),
            {{QStringLiteral("Hareketno"), Kopya ? 0 : q.asInt(QStringLiteral("Sirano"))},
             {QStringLiteral("Fatsatirno"), q.asInt(QStringLiteral("Sipsatirno"))},
             {QStringLiteral("Stsirano"), q.asInt(QStringLiteral("Stsirano"))},
             {QStringLiteral("Renksirano"), q.asInt(QStringLiteral("Renkno"))},
             {QStringLiteral("Renksatir"), q.asInt(QStringLiteral("Renksatir"))},
             {QStringLiteral("Renkkod"), q.asText(QStringLiteral("Kod"), 50)},
             {QStringLiteral("Bedensirano"), q.asInt(QStringLiteral("Bedenno"))},
             {QStringLiteral("Bedensatir"), q.asInt(QStringLiteral("Bedensatir"))},
             {QStringLiteral("Bedenadi"), q.asText(QStringLiteral("Bedenadi"), 20)},
             {QStringLiteral("Miktar"), miktar},
             {QStringLiteral("OldMiktar"), Kopya ? 0.0 : miktar},
             {QStringLiteral("Durum"), Kopya ? 1 : 2}});
    }
}

} // namespace

int SipSatirlariYukle(ormo::db::Connection& Baglanti, int Mod, const SiparisKaydi& B) {
    ormo::db::Transaction t(Baglanti);
    // Runs in every mode, so a new order starts with empty tables and no rows of the order loaded
    // before remain. It shares the transaction with the filling below, so both are committed
    // together.
    for (const char* tablo : {"Dtahsil", "Dsipsatir", "Drenksatir", "Dsipasil"})
        Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QString::fromLatin1(tablo)));
    int son = 0;
    // Any other mode loads nothing and leaves son at 0, so the first line of a new order gets
    // number 1.
    if (Mod >= 2 && Mod <= 4) {
        const bool kopya = Mod == 4;
        son = satirlariAl(Baglanti, B.Sirano, kopya);
        odemeleriAl(Baglanti, B.Sirano);
        renkBedenAl(Baglanti, B.Sirano, kopya);
    }
    t.commit();
    return son + 1;
}

// Lines without a card are left out here, so an empty line at the end of the grid does not become
// an order line. Sirano decides between lines of the same number.
std::vector<SipsatirKaydi> SipSatirlariniOku(ormo::db::Connection& Baglanti) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT * FROM ") +
                                    Baglanti.work(QStringLiteral("Dsipsatir")) +
                                    QStringLiteral(" WHERE Dsstsirano <> 0 ORDER BY Dssatirno, "
                                                   "Sirano"));
    std::vector<SipsatirKaydi> satirlar;
    for (q.open(); !q.eof(); q.next()) {
        SipsatirKaydi s;
        // Sets the whole record to its starting state first, so that members not read from the
        // work table below do not hold leftover values.
        SipsatirTemizle(s);
        s.SsSirano = q.asInt(QStringLiteral("Dssirano"));
        s.Ssatirno = q.asInt(QStringLiteral("Dssatirno"));
        s.SsStsirano = q.asInt(QStringLiteral("Dsstsirano"));
        s.SsSatacik = q.asText(QStringLiteral("Dsaciklama"), 50);
        s.SsMiktar = q.asDouble(QStringLiteral("Dsmiktar"));
        s.Ssasilmik = q.asDouble(QStringLiteral("Dsasilmik"));
        s.Ssmalfazlasi = q.asDouble(QStringLiteral("Dsmalfazlasi"));
        s.SsFiyat = q.asDouble(QStringLiteral("Dsfiyat"));
        s.SsBirim = q.asText(QStringLiteral("Dsbirim"), 10);
        s.Ssdepo = q.asInt(QStringLiteral("Dsdepo"));
        s.SsAratutar = q.asDouble(QStringLiteral("Dsaratutar"));
        s.SsKdvoran = q.asDouble(QStringLiteral("Dskdvoran"));
        s.SsKdvtutar = q.asDouble(QStringLiteral("Dskdvtutar"));
        s.Ssiskor = q.asDouble(QStringLiteral("Dsiskoran"));
        s.Ssisktop = q.asDouble(QStringLiteral("Dsisktutar"));
        // These arrays let one loop fill the five numbered members. Their order must follow the
        // numbers, since index 0 reads Dsiskor1 and Dsisktutar1 and index 4 reads Dsiskor5 and
        // Dsisktutar5.
        double* oranlar[] = {&s.Ssiskor1, &s.Ssiskor2, &s.Ssiskor3, &s.Ssiskor4, &s.Ssiskor5};
        double* tutarlar[] = {&s.Ssisktop1, &s.Ssisktop2, &s.Ssisktop3, &s.Ssisktop4, &s.Ssisktop5};
        for (int i = 0; i < 5; ++i) {
            *oranlar[i] = q.asDouble(QStringLiteral("Dsiskor%1").arg(i + 1));
            *tutarlar[i] = q.asDouble(QStringLiteral("Dsisktutar%1").arg(i + 1));
        }
        s.SsTutar = q.asDouble(QStringLiteral("Dstutar"));
        s.SsTesmik = q.asDouble(QStringLiteral("Dstesmik"));
        s.SsTesdurum = q.asInt(QStringLiteral("Dstesdurum"));
        s.EskiSatirno = q.asInt(QStringLiteral("Dsoldsatirno"));
        s.EskiStsirano = q.asInt(QStringLiteral("Dsoldstno"));
        s.EskiMiktar = q.asDouble(QStringLiteral("Dsoldmiktar"));
        satirlar.push_back(s);
    }
    return satirlar;
}

std::vector<SiparisOdemesi> SipOdemeleriniOku(ormo::db::Connection& Baglanti) {
    // Ordered by due date alone; payments due on the same day come in no fixed order. The row key
    // Indsira is not read, so the records cannot be used to delete a payment.
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Tarih, Miktar, Aciklama FROM ") +
                                    Baglanti.work(QStringLiteral("Dtahsil")) +
                                    QStringLiteral(" ORDER BY Tarih"));
    std::vector<SiparisOdemesi> odemeler;
    for (q.open(); !q.eof(); q.next())
        odemeler.push_back({q.asDate(QStringLiteral("Tarih")), q.asDouble(QStringLiteral("Miktar")),
                            q.asText(QStringLiteral("Aciklama"), 60)});
    return odemeler;
}

// The date is stored as a serial number, the form in which asDate reads it back, and the text is
// cut to 60 characters, the length SipOdemeleriniOku asks for. The insert does not name Indsira.
void SipOdemesiEkle(ormo::db::Connection& Baglanti, const SiparisOdemesi& Odeme) {
    ormo::db::insertRow(Baglanti, Baglanti.work(QStringLiteral("Dtahsil")),
                        {{QStringLiteral("Tarih"), ormo::db::toSerial(Odeme.Vade)},
                         {QStringLiteral("Miktar"), Odeme.Tutar},
                         {QStringLiteral("Aciklama"), Odeme.Aciklama.left(60)}});
}

// Deletes by the row's own key, because date and amount need not be unique in a plan. A key that
// is not there removes nothing.
void SipOdemesiSil(ormo::db::Connection& Baglanti, int Indsira) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dtahsil")) +
                      QStringLiteral(" WHERE Indsira = :Ind"),
                  {{QStringLiteral("Ind"), Indsira}});
}

// Sutun becomes part of the SQL text, since a column name cannot be bound as a parameter, so it
// must be a bare column name and never typed input.
int SipSatirlariniSirala(ormo::db::Connection& Baglanti, const QString& Sutun) {
    const QString tablo = Baglanti.work(QStringLiteral("Dsipsatir"));
    std::vector<int> sira;
    // The keys are read in full before anything is renumbered: Sutun may be Dssatirno itself, and
    // updates during the read could change the order being read. Equal values keep their earlier
    // line order, then key order.
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Sirano FROM ") + tablo +
                                    QStringLiteral(" WHERE Dsstsirano > 0 ORDER BY ") + Sutun +
                                    QStringLiteral(", Dssatirno, Sirano"));
    for (q.open(); !q.eof(); q.next())
        sira.push_back(q.asInt(QStringLiteral("Sirano")));
    q.close();
    // Every line its own number, two lines of one card too: a line's colour/size rows and its
    // stored line are found by that number.
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo + QStringLiteral(" WHERE Dsstsirano = 0"));
    // The position in the list becomes the line number: keys 4, 2, 9 in sorted order get the
    // numbers 1, 2, 3.
    for (size_t i = 0; i < sira.size(); ++i)
        Baglanti.exec(
            QStringLiteral("UPDATE ") + tablo +
                QStringLiteral(" SET Dssatirno = :No WHERE Sirano = :Sira"),
            {{QStringLiteral("No"), static_cast<int>(i + 1)}, {QStringLiteral("Sira"), sira[i]}});
    t.commit();
    return static_cast<int>(sira.size());
}

int SipSatisBilgisiYukle(ormo::db::Connection& Baglanti, const QDate& Bugun) {
    // As a serial number the date can be compared and reduced by days directly in SQL, without
    // date functions that differ between engines.
    const int bugun = static_cast<int>(ormo::db::toSerial(Bugun));
    // The year's outgoing movements summed card by card (none: NULL), the cards in code order.
    // Card by card through the card and date index, or in one pass over the year grouped by
    // card where the engine does that faster.
    const bool tekGecis = Baglanti.dialect().groupedPassBeatsCorrelatedSums();
    // Builds the sum for one period: No picks the parameter :Bugun1 to :Bugun4, Gun the days back
    // and Ad the result column. The limit itself is excluded: with today at 1000 and Gun 31,
    // movements from day 970 on count. There is no upper limit, so movements dated after today
    // count as well.
    const auto toplam = [&](int No, int Gun, const char* Ad) -> QString {
        const QString tarih = QStringLiteral("h.Sttarih > :Bugun%1 - %2").arg(No).arg(Gun);
        const QString ad = QStringLiteral(" AS ") + QString::fromLatin1(Ad);
        if (!tekGecis)
            return QStringLiteral("(SELECT SUM(h.Stadet) FROM Stokhar h WHERE h.Stsirano = "
                                  "k.Stsirano AND h.Stislem = 2 AND ") +
                   tarih + u')' + ad;
        // The WHERE of the grouped query already limits the rows to the year, so the yearly sum
        // needs no condition of its own.
        if (No == 1)
            return QStringLiteral("SUM(h.Stadet)") + ad;
        // A period without movements sums to 0 here, but to NULL in the form with subqueries.
        return QStringLiteral("SUM(CASE WHEN ") + tarih +
               QStringLiteral(" THEN h.Stadet ELSE 0 END)") + ad;
    };
    const QString toplamlar = toplam(1, 365, "Yil") + QStringLiteral(", ") + toplam(2, 31, "Ay") +
                              QStringLiteral(", ") + toplam(3, 8, "Hafta") + QStringLiteral(", ") +
                              toplam(4, 2, "Gun");
    const QString kart = QStringLiteral("SELECT k.Stsirano, k.Stokkod, k.Stokadi, k.Barkod, "
                                        "k.Fiyat4, k.Alinan, k.Satilan, ");
    // Both forms return the same columns but not the same rows. The grouped one has only cards
    // with movements in the year; the other returns every card and leaves it to the loop below to
    // drop those without any.
    const QString sql =
        tekGecis
            ? QString(kart +
                      QStringLiteral("a.Yil, a.Ay, a.Hafta, a.Gun FROM (SELECT h.Stsirano + 0 "
                                     "AS Stsirano, ") +
                      toplamlar +
                      // Grouped by an expression: the movements are read once in the table's
                      // order and summed, not walked down the card index with a lookup each.
                      QStringLiteral(" FROM Stokhar h WHERE h.Stislem = 2 AND h.Sttarih > "
                                     ":Bugun1 - 365 GROUP BY h.Stsirano + 0) a JOIN Stokkart k "
                                     "ON k.Stsirano = a.Stsirano ORDER BY k.Stokkod"))
            : QString(kart + toplamlar + QStringLiteral(" FROM Stokkart k ORDER BY k.Stokkod"));
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dsipsatir")));
    ormo::db::Query q(Baglanti, sql);
    // Each period has its own parameter name, so the same day is bound four times.
    for (int i = 1; i <= 4; ++i)
        q.bind(QStringLiteral("Bugun%1").arg(i), bugun);
    // Rows are gathered first and written only after the query is closed, so no read is open while
    // the lines go in.
    std::vector<ormo::db::RowValues> satirlar;
    for (q.open(); !q.eof(); q.next()) {
        // A NULL yearly sum marks a card without outgoing movements. A card whose movements add up
        // to 0 is not NULL and stays.
        if (q.value(QStringLiteral("Yil")).isNull())
            continue;
        const double alinan = q.asDouble(QStringLiteral("Alinan"));
        const double satilan = q.asDouble(QStringLiteral("Satilan"));
        // The columns carry Df names although the target is Dsipsatir; the descriptor passed to
        // DoluSatirlarEkle stands for that table. Dfaciklama takes the barcode here, and Dftopsat
        // the card's sold total, which is not limited to the year.
        satirlar.push_back({{QStringLiteral("Dfstsirano"), q.asInt(QStringLiteral("Stsirano"))},
                            {QStringLiteral("Dfstokkod"), q.asText(QStringLiteral("Stokkod"), 20)},
                            {QStringLiteral("Dfstokadi"), q.asText(QStringLiteral("Stokadi"), 40)},
                            {QStringLiteral("Dfaciklama"), q.asText(QStringLiteral("Barkod"), 50)},
                            {QStringLiteral("Dffiyat"), q.asDouble(QStringLiteral("Fiyat4"))},
                            {QStringLiteral("Dfstokalinan"), alinan},
                            {QStringLiteral("Dfstoksatilan"), satilan},
                            {QStringLiteral("Dfmevcut"), alinan - satilan},
                            {QStringLiteral("Dfsonyil"), q.asDouble(QStringLiteral("Yil"))},
                            {QStringLiteral("Dfsonay"), q.asDouble(QStringLiteral("Ay"))},
                            {QStringLiteral("Dfsonhafta"), q.asDouble(QStringLiteral("Hafta"))},
                            {QStringLiteral("Dfsongun"), q.asDouble(QStringLiteral("Gun"))},
                            {QStringLiteral("Dftopsat"), satilan}});
    }
    q.close();
    DoluSatirlarEkle(Baglanti, 1, satirlar, DsipsatirTanimi());
    t.commit();
    return static_cast<int>(satirlar.size());
}

int SipSatirlariniSuz(ormo::db::Connection& Baglanti, const QString& Sutun) {
    const QString tablo = Baglanti.work(QStringLiteral("Dsipsatir"));
    ormo::db::Transaction t(Baglanti);
    // Without a column the quantities decide; lines without a card are kept here, unlike in
    // SipMiktarsizSatirlariSil.
    if (Sutun.isEmpty()) {
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo +
                      QStringLiteral(" WHERE Dsmiktar = 0 AND Dsstsirano <> 0"));
    } else {
        // The NULL test is needed because NULL = 0 is not true in SQL, and such a line would
        // otherwise stay. As in SipSatirlariniSirala, Sutun is put into the statement as text and
        // must be a column name.
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo + QStringLiteral(" WHERE (") + Sutun +
                      QStringLiteral(" = 0 OR ") + Sutun +
                      QStringLiteral(" IS NULL) AND Dsstsirano <> 0"));
        // What remains of the cards sold in the period and has no stock: a card with 5 sold and 3
        // on hand goes, one with 5 sold and 0 on hand stays.
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo +
                      QStringLiteral(" WHERE Dsmevcut > 0"));
    }
    t.commit();
    // Counts the whole table, so lines without a card that survived the filter are included.
    return Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
}

// Also removes lines without a card when their quantity is 0. A NULL quantity does not match and
// stays.
void SipMiktarsizSatirlariSil(ormo::db::Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dsipsatir")) +
                  QStringLiteral(" WHERE Dsmiktar = 0"));
}
