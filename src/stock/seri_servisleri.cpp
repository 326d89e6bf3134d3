/*
 * Saves, reads and deletes rows of the serial register and supplies the texts a list of them is
 * built from. Writes run inside the save helpers, with the query made inside the lambda. For the
 * list, kSiralar ties a numeric code to a field name and an ORDER BY text; a caller turns a field
 * into its code and the code into the order or search field that goes with SerinoListesiSql.
 */
#include "stock/seri_servisleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <QStringList>

namespace {

// Code, list field and order, in code order.
const struct {
    int Kod;
    // The column name in the list's result, which for joined tables is an alias: code 7 is
    // Alfatbelge here but sorts by Alfatura.Fbelgeno.
    const char* Alan;
    // Ends in the key so that rows with equal values, such as one Sattarih, keep a fixed order.
    const char* Sira;
} kSiralar[] = {
    {1, "Sirano", "Serino.Sirano"},
    {2, "Seri1", "Serino.Seri1, Serino.Sirano"},
    {3, "Seri2", "Serino.Seri2, Serino.Sirano"},
    {4, "Altarih", "Serino.Altarih, Serino.Sirano"},
    {5, "Alcrunvan", "Alcari.Unvan, Serino.Sirano"},
    {6, "Satcrunvan", "Satcari.Unvan, Serino.Sirano"},
    {7, "Alfatbelge", "Alfatura.Fbelgeno, Serino.Sirano"},
    {8, "Satfatbelge", "Satfatura.Fbelgeno, Serino.Sirano"},
    {9, "Aciklama", "Serino.Aciklama, Serino.Sirano"},
    {10, "Stokkod", "Stokkart.Stokkod, Serino.Sirano"},
    {11, "Stokadi", "Stokkart.Stokadi, Serino.Sirano"},
    {12, "Sattarih", "Serino.Sattarih, Serino.Sirano"},
};

} // namespace

void SerinoKaydet(ormo::db::Connection& Baglanti, int Kayittipi, SerinoBilgi& Kayit) {
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](SerinoBilgi& k) {
        // Cleared inside the lambda, so each run of it inserts with key 0, whatever key the record
        // came with.
        if (Kayittipi == 1)
            k.Sirano = 0;
        ormo::db::Query q(Baglanti, Kayittipi == 1 ? SerinoEkleSql() : SerinoDuzeltSql());
        SerinoYaz(q, k);
    });
}

void SerinoGetir(ormo::db::Connection& Baglanti, int Sirano, SerinoBilgi& Kayit) {
    ormo::db::Query q(Baglanti);
    SerinoOku(Sirano, q, Kayit);
}

void SerinoKayitSil(ormo::db::Connection& Baglanti, int Sirano) {
    ormo::db::runSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti);
        SerinoSil(Sirano, q);
    });
}

QString SerinoListesiSql() {
    // Carikart and Fatura are each joined twice, once for the purchase and once for the sale. The
    // LEFT JOINs keep a serial that has no card, account or invoice.
    return QStringLiteral(
        "SELECT Serino.*, Stokkart.Stokkod, Stokkart.Stokadi, Alcari.Carikod AS Alcarikod, "
        "Alcari.Unvan AS Alcrunvan, Satcari.Carikod AS Satcarikod, Satcari.Unvan AS Satcrunvan, "
        "Alfatura.Fbelgeno AS Alfatbelge, Satfatura.Fbelgeno AS Satfatbelge FROM Serino "
        "LEFT JOIN Stokkart ON Stokkart.Stsirano = Serino.Stsirano "
        "LEFT JOIN Carikart Alcari ON Alcari.Crsirano = Serino.Alcrsira "
        "LEFT JOIN Carikart Satcari ON Satcari.Crsirano = Serino.Satcrsira "
        "LEFT JOIN Fatura Alfatura ON Alfatura.Sirano = Serino.Albelno "
        "LEFT JOIN Fatura Satfatura ON Satfatura.Sirano = Serino.Satbelno");
}

// Case does not matter: "seri2" gives 3.
int SerinoSiralamaKodu(const QString& Alan) {
    for (const auto& s : kSiralar)
        if (Alan.compare(QLatin1String(s.Alan), Qt::CaseInsensitive) == 0)
            return s.Kod;
    return 0;
}

QString SerinoListeSirasi(int Kod) {
    for (const auto& s : kSiralar)
        if (s.Kod == Kod)
            return QLatin1String(s.Sira);
    return {};
}

QString SerinoAramaAlani(int Kod) {
    // Code 9 is in the table because it sorts, so it has to be turned away before the lookup.
    if (Kod == 9)
        return {};
    for (const auto& s : kSiralar)
        if (s.Kod == Kod)
            return QLatin1String(s.Alan);
    return {};
}

QStringList SerinoSiralanabilirAlanlar() {
    QStringList alanlar;
    for (const auto& s : kSiralar)
        alanlar << QLatin1String(s.Alan);
    return alanlar;
}
