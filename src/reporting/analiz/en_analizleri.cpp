#include "reporting/analiz/en_analizleri.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/key_ranges.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"

#include <QVariant>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// The orders come from these tables alone, never from what the user typed; each is closed by
// the key, so that rows that tie stay in one order.
const std::map<QString, QString>& stokSiralamalari() {
    static const std::map<QString, QString> m{
        {QStringLiteral("Kod"), QStringLiteral("Kod")},
        {QStringLiteral("Aciklama"), QStringLiteral("Aciklama")},
        {QStringLiteral("TMiktar"), QStringLiteral("TMiktar")},
        {QStringLiteral("TTutar"), QStringLiteral("TTutar")},
        {QStringLiteral("EnSonTarih"), QStringLiteral("EnSonTarih")},
        {QStringLiteral("Mevcut"), QStringLiteral("Mevcut")},
        {QStringLiteral("Satsay"), QStringLiteral("Satsay")}};
    return m;
}

// The customer list: the days since a date run against the date.
const std::map<QString, QString>& cariSiralamalari() {
    static const std::map<QString, QString> m{
        {QStringLiteral("Kod"), QStringLiteral("Kod")},
        {QStringLiteral("Unvan"), QStringLiteral("Unvan")},
        {QStringLiteral("TopMiktar"), QStringLiteral("TopMiktar DESC")},
        {QStringLiteral("SonTarih"), QStringLiteral("SonTarih DESC")},
        {QStringLiteral("Satyapmygun"), QStringLiteral("SonTarih")},
        {QStringLiteral("Bakiye"), QStringLiteral("Bakiye DESC")},
        {QStringLiteral("SonTahsilTarihi"), QStringLiteral("SonTahsilTarihi DESC")},
        {QStringLiteral("SonTahsilGun"), QStringLiteral("SonTahsilTarihi DESC")}};
    return m;
}

QString siralama(const std::map<QString, QString>& m, const QString& alan, const char* anahtar) {
    const auto it = m.find(alan);
    return it == m.end() ? QString()
                         : QStringLiteral("ORDER BY ") + it->second + QStringLiteral(", ") +
                               QLatin1String(anahtar);
}

// The order given, when it is one of the table's.
QString gecerli(const std::map<QString, QString>& m, const QString& Siralama, const char* anahtar,
                const QString& varsayilan) {
    for (const auto& [alan, _] : m)
        if (siralama(m, alan, anahtar) == Siralama)
            return Siralama;
    return varsayilan;
}

// Writes the rows of `secim` into the work table in their order, in one transaction of the work
// database: after the rows it holds, or into it emptied first, before the transaction (one that
// deletes from the table, even no row, keeps the server from loading it in bulk). `sarmal` gives
// the statement the engine's settings for it.
void yaz(ormo::db::Connection& c, const QString& tablo, const QString& alanlar,
         const QString& secim, const QVariantMap& degerler, bool arkasina = false,
         const std::function<QString(const QString&)>& sarmal = {}) {
    const QString hedef = c.work(tablo);
    if (!arkasina)
        ormo::db::emptyForFill(c, hedef);
    ormo::db::Transaction t(c, ormo::db::Transaction::WorkOnly{});
    const QString sql = QStringLiteral("INSERT INTO ") + hedef + QStringLiteral(" (") + alanlar +
                        QStringLiteral(") ") + secim;
    c.exec(sarmal ? sarmal(sql) : sql, degerler);
    t.commit();
}

// The stock list's order given, when it is one of its own; else the amount's.
QString stokSirasi(const QString& Siralama) {
    if (Siralama == EnCokSatanTutarSiralamasi() || Siralama == EnCokSatanMiktarSiralamasi())
        return Siralama;
    return gecerli(stokSiralamalari(), Siralama, "StSirano", EnCokSatanTutarSiralamasi());
}

// Whether the order reads only what the sales' sums of a card hold (and its key): the first
// cards of it are then found among the sums alone, before any card is met.
bool toplamlarSirasi(const QString& sira) {
    for (const char* alan : {"Kod", "Aciklama", "Mevcut"})
        if (sira == EnCokSatanSiralamasi(QLatin1String(alan)))
            return false;
    return true;
}

// The sales of each card, grouped: its key and its sums, as the list's statement and the first
// cards' candidates read them; `kosul` a further condition on the movements.
QString satisToplamlari(const QString& kosul) {
    return QStringLiteral("SELECT Stsirano, SUM(Stasilmik) AS TMiktar, SUM(Stfiyat * Stasilmik) "
                          "AS TTutar, MAX(Sttarih) AS EnSonTarih, COUNT(*) AS Satsay FROM "
                          "Stokhar WHERE Sttur IN (2, 3, 7, 14)") +
           kosul + QStringLiteral(" GROUP BY Stsirano");
}

