/*
 * Builds the parts of the stock movement list's query and answers questions about what a movement
 * belongs to. The select, the filter's conditions and the sort texts are made separately and fit
 * together through the table names Stokhar, Stokkart, Carikart and Shartip, so a change to the
 * select's joins touches the other two. The document and instalment checks each look for one row
 * by key on the connection they are given.
 */
#include "stock/stok_hareket_listesi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "shell/core/oturum.h"

namespace {

// One sort: ad is matched without regard to case, sira goes into ORDER BY as it stands and alan is
// the field searched. The codes must differ, since StokHarSiralamaAdi takes the first that
// matches.
struct Siralama {
    const char* ad;
    int kod;
    const char* sira;
    const char* alan;
};

// The sorts by a joined table's column run card by card (account by account): the movement
// table's indexes over the joining key and the rest of the order serve them.
const Siralama kSiralamalar[] = {
    {"STHARKOD", 1, "Stokhar.Stharkod", "Stharkod"},
    {"STFISNO", 2, "Stokhar.Stfisno", "Stfisno"},
    {"STOKADI", 3, "Stokadi, Stokhar.Sttarih", "Stokadi"},
    {"CARIKOD", 4, "Carikod, Stokhar.Sttarih", "Carikod"},
    {"UNVAN", 5, "Unvan", "Unvan"},
    {"STTARIH", 6, "Stokhar.Sttarih", "Sttarih"},
    {"STACIKLAMA", 7, "Stokhar.Staciklama, Stokhar.Stharkod", "Staciklama"},
};

} // namespace

// Left joins keep a movement in the list even when its account, type or card has no row; those
// columns are then null. The text ends after the joins, so conditions and order can be appended.
QString StokHarListeSecimi() {
    return QStringLiteral(
        "SELECT Stokhar.Stharkod, Stokhar.Stfisno, Stokhar.Stsirano, Stokhar.Crsirano, "
        "Stokhar.Sttarih, Stokhar.Stsaat, Stokhar.Stislem, Stokhar.Sttur, Stokhar.Stadet, "
        "Stokhar.Stfiyat, Stokhar.Stbirim, Stokhar.Stasilmik, Stokhar.Staciklama, "
        "Stokhar.Stdepono, Stokhar.Karsievr, Stokhar.StKasasira, Shartip.Tipprompt, "
        "Shartip.Kisaadi, Shartip.Stduz, Shartip.Orijin, Carikart.Carikod, Carikart.Unvan, "
        "Stokkart.Stokkod, Stokkart.Stokadi FROM Stokhar LEFT JOIN Carikart ON Stokhar.Crsirano = "
        "Carikart.Crsirano LEFT JOIN Shartip ON Stokhar.Sttur = Shartip.Sthartip LEFT JOIN "
        "Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano");
}

FiltreKosulu StokHarFiltreKosulu(const StokHarFiltresi& Filtre, const QDate& Bugun) {
    FiltreKosulu k;
    // With Bugun the 10th and Songun 7 the bound is the 3rd, that day included; 0 or less sets no
    // bound.
    if (Filtre.Songun > 0)
        k.Ekle(QStringLiteral("Stokhar.Sttarih >= :Songun"), QStringLiteral("Songun"),
               ormo::db::toSerial(Bugun.addDays(-Filtre.Songun)));
    k.MetinAraligi(QStringLiteral("Stokkart.Stokkod"), QStringLiteral("StKodbas"), Filtre.StKodbas,
                   QStringLiteral("StKodbit"), Filtre.StKodbit);
    k.MetinAraligi(QStringLiteral("Carikart.Carikod"), QStringLiteral("Kodbas"), Filtre.Kodbas,
                   QStringLiteral("Kodbit"), Filtre.Kodbit);
    k.MetinAraligi(QStringLiteral("Stokhar.Stfisno"), QStringLiteral("Fisbas"), Filtre.Fisbas,
                   QStringLiteral("Fisbit"), Filtre.Fisbit);
    k.GunAraligi(QStringLiteral("Stokhar.Sttarih"), QStringLiteral("Bastar"), Filtre.Bastar,
                 QStringLiteral("Bittar"), Filtre.Bittar);
    // Group 0 does not restrict. Any other group also drops movements without a card, as a null
    // Stokgrup equals nothing.
    if (Filtre.Grup != 0)
        k.Ekle(QStringLiteral("Stokkart.Stokgrup = :Grup"), QStringLiteral("Grup"), Filtre.Grup);
    QStringList haric;
    // Tipler and Secili run side by side, one slot per type; a slot of type 0 is skipped.
    // Placeholders carry the slot number: with slots 0 and 2 unticked and holding types 3 and 13,
    // the text is NOT IN (:Tur0, :Tur2) with 3 and 13 bound.
    for (std::size_t i = 0; i < Filtre.Tipler.size(); ++i) {
        if (Filtre.Secili[i] != 0 || Filtre.Tipler[i] == 0)
            continue;
        const QString ad = QStringLiteral("Tur%1").arg(i);
        haric << u':' + ad;
        k.Degerler.insert(ad, Filtre.Tipler[i]);
    }
    // With no type left out there is no condition at all, since an empty NOT IN () is not standard
    // SQL.
    if (!haric.isEmpty())
        k.Ekle(QStringLiteral("Stokhar.Sttur NOT IN (") + haric.join(QStringLiteral(", ")) + u')');
    return k;
}

