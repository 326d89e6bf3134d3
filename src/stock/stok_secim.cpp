/*
 * Builds the SQL behind the stock lists: the restriction, the full card list, the sort texts and
 * the group lists, plus small look-ups and the invoice's pick list. StokListeKosulu turns a filter
 * into a WHERE text with its values side by side, StokSecSorgusu puts the SELECT in front of it,
 * and Bagla hands the values to the query that runs the text. Sort texts come from fixed tables,
 * so a caller's column name is only ever compared and never copied into the SQL.
 */
#include "stock/stok_secim.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "stock/stokkart_record.h"

#include <QStringList>

namespace {

// Ties a sort code to its capital name and to the field searched; the three look-ups below read it
// in different directions, so a new order needs just one row here.
struct Siralama {
    int Kod;
    const char* Ad;
    const char* Alan;
};
const Siralama kSiralamalar[] = {
    {1, "STOKKOD", "Stokkod"},   {2, "STOKADI", "Stokadi"},   {3, "BARKOD", "Barkod"},
    {4, "STSIRANO", "Stsirano"}, {5, "GRUPADI", "Grupadi"},   {6, "ALTGRUPADI", "Altgrupadi"},
    {7, "STOKNOT", "Stoknot"},   {8, "MUHALKOD", "Muhalkod"}, {9, "MUHSATKOD", "Muhsatkod"},
};

// The orders by the quantities every stock movement and order rewrites each cost postings an
// index (the derived ones' words the engine's: StokMiktarSirasi), so that every card is listed
// in them as in any other order.
struct SiraMetni {
    const char* Alan;
    // Null when the text depends on the engine; StokListeSirasi then asks StokMiktarSirasi for it.
    const char* Sira;
};
const SiraMetni kSiraMetinleri[] = {
    {"Stokkod", "Stokkart.Stokkod"},
    {"Stokadi", "Stokkart.Stokadi"},
    {"Birim", "Stokkart.Birim"},
    {"Barkod", "Stokkart.Barkod"},
    {"Miktar", nullptr},
    {"Fiyat1", "Stokkart.Fiyat1"},
    {"Fiyat2", "Stokkart.Fiyat2"},
    {"Fiyat3", "Stokkart.Fiyat3"},
    {"Fiyat4", "Stokkart.Fiyat4"},
    {"Fiyat5", "Stokkart.Fiyat5"},
    {"Fiyat6", "Stokkart.Fiyat6"},
    {"Stsirano", "Stokkart.Stsirano"},
    {"Sipariskodu", "Stokkart.Sipariskodu"},
    {"Grupadi", "Stokgrup.Aciklama"},
    {"Altgrupadi", "Stokgrup.Aciklama, Stokaltgr.Aciklama"},
    {"Kdvor", "Kdvorans.Kdvorani"},
    {"Ozkod1", "Stokkart.Ozkod1"},
    {"Ozkod2", "Stokkart.Ozkod2"},
    {"Ozkod3", "Stokkart.Ozkod3"},
    {"Minfiyat", "Stokkart.Minfiyat"},
    {"Maxfiyat", "Stokkart.Maxfiyat"},
    {"Stoknot", "Stokkart.Stoknot"},
    {"Muhalkod", "Stokkart.Muhalkod"},
    {"Muhsatkod", "Stokkart.Muhsatkod"},
    {"Siplimiktar", nullptr},
    {"Alinansip", "Stokkart.Alinansip"},
    {"Verilensip", "Stokkart.Verilensip"},
    {"Alinan", "Stokkart.Alinan"},
    {"Satilan", "Stokkart.Satilan"},
    {"Resimsayisi", "Stokkart.Resimsayisi"},
    // Cards without a level (0) together, then by what is left.
    {"MinimumaKalan", nullptr},
    {"MaksimumaKalan", nullptr},
};

} // namespace

// The result is the bare column list without the words ORDER BY. "Altgrupadi" sorts by the group
// name first and by the sub-group name within it.
QString StokListeSirasi(const ormo::db::Dialect& Dialect, const QString& Alan) {
    for (const SiraMetni& s : kSiraMetinleri)
        if (Alan.compare(QLatin1String(s.Alan), Qt::CaseInsensitive) == 0)
            return s.Sira ? QLatin1String(s.Sira) : StokMiktarSirasi(Dialect, Alan);
    return QStringLiteral("Stokkart.Stokadi");
}

