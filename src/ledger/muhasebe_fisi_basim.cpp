/*
 * Reads a voucher's header and lines into two data sets for printing and keeps running debit,
 * credit and difference totals while the lines are printed. The reader runs two queries on the
 * same voucher key; the totals work on the line set through its Sirano, Borc and Alacak columns
 * and store their results in the report's variable map.
 */
#include "ledger/muhasebe_fisi_basim.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace {

const QString kBorc = QStringLiteral("Sayfaborctoplami");
const QString kAlacak = QStringLiteral("Sayfaalatoplami");
const QString kFark = QStringLiteral("Sayfatoplami");
const QString kSonSatir = QStringLiteral("Sonsatirsirano"); // the key of the last line counted

ormo::report::DataSet oku(ormo::db::Connection& Baglanti, const QString& Sql, int FisSirano) {
    ormo::db::Query q(Baglanti);
    q.setSql(Sql);
    q.bind(QStringLiteral("Sirano"), FisSirano);
    q.open();
    ormo::report::DataSet d = ormo::report::DataSet::fromQuery(
        q, {QStringLiteral("Tarih"), QStringLiteral("Actarih"), QStringLiteral("Ytarih")});
    q.close();
    return d;
}

} // namespace

MuhFisBasimVerisi MuhFisBasimVerisiOku(ormo::db::Connection& Baglanti, int FisSirano) {
    MuhFisBasimVerisi v;
    v.Baslik =
        oku(Baglanti, QStringLiteral("SELECT * FROM Fishead WHERE Sirano = :Sirano"), FisSirano);
    // The left join keeps a line whose account is gone, so the printed totals still cover it. The
    // line key settles the order of lines that share a line number.
    v.Satirlar = oku(
        Baglanti,
        QStringLiteral("SELECT Fissat.*, Hesplan.Hesapkod, Hesplan.Hesapadi FROM Fissat "
                       "LEFT JOIN Hesplan ON Fissat.Hessirano = Hesplan.Sirano "
                       "WHERE Fissat.Fhsirano = :Sirano ORDER BY Fissat.Satirno, Fissat.Sirano"),
        FisSirano);
    return v;
}

void MuhFisSayfaToplami::Basla(QVariantMap& Degiskenler, int SatirSayisi) {
    Degiskenler.insert(QStringLiteral("SatirSayisi"), SatirSayisi);
    for (const QString& ad : {kBorc, kAlacak, kFark})
        Degiskenler.insert(ad, 0.0);
    Degiskenler.remove(kSonSatir);
}

void MuhFisSayfaToplami::Satir(const ormo::report::DataSet& Satirlar, int Sira,
                               QVariantMap& Degiskenler) {
    const QVariant sirano = Satirlar.value(Sira, QStringLiteral("Sirano"));
    if (Sira > 0 && sirano == Degiskenler.value(kSonSatir))
        return;
    const double borc = Satirlar.value(Sira, QStringLiteral("Borc")).toDouble();
    const double alacak = Satirlar.value(Sira, QStringLiteral("Alacak")).toDouble();
    // The first line starts the totals afresh: a run begun again counts from it.
    const auto topla = [&](const QString& ad, double eklenen) {
        Degiskenler.insert(ad, (Sira == 0 ? 0 : Degiskenler.value(ad).toDouble()) + eklenen);
    };
    topla(kBorc, borc);
    topla(kAlacak, alacak);
    // A debit line of 100 followed by a credit line of 40 leaves 100, 40 and -60.
    topla(kFark, alacak - borc);
    Degiskenler.insert(kSonSatir, sirano);
}