// The ranges of the cards' keys the first cards of an order of the sums are looked for in at once.
constexpr int kAralik = 4;

// The cards among which the first `ilk` of an order of the sums alone are: the first `ilk` of
// each range of the cards' keys, each range summed at once on a connection of its own (a pass
// over every card's sales is most of the first rows' wait). None where the ranges are not read so
// (see readInKeyRanges). As a condition on the movements' card: a card that is no range's first
// is none of the whole list's first. The keys, read from the movements, are written as numbers:
// a few thousand values bound by name cost the driver most of a second to place.
std::optional<QString> ilkAdaylar(ormo::db::Connection& c, const QString& sira, int ilk) {
    // Each end over the index alone (both in one select read every entry on the file engine).
    ormo::db::Query uclar(c, QStringLiteral("SELECT (SELECT MIN(Stsirano) FROM Stokhar), (SELECT "
                                            "MAX(Stsirano) FROM Stokhar)"));
    uclar.open();
    if (uclar.eof() || uclar.value(0).isNull())
        return std::nullopt;
    const std::optional<std::vector<QVariantList>> adaylar = ormo::db::readInKeyRanges(
        c,
        c.dialect().groupingInIndexOrder(
            satisToplamlari(QStringLiteral(" AND Stsirano > :RangeFrom AND Stsirano <= :RangeTo")) +
            u' ' + sira + QStringLiteral(" LIMIT ") + QString::number(ilk)),
        {}, uclar.value(0).toLongLong(), uclar.value(1).toLongLong(), kAralik);
    if (!adaylar)
        return std::nullopt;
    if (adaylar->empty())
        return QStringLiteral(" AND 1 = 0");
    QStringList kartlar;
    for (const QVariantList& a : *adaylar)
        kartlar << QString::number(a.value(0).toLongLong());
    return QStringLiteral(" AND Stsirano IN (") + kartlar.join(QStringLiteral(", ")) + u')';
}

// The stock list in the order: every card of it, or only the first `ilk` of the order (fewer
// where passive cards are among them), or (`kalan`) every card the work table does not hold yet.
// `kartlar`: a further condition on the movements' card (the first cards' candidates).
QString enCokSatanSecimi(ormo::db::Connection& c, const QString& sira, int ilk, bool kalan,
                         const QString& kartlar = {}) {
    // The sales of every card in one pass over the movements' quantity index, which holds
    // every column the sums read, in the cards' order (see yazStok), met by the cards on its key.
    const bool ilkToplamlar = ilk > 0 && toplamlarSirasi(sira);
    const QString sinir = QStringLiteral(" LIMIT ") + QString::number(ilk);
    return QStringLiteral("SELECT Stokkart.Stsirano AS StSirano, Stokkart.Stokkod AS Kod, "
                          "Stokkart.Stokadi AS Aciklama, h.TMiktar, h.TTutar, h.EnSonTarih, "
                          "Stokkart.Alinan - Stokkart.Satilan AS Mevcut, h.Satsay FROM (") +
           satisToplamlari(kartlar) + (ilkToplamlar ? u' ' + sira + sinir : QString()) +
           QStringLiteral(") h INNER JOIN Stokkart ON Stokkart.Stsirano = h.Stsirano WHERE "
                          "COALESCE(Stokkart.Aktif, 0) <> 1 ") +
           (kalan ? QStringLiteral("AND Stokkart.Stsirano NOT IN (SELECT StSirano FROM ") +
                        c.work(EnCokSatanTablosu()) + QStringLiteral(") ")
                  : QString()) +
           sira + (ilk > 0 && !ilkToplamlar ? sinir : QString());
}

} // namespace

const QStringList& EnCokSatanAlanlari() {
    static const QStringList a{QStringLiteral("StSirano"), QStringLiteral("Kod"),
                               QStringLiteral("Aciklama"), QStringLiteral("TMiktar"),
                               QStringLiteral("TTutar"),   QStringLiteral("EnSonTarih"),
                               QStringLiteral("Mevcut"),   QStringLiteral("Satsay")};
    return a;
}