QStringList StokSiralanabilirAlanlar() {
    QStringList alanlar;
    for (const SiraMetni& s : kSiraMetinleri)
        alanlar << QLatin1String(s.Alan);
    return alanlar;
}

// The keys are parameter names without the colon. Any statement that carries Metin must be given
// these values before it runs, whether it is a SELECT or an UPDATE.
void StokListeSorgusu::Bagla(ormo::db::Query& Sorgu) const {
    for (auto it = Degerler.cbegin(); it != Degerler.cend(); ++it)
        Sorgu.bind(it.key(), it.value());
}

// Conditions are gathered in a list and joined with AND at the end, so each one can be left out
// without disturbing the others.
StokListeSorgusu StokListeKosulu(const StokFiltre& Filtre, bool PasifGoster, int Grup,
                                 int AltGrup) {
    StokListeSorgusu s;
    QStringList kosullar;
    // Text and value are added together, so a placeholder never stands in the statement without
    // its value.
    auto ekle = [&](const QString& kosul, const QString& ad, const QVariant& deger) {
        kosullar << kosul;
        s.Degerler.insert(ad, deger);
    };
    auto metin = [&](const QString& deger, const char* kosul, const char* ad) {
        if (!deger.isEmpty())
            ekle(QString::fromLatin1(kosul), QString::fromLatin1(ad), deger);
    };
    // The field name serves as column and as parameter: "Marka" gives "(Stokkart.Marka = :Marka)".
    // A value of 0 means no restriction, so this helper cannot ask for cards whose field is 0.
    auto arama = [&](int deger, const char* alan) {
        if (deger != 0)
            ekle(QStringLiteral("(Stokkart.%1 = :%1)").arg(QLatin1String(alan)),
                 QString::fromLatin1(alan), deger);
    };
    // Both ends of a range are included and compared as whole texts: with Kodbit "B" the code "B"
    // is listed, but "B1" sorts after it and is not.
    metin(Filtre.Kodbas, "(Stokkart.Stokkod >= :Kodbas)", "Kodbas");
    metin(Filtre.Kodbit, "(Stokkart.Stokkod <= :Kodbit)", "Kodbit");
    metin(Filtre.Adbas, "(Stokkart.Stokadi >= :Adbas)", "Adbas");
    metin(Filtre.Adbit, "(Stokkart.Stokadi <= :Adbit)", "Adbit");
    // The pattern's wildcards are escaped with '!', so this clause and IcerirDeseni have to agree
    // on that character.
    if (!Filtre.Adicinde.isEmpty())
        ekle(QStringLiteral("(Stokkart.Stokadi LIKE :Adicinde ESCAPE '!')"),
             QStringLiteral("Adicinde"), IcerirDeseni(Filtre.Adicinde));
    metin(Filtre.Ozkod1, "(Stokkart.Ozkod1 = :Ozkod1)", "Ozkod1");
    metin(Filtre.Ozkod2, "(Stokkart.Ozkod2 = :Ozkod2)", "Ozkod2");
    metin(Filtre.Ozkod3, "(Stokkart.Ozkod3 = :Ozkod3)", "Ozkod3");
    // A Durum of 0 or 1 decides alone and PasifGoster is not looked at: Durum 1 lists passive
    // cards even when PasifGoster is false. With any other Durum, PasifGoster true adds no
    // condition and false leaves out the cards whose Aktif is 1.
    if (Filtre.Durum == 0 || Filtre.Durum == 1)
        ekle(QStringLiteral("(Stokkart.Aktif = :Aktif)"), QStringLiteral("Aktif"), Filtre.Durum);
    else if (!PasifGoster)
        kosullar << QStringLiteral("(Stokkart.Aktif <> 1)");
    arama(Filtre.Marka, "Marka");
    arama(Filtre.Stokgrup, "Stokgrup");
    arama(Filtre.Sezon, "Sezon");
    arama(Filtre.Ureticisi, "Ureticisi");
    arama(Filtre.Cinsiyet, "Cinsiyet");
    arama(Filtre.Uruntipi, "Uruntipi");
    // Here 0 is a real value and -1 means no restriction. The parameter is called Stgrup because
    // the filter may already have bound Stokgrup; both conditions then hold, so filter group 3
    // with Grup 5 lists nothing.
    if (Grup != -1)
        ekle(QStringLiteral("(Stokkart.Stokgrup = :Stgrup)"), QStringLiteral("Stgrup"), Grup);
    if (AltGrup != -1)
        ekle(QStringLiteral("(Stokkart.Stokaltgr = :Staltgrup)"), QStringLiteral("Staltgrup"),
             AltGrup);
    // With no condition Metin stays empty, which makes a statement built on it cover every card.
    if (!kosullar.isEmpty())
        s.Metin = QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    return s;
}