// S is written only when the name is found; on false it keeps what it held.
bool StokHarSiralamaBul(const QString& Ad, StokHarSiralama& S) {
    for (const Siralama& s : kSiralamalar) {
        if (Ad.compare(QLatin1String(s.ad), Qt::CaseInsensitive) == 0) {
            S = {s.kod, QString::fromLatin1(s.sira), QString::fromLatin1(s.alan)};
            return true;
        }
    }
    return false;
}

QString StokHarSiralamaAdi(int Kod) {
    for (const Siralama& s : kSiralamalar)
        if (s.kod == Kod)
            return QString::fromLatin1(s.ad);
    return QStringLiteral("STHARKOD");
}

QStringList StokHarTipListesi(ormo::db::Connection& Baglanti) {
    // A type is listed when its Progtip is at most the session's SeriSeviyesi: at level 2 a type
    // with Progtip 3 stays out.
    ormo::db::Query q(Baglanti, QStringLiteral("Select Shartip.* From Shartip Where Progtip <= "
                                               ":Seviye Order By Sthartip"));
    q.bind(QStringLiteral("Seviye"), BaglantiOturumu(Baglanti).Ayarlar.SeriSeviyesi);
    return TipOgeleri(q, QStringLiteral("Sthartip"));
}

bool StokHareketBelgesiVar(ormo::db::Connection& Baglanti, int Sttur, int Karsievr, int Stharkod) {
    QString tablo;
    // Invoices and delivery notes are found by their own key, so type 14 with Karsievr 52 looks
    // for Sirano 52 in Fatura. Types 70 and 71 go the other way round: the line holds the
    // movement's key in Stharno.
    QString alan = QStringLiteral("Sirano");
    int anahtar = Karsievr;
    if (Sttur >= 13 && Sttur <= 16) {
        tablo = QStringLiteral("Fatura");
    } else if (Sttur == 30 || Sttur == 31) {
        tablo = QStringLiteral("Irsaliye");
    } else if (Sttur == 70 || Sttur == 71) {
        tablo = QStringLiteral("Urfsat");
        alan = QStringLiteral("Stharno");
        anahtar = Stharkod;
    } else {
        return false;
    }
    // A company whose document area has never written has none of its documents.
    if (!Baglanti.tableExists(tablo))
        return false;
    return Baglanti
        .scalar(QStringLiteral("SELECT Sirano FROM ") + tablo + QStringLiteral(" WHERE ") + alan +
                    QStringLiteral(" = :Anahtar"),
                {{QStringLiteral("Anahtar"), anahtar}})
        .isValid();
}

bool TaksitliSatisHareketi(ormo::db::Connection& Baglanti, int Sttur, int Stharkod) {
    // Type and key are tested before the database is asked, so other types cost no query and key 0
    // matches no line.
    if (Sttur != 3 || Stharkod == 0 || !Baglanti.tableExists(QStringLiteral("Sozsatir")))
        return false;
    return Baglanti
        .scalar(QStringLiteral("SELECT Sirano FROM Sozsatir WHERE Stharkod = :Stharkod"),
                {{QStringLiteral("Stharkod"), Stharkod}})
        .isValid();
}