const QStringList& EnIyiMusteriAlanlari() {
    static const QStringList a{QStringLiteral("CrSirano"),        QStringLiteral("Kod"),
                               QStringLiteral("Unvan"),           QStringLiteral("Telefon"),
                               QStringLiteral("TopMiktar"),       QStringLiteral("SonTarih"),
                               QStringLiteral("Satyapmygun"),     QStringLiteral("Bakiye"),
                               QStringLiteral("SonTahsilTarihi"), QStringLiteral("SonTahsilGun")};
    return a;
}

QString EnCokSatanSiralamasi(const QString& Alan) {
    return siralama(stokSiralamalari(), Alan, "StSirano");
}

QString EnIyiMusteriSiralamasi(const QString& Alan) {
    return siralama(cariSiralamalari(), Alan, "CrSirano");
}

QString EnCokSatanTutarSiralamasi() {
    return QStringLiteral("ORDER BY TTutar DESC, StSirano");
}

QString EnCokSatanMiktarSiralamasi() {
    return QStringLiteral("ORDER BY TMiktar DESC, StSirano");
}

QString EnIyiMusteriBaslangicSiralamasi() {
    return EnIyiMusteriSiralamasi(QStringLiteral("TopMiktar"));
}

QString EnCokSatanTablosu() {
    return QStringLiteral("Denanalizstok");
}

QString EnIyiMusteriTablosu() {
    return QStringLiteral("Denanalizcari");
}

namespace {

// The stock list's statement as the engine runs it best: the grouping walks the quantity index
// once in its order, and a million cards' sums are ordered in memory (on MariaDB they went to a
// table on disk, sixteen seconds where it takes two). The list's own rows go in after the
// thousand the first part wrote at most, as into an emptied table.
void yazStok(ormo::db::Connection& c, const QString& secim, bool arkasina) {
    const ormo::db::Dialect& d = c.dialect();
    yaz(c, EnCokSatanTablosu(), EnCokSatanAlanlari().join(QStringLiteral(", ")), secim, {},
        arkasina, [&d](const QString& sql) {
            return d.groupingInIndexOrder(d.fillingEmptyTable(sql, true));
        });
}

} // namespace

void EnCokSatanlariYaz(ormo::db::Connection& c, const QString& Siralama, int Ilk) {
    const QString sira = stokSirasi(Siralama);
    const int ilk = std::max(Ilk, 0);
    const std::optional<QString> adaylar =
        ilk > 0 && toplamlarSirasi(sira) ? ilkAdaylar(c, sira, ilk) : std::nullopt;
    yazStok(c, enCokSatanSecimi(c, sira, ilk, false, adaylar.value_or(QString())), false);
}

void EnCokSatanlarinKalaniniYaz(ormo::db::Connection& c, const QString& Siralama) {
    yazStok(c, enCokSatanSecimi(c, stokSirasi(Siralama), 0, true), true);
}

void EnIyiMusterileriYaz(ormo::db::Connection& c, const QString& Siralama, const QDate& Bugun) {
    const QString sira =
        gecerli(cariSiralamalari(), Siralama, "CrSirano", EnIyiMusteriBaslangicSiralamasi());
    // The last collection is the account's credit movement recorded last; a day count runs
    // from the day of its date, whatever the time in it.
    yaz(c, EnIyiMusteriTablosu(), EnIyiMusteriAlanlari().join(QStringLiteral(", ")),
        QStringLiteral(
            "SELECT CrSirano, Kod, Unvan, Telefon, TopMiktar, SonTarih, :Bugun - FLOOR(SonTarih) "
            "AS Satyapmygun, Bakiye, SonTahsilTarihi, :Bugun - FLOOR(SonTahsilTarihi) AS "
            "SonTahsilGun FROM (SELECT Carikart.Crsirano AS CrSirano, Carikart.Carikod AS Kod, "
            "Carikart.Unvan, Carikart.Telefon1 AS Telefon, h.TopMiktar, h.SonTarih, "
            "Carikart.Borc - Carikart.Alacak AS Bakiye, (SELECT t.Tarih FROM Carihar t WHERE "
            "t.Crsirano = Carikart.Crsirano AND t.Islem = 1 ORDER BY t.Cariharkod DESC LIMIT 1) "
            "AS SonTahsilTarihi FROM (SELECT Crsirano, SUM(Miktar) AS TopMiktar, MAX(Tarih) AS "
            "SonTarih FROM Carihar WHERE Tur IN (14, 19, 26, 35) GROUP BY Crsirano) h INNER JOIN "
            "Carikart ON Carikart.Crsirano = h.Crsirano) x ") +
            sira,
        {{QStringLiteral("Bugun"), ormo::db::toSerial(Bugun)}});
}