// The look-ups are joined without brackets, so that a count of the list reads the cards alone.
StokListeSorgusu StokSecSorgusu(const StokFiltre& Filtre, bool PasifGoster, int Grup, int AltGrup) {
    StokListeSorgusu s = StokListeKosulu(Filtre, PasifGoster, Grup, AltGrup);
    // Put in front of the restriction, whose text begins with a space. LEFT JOIN keeps cards
    // without a VAT rate, group or sub-group row. With Alinan 100, Satilan 60, Alinansip 15,
    // Verilensip 10, Maxseviye 50 and Minseviye 25, Miktar is 40, Siplimiktar 35, MaksimumaKalan
    // 10 and MinimumaKalan 15.
    s.Metin.prepend(QStringLiteral(
        "SELECT Stokkart.*, (Stokkart.Alinan-Stokkart.Satilan) AS Miktar, "
        "(Stokkart.Alinan-Stokkart.Satilan-Stokkart.Alinansip+Stokkart.Verilensip) AS "
        "Siplimiktar, (Stokkart.Maxseviye-(Stokkart.Alinan-Stokkart.Satilan)) AS MaksimumaKalan, "
        "(Stokkart.Alinan-Stokkart.Satilan-Stokkart.Minseviye) AS MinimumaKalan, "
        "Kdvorans.Kdvorani AS Kdvor, Stokgrup.Aciklama As Grupadi, Stokgrup.Renk As Gruprenk, "
        "Stokaltgr.Aciklama As Altgrupadi, Stokaltgr.Renk As Altgruprenk FROM Stokkart LEFT "
        "JOIN Kdvorans ON Stokkart.Kdvorani = Kdvorans.Kdvgrubu LEFT JOIN Stokgrup ON "
        "Stokkart.Stokgrup = Stokgrup.Sirano LEFT JOIN Stokaltgr ON Stokkart.Stokaltgr = "
        "Stokaltgr.Sirano"));
    return s;
}

// Special codes, state and the numeric look-ups are left out, so a filter made of those alone
// gives false.
bool StokFiltreMetniVar(const StokFiltre& Filtre) {
    return !Filtre.Kodbas.isEmpty() || !Filtre.Kodbit.isEmpty() || !Filtre.Adbas.isEmpty() ||
           !Filtre.Adbit.isEmpty() || !Filtre.Adicinde.isEmpty();
}

int StokSiralamaKodu(const QString& Ad) {
    for (const Siralama& s : kSiralamalar)
        if (Ad.compare(QLatin1String(s.Ad), Qt::CaseInsensitive) == 0)
            return s.Kod;
    return 0;
}

// Not an exact inverse of StokSiralamaKodu: an unknown name becomes 0 there, and 0 comes back from
// here as "STOKADI".
QString StokSiralamaAdi(int Kod) {
    for (const Siralama& s : kSiralamalar)
        if (s.Kod == Kod)
            return QLatin1String(s.Ad);
    return QStringLiteral("STOKADI");
}

QString StokAramaAlani(int Kod) {
    for (const Siralama& s : kSiralamalar)
        if (s.Kod == Kod)
            return QLatin1String(s.Alan);
    return {};
}

// Works on the caller's query, replacing its SQL and closing it at the end, so the caller must not
// still need a result open on it.
int KdvOraniBul(ormo::db::Query& Sorgu, const QString& Grup) {
    Sorgu.setSql(QStringLiteral("Select Kdvorani From Kdvorans Where Kdvgrubu = :Kdvgrubu"));
    Sorgu.bind(QStringLiteral("Kdvgrubu"), Grup);
    Sorgu.open();
    const int oran = Sorgu.eof() ? 0 : Sorgu.asInt(QStringLiteral("Kdvorani"));
    Sorgu.close();
    return oran;
}

