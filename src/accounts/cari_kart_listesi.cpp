/*
 * Supplies the card list with its sort kinds, SQL statements and captions. The sort functions all
 * read one table, which ties a kind number to its key, caption and search field. CariListeSorgusu
 * joins the filter's conditions to a source that depends on the tables present, and the caller
 * adds the order from CariListeSirasi.
 */
#include "accounts/cari_kart_listesi.h"

#include "accounts/carikart_record.h"
#include "platform/db/connection.h"

namespace {

struct Siralama {
    int Tur;
    const char* Anahtar;
    const char* Baslik;
    const char* Alan;
};

// Personel and Bakiye are aliases that CariListeSorgusu gives, so they must stay the same in both
// places.
const Siralama kSiralamalar[] = {
    {1, "CARIKOD", "Cari Koda Göre", "Carikod"},
    {2, "UNVAN", "Ünvana Göre", "Unvan"},
    {3, "YETKILI", "Yetkiliye Göre", "Yetkili"},
    {4, "CRSIRANO", "Cari Sıra Numarasına Göre", "Crsirano"},
    {5, "PERSONEL", "Personele Göre", "Personel"},
    {6, "SEHIR", "Şehire Göre", "Sehir"},
    {7, "KURUMADI", "Kurum Adına Göre", "Kurumadi"},
    {8, "MUHALKOD", "Muhasebe Alış Koduna Göre", "Muhalkod"},
    {9, "MUHSATKOD", "Muhasebe Satış Koduna Göre", "Muhsatkod"},
    {10, "VERGI_DA", "Vergi Dairesine Göre", "Vergi_Da"},
    {11, "VERGI_NO", "Vergi Numarasına Göre", "Vergi_No"},
    {12, "BAKIYE", "Bakiyeye Göre", "Bakiye"},
};

// Gives nullptr for an unknown kind, 0 included, and each caller turns that into its own default.
const Siralama* tur(int Tur) {
    for (const Siralama& s : kSiralamalar)
        if (s.Tur == Tur)
            return &s;
    return nullptr;
}

} // namespace

int CariSiralamaTuru(const QString& Anahtar) {
    for (const Siralama& s : kSiralamalar)
        if (Anahtar.compare(QLatin1String(s.Anahtar), Qt::CaseInsensitive) == 0)
            return s.Tur;
    return 0;
}

QString CariSiralamaAdi(int Tur) {
    const Siralama* s = tur(Tur);
    // The captions hold Turkish letters, hence UTF-8 here, while keys and field names are plain
    // ASCII.
    return s ? QString::fromUtf8(s->Baslik) : QString();
}

QString CariAramaAlani(int Tur) {
    const Siralama* s = tur(Tur);
    return s ? QString::fromLatin1(s->Alan) : QString();
}

QString CariSiralamaAnahtari(int Tur) {
    const Siralama* s = tur(Tur);
    return QLatin1String(s ? s->Anahtar : "UNVAN");
}

QString CariListeSirasi(const ormo::db::Dialect& Dialect, const QString& Anahtar) {
    if (Anahtar.compare(QLatin1String("BAKIYE"), Qt::CaseInsensitive) == 0)
        return CariBakiyeSirasi(Dialect);
    // The key enters the SQL without a lookup in kSiralamalar, so a column outside the twelve
    // kinds can be sorted too.
    return Anahtar.toLower();
}

QString CariListeSorgusu(ormo::db::Connection& Baglanti, const FiltreKosulu& Kosul) {
    QString alanlar = QStringLiteral("Select Carikart.*, Carikart.Borc-Carikart.Alacak As Bakiye, "
                                     "Carigrup.Aciklama As Grupadi, Carigrup.Renk As Gruprenk");
    QString kaynak =
        QStringLiteral("Carikart LEFT JOIN Carigrup ON Carikart.Carigrup = Carigrup.Sirano");
    if (Baglanti.tableExists(QStringLiteral("Dovizler"))) {
        alanlar += QStringLiteral(", Dovizler.Dovkod");
        // The join so far is put in parentheses before the next one, giving ((Carikart, Carigrup),
        // Dovizler), Personel when both tables exist.
        kaynak = u'(' + kaynak +
                 QStringLiteral(") LEFT JOIN Dovizler ON Carikart.Dovcins = Dovizler.Sirano");
    } else {
        // The null column keeps the result's column names the same whether or not the table
        // exists.
        alanlar += QStringLiteral(", NULL As Dovkod");
    }
    if (Baglanti.tableExists(QStringLiteral("Personel"))) {
        alanlar += QStringLiteral(", Personel.Perissoy As Personel");
        kaynak = u'(' + kaynak +
                 QStringLiteral(") LEFT JOIN Personel ON Carikart.Csatici = Personel.Persirano");
    } else {
        alanlar += QStringLiteral(", NULL As Personel");
    }
    return alanlar + QStringLiteral(" FROM ") + kaynak + Kosul.Metin();
}

QString CariFiltreEtiketi(const CariFiltre& Filtre, bool PasifGoster, int SeciliGrup) {
    // Aktif 2 is the value that counts as no status choice. With no texts, Aktif 2, PasifGoster
    // false and group 0 the result is "Sadece Aktifler (Gruplu)".
    QString etiket = CariFiltreMetniVar(Filtre) || Filtre.Aktif != 2 ? QStringLiteral("Filitreli")
                     : PasifGoster                                   ? QStringLiteral("Tümü")
                                   : QStringLiteral("Sadece Aktifler");
    if (SeciliGrup != -1)
        etiket += QStringLiteral(" (Gruplu)");
    return etiket;
}

QString CariGrupSorgusu(const ormo::db::Connection& Baglanti) {
    // Sira keeps the pseudo rows on top whatever their names sort like. Groups with the same name
    // and index merge into one row under their lowest key, and counting Carikart.Crsirano gives 0
    // for a group without cards, where Count(*) would give 1.
    return QStringLiteral(
               "SELECT -1 As Sirano, '___TÜM KAYITLAR___' As Grupadi, 0 As Renk, "
               "Count(Crsirano) As Carisayisi, 0 As Sira From Carikart "
               "UNION ALL SELECT 0, '__GRUP SEÇİLMEMİŞ__', 0, Count(Crsirano), 1 From Carikart "
               "Where Carigrup = 0 "
               "UNION ALL SELECT Min(Carigrup.Sirano), Min(Carigrup.Aciklama), Min(Carigrup.Renk), "
               "Count(Carikart.Crsirano), 2 FROM Carigrup LEFT JOIN Carikart ON Carigrup.Sirano = "
               "Carikart.Carigrup GROUP BY Carigrup.Aciklama, Coalesce(Carigrup.Grupindex, 0) "
               "ORDER BY Sira, ") +
           Baglanti.dialect().collateTurkish(QStringLiteral("Grupadi"));
}