// The group and sub-group names are grouped by key as well as by name, so two groups of one
// name stay two rows; the pseudo rows sort first by their own column. Every count reads the
// cards' index of group and key alone (every card: the engine's count of the table).
namespace {

QString grupListesiSql(const ormo::db::Connection& Baglanti, bool Grupsuzlar) {
    return QStringLiteral("SELECT -1 As Sirano, 0 As Renk, '___TÜM KAYITLAR___' As Grupadi, "
                          "Count(*) As Stoksayisi, 0 As Sira From Stokkart ") +
           (Grupsuzlar ? QStringLiteral("UNION ALL SELECT 0, 0, '__GRUP SEÇİLMEMİŞ__', Count(*), 1 "
                                        "From Stokkart Where Stokgrup = 0 ")
                       : QString()) +
           QStringLiteral("UNION ALL SELECT Stokgrup.Sirano, Stokgrup.Renk, Stokgrup.Aciklama, "
                          "Count(Stokkart.Stsirano), 2 FROM Stokgrup LEFT JOIN Stokkart ON "
                          "Stokgrup.Sirano = Stokkart.Stokgrup GROUP BY Stokgrup.Sirano, "
                          "Stokgrup.Renk, Stokgrup.Aciklama ORDER BY Sira, ") +
           Baglanti.dialect().collateTurkish(QStringLiteral("Grupadi"));
}

} // namespace

QString StokGrupListesiSql(const ormo::db::Connection& Baglanti) {
    return grupListesiSql(Baglanti, true);
}

QString StokGrupSecimListesiSql(const ormo::db::Connection& Baglanti) {
    return grupListesiSql(Baglanti, false);
}

QString StokGrupAdlariSql(const ormo::db::Connection& Baglanti) {
    return QStringLiteral("SELECT Sirano, Aciklama AS Grupadi FROM Stokgrup ORDER BY ") +
           Baglanti.dialect().collateTurkish(QStringLiteral("Aciklama"));
}

// The text holds the parameter :Grupsira, which whoever runs it must bind. Sub-groups without
// cards are listed with a count of 0.
QString StokAltGrupListesiSql(const ormo::db::Connection& Baglanti) {
    return QStringLiteral("SELECT Stokaltgr.Sirano, Stokaltgr.Aciklama AS Grupadi, "
                          "Count(Stokkart.Stsirano) AS Stoksayisi, Stokaltgr.Renk FROM "
                          "Stokaltgr LEFT JOIN Stokkart ON Stokaltgr.Sirano = Stokkart.Stokaltgr "
                          "WHERE Stokaltgr.Grupsira = :Grupsira GROUP BY Stokaltgr.Sirano, "
                          "Stokaltgr.Aciklama, Stokaltgr.Renk ORDER BY ") +
           Baglanti.dialect().collateTurkish(QStringLiteral("Stokaltgr.Aciklama"));
}

int EkBarkodluKart(ormo::db::Connection& Baglanti, const QString& Barkod) {
    // An empty barcode would make the pattern a lone '%', which matches any stored barcode and
    // would return some unrelated card.
    if (Barkod.isEmpty())
        return 0;
    // Sorting by Barkod puts an exact match ahead of longer ones: for "869" a stored "869" comes
    // before "8690".
    ormo::db::Query q(Baglanti, QStringLiteral("Select Stsirano From Stekbar Where Barkod LIKE "
                                               ":Barkod Order By Barkod"));
    q.bind(QStringLiteral("Barkod"), QString(Barkod + u'%'));
    q.open();
    return q.eof() ? 0 : q.asInt(QStringLiteral("Stsirano"));
}

// Empties the whole work table, so it has to run before the first SecimListesineEkle of a new
// list, or rows of the previous list would remain.
void SecimListesiniBaslat(ormo::db::Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("Delete From ") + Baglanti.work(QStringLiteral("Dcarihar")));
}

// The table's columns are borrowed: Crsirano takes the card key, Carikod the stock code cut to 20
// characters and Unvan the card name cut to 50. No look is taken for an earlier row of the same
// card; quantities are not added together.
void SecimListesineEkle(ormo::db::Connection& Baglanti, int Stsirano, const QString& Stokkod,
                        const QString& Stokadi, double Miktar) {
    Baglanti.exec(QStringLiteral("Insert Into ") + Baglanti.work(QStringLiteral("Dcarihar")) +
                      QStringLiteral(" (Crsirano, Carikod, Unvan, Miktar) Values (:Crsirano, "
                                     ":Carikod, :Unvan, :Miktar)"),
                  {{QStringLiteral("Crsirano"), Stsirano},
                   {QStringLiteral("Carikod"), Stokkod.left(20)},
                   {QStringLiteral("Unvan"), Stokadi.left(50)},
                   {QStringLiteral("Miktar"), Miktar}});
}
