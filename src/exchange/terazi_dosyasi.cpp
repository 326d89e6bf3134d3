/*
 * Exports the stock cards that match a selection as a text file for shop scales, and can start an
 * outside program on it. TeraziDosyasiYaz joins the parts: TeraziUrunSorgusu builds the query,
 * TeraziSecimiBagla fills its placeholders, and TeraziSatirlari turns each product into the lines
 * of the chosen model. The text is encoded as windows-1254 and replaces the target file only when
 * everything was written. TeraziKomutu and TeraziKomutunuCalistir are separate steps for the
 * caller, to be used once the file is in place.
 */
#include "exchange/terazi_dosyasi.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/app_settings.h"
#include "shell/util/numbers_text_dates.h"

#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringEncoder>

#include <cmath>

using ormo::db::Query;

namespace {

const QString kTab = QStringLiteral("\t");

QString sagaDoldur(const QString& Metin, int Uzunluk) {
    return Doldur(Metin, Uzunluk, 2, QStringLiteral(" "));
}

// The first 17 letters of the name in their plain look-alikes, then one blank.
QString ad17(const QString& Stokadi) {
    return TurkceHarfCevir(Stokadi.left(17)) + QLatin1Char(' ');
}

// One line per product, its columns divided by tabs and closed by one. The name keeps its Turkish
// letters here, unlike in the Digi layouts, which pass it through ad17.
QString casSatiri(const TeraziUrunu& U) {
    QString s = sagaDoldur(U.Teraziplu, 4);
    s += kTab + sagaDoldur(U.Stokadi.left(25), 25);
    s += QStringLiteral("   ") + kTab + QString(28, u' ');
    // The tab is padded together with the price and takes one of the nine places, leaving eight
    // for the digits. A price of 12.50 gives "1250", five characters with its tab.
    s += sagaDoldur(kTab + TeraziFiyati(U.Fiyat), 9);
    s += kTab + QStringLiteral("0  ") + kTab + QStringLiteral("0   ");
    // A barcode shorter than four characters is taken whole and not padded, so the column then
    // becomes narrower.
    s += kTab + U.Barkod.right(4) + QStringLiteral("  ");
    s += kTab + QStringLiteral("0 ") + kTab + QStringLiteral("0 ") + kTab;
    return s;
}

// Two records per product: the first carries price and shelf values, the second the name. Maxvade
// steers two fields that must agree: 0 gives C17 with H000, any other value gives C18 with the
// number itself.
QStringList digiSm80Satirlari(const TeraziUrunu& U) {
    const QString plu = TeraziPlu5(U.Teraziplu);
    const bool vadeli = U.Maxvade != 0;
    const QString vade = vadeli ? Doldur(QString::number(U.Maxvade), 3, 1, QStringLiteral("0"))
                                : QStringLiteral("000");
    const QStringList ilk{QStringLiteral("WHFA") + plu,
                          QStringLiteral("B") + TeraziFiyati(U.Fiyat),
                          vadeli ? QStringLiteral("C18") : QStringLiteral("C17"),
                          QStringLiteral("E5"),
                          QStringLiteral("F28") + plu + QStringLiteral("0000001"),
                          QStringLiteral("G997"),
                          QStringLiteral("H") + vade,
                          QStringLiteral("K000"),
                          QStringLiteral("Q7400")};
    const QStringList ikinci{QStringLiteral("WHHA") + plu, QStringLiteral("B1"),
                             QStringLiteral("C7"), QStringLiteral("D") + ad17(U.Stokadi)};
    // The join puts tabs only between fields, so the one that closes the record is added by hand.
    return {ilk.join(kTab) + kTab, ikinci.join(kTab) + kTab};
}

// Four records per product, all starting with a code and the same PLU. The last two differ in B1
// and B2: the first holds the name, the second 17 blanks.
QStringList digiSm25Satirlari(const TeraziUrunu& U) {
    const QString plu = TeraziPlu5(U.Teraziplu);
    const auto kayit = [](const QStringList& alanlar) -> QString {
        return alanlar.join(kTab) + kTab;
    };
    return {kayit({QStringLiteral("WAFA") + plu,
                   QStringLiteral("B27") + plu + QStringLiteral("0000002"), QStringLiteral("C0997"),
                   QStringLiteral("L00B0"), QStringLiteral("X") + TeraziFiyati(U.Fiyat)}),
            kayit({QStringLiteral("WDAA") + plu, QStringLiteral("H01"), QStringLiteral("I5")}),
            kayit({QStringLiteral("WDBA") + plu, QStringLiteral("B1"), QStringLiteral("C0400"),
                   QStringLiteral("D") + ad17(U.Stokadi)}),
            kayit({QStringLiteral("WDBA") + plu, QStringLiteral("B2"), QStringLiteral("C0400"),
                   QStringLiteral("D") + QString(17, u' ')})};
}

// The result is used as a column name on the query's rows, so it has to be one of the six selected
// there. A number outside 1 to 6, such as 0 or 7, falls back to Fiyat4.
QString fiyatSutunu(int FiyatNo) {
    return QStringLiteral("Fiyat") + QString::number(FiyatNo >= 1 && FiyatNo <= 6 ? FiyatNo : 4);
}

} // namespace

// A condition, and with it a placeholder, is added only for a filled field; TeraziSecimiBagla
// makes the same tests, and the two must change together. Cards without a barcode drop out either
// way, since an empty text is not above a filled Barbas. The bounds are inclusive and compared as
// text, so "9" comes after "10". The order is left to the caller to append.
QString TeraziUrunSorgusu(const TeraziSecimi& Secim) {
    QStringList kosullar;
    kosullar << (Secim.Barbas.isEmpty() ? QStringLiteral("Barkod <> ''")
                                        : QStringLiteral("Barkod >= :Barbas"));
    if (!Secim.Barbit.isEmpty())
        kosullar << QStringLiteral("Barkod <= :Barbit");
    if (!Secim.Ozkod1.isEmpty())
        kosullar << QStringLiteral("Ozkod1 = :Ozkod1");
    if (!Secim.Ozkod2.isEmpty())
        kosullar << QStringLiteral("Ozkod2 = :Ozkod2");
    if (!Secim.Ozkod3.isEmpty())
        kosullar << QStringLiteral("Ozkod3 = :Ozkod3");
    return QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Teraziplu, Barkod, Birim, Ozkod1, "
                          "Ozkod2, Ozkod3, Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, Fiyat6, "
                          "Maxvade FROM Stokkart WHERE ") +
           kosullar.join(QStringLiteral(" AND "));
}

void TeraziSecimiBagla(Query& Sorgu, const TeraziSecimi& Secim) {
    const auto bagla = [&](const char* ad, const QString& deger) {
        if (!deger.isEmpty())
            Sorgu.bind(QString::fromLatin1(ad), deger);
    };
    bagla("Barbas", Secim.Barbas);
    bagla("Barbit", Secim.Barbit);
    bagla("Ozkod1", Secim.Ozkod1);
    bagla("Ozkod2", Secim.Ozkod2);
    bagla("Ozkod3", Secim.Ozkod3);
}

QString TeraziPlu5(const QString& Teraziplu) {
    return Doldur(Teraziplu, 5, 1, QStringLiteral("0"));
}

QString TeraziFiyati(double Fiyat) {
    // The hundredths the user sees: 0.29 is 29, though its binary value times 100 falls short.
    const double kurus = Fiyat * 100.0;
    // The small push goes away from zero, so negative prices behave alike. 0.29 times 100 is
    // 28.999999999999996, which becomes 29.0000001 and is cut to 29. True fractions are cut, not
    // rounded: 1.999 gives 199.
    const double pay = kurus < 0 ? -1e-7 : 1e-7;
    return QString::number(static_cast<qint64>(std::trunc(kurus + pay)));
}

QStringList TeraziSatirlari(TeraziModeli Model, const TeraziUrunu& Urun) {
    switch (Model) {
    case TeraziModeli::Cas:
        return {casSatiri(Urun)};
    case TeraziModeli::DigiSm80:
        return digiSm80Satirlari(Urun);
    case TeraziModeli::DigiSm25:
        return digiSm25Satirlari(Urun);
    }
    // Reached only by a value outside the enum. Such a product yields no line, yet
    // TeraziDosyasiYaz still counts it.
    return {};
}

// Returns the number of products, not of lines, or -1 with the reason in Hata. A selection that
// matches nothing still replaces the target with an empty file and returns 0.
int TeraziDosyasiYaz(ormo::db::Connection& Baglanti, const TeraziSecimi& Secim, TeraziModeli Model,
                     int FiyatNo, const QString& Dosya, QString& Hata) {
    // QSaveFile writes to a temporary file beside the target, so a failed export leaves the
    // previous file as it was.
    QSaveFile dosya(Dosya);
    if (!dosya.open(QIODevice::WriteOnly)) {
        Hata = dosya.errorString();
        return -1;
    }
    QStringEncoder kodlayici("windows-1254");
    const QString fiyat = fiyatSutunu(FiyatNo);
    Query q(Baglanti, TeraziUrunSorgusu(Secim) + QStringLiteral(" ORDER BY ") +
                          QString::fromLatin1(TeraziSirasi));
    q.setForwardOnly(true);
    TeraziSecimiBagla(q, Secim);
    int sayi = 0;
    bool yazildi = true;
    QByteArray parca;
    for (q.open(); !q.eof(); q.next()) {
        // The values are matched to the struct's fields by position, so their order here must
        // follow its declaration.
        const TeraziUrunu u{q.asText(QStringLiteral("Teraziplu")).trimmed(),
                            q.asText(QStringLiteral("Stokadi")), q.asText(QStringLiteral("Barkod")),
                            q.asDouble(fiyat), q.asInt(QStringLiteral("Maxvade"))};
        for (const QString& satir : TeraziSatirlari(Model, u)) {
            parca += kodlayici.encode(satir);
            // The file is not opened in text mode, so the line ends are written out in full on
            // every platform.
            parca += "\r\n";
        }
        ++sayi;
        // Lines are gathered up to 64 KiB (65536 bytes) before a write, which keeps memory bounded
        // for a large stock. A write that takes fewer bytes than offered counts as failed and ends
        // the loop.
        if (parca.size() >= 1 << 16) {
            yazildi = dosya.write(parca) == parca.size();
            parca.clear();
            if (!yazildi)
                break;
        }
    }
    q.close();
    if (yazildi && !parca.isEmpty())
        yazildi = dosya.write(parca) == parca.size();
    // The commit is tried only when every write succeeded. The error text is read before
    // cancelWriting, while it still describes the failure.
    if (!yazildi || !dosya.commit()) {
        Hata = dosya.errorString();
        dosya.cancelWriting();
        return -1;
    }
    return sayi;
}

// An empty result means that there is no command to run; for Cas it is always empty.
QString TeraziKomutu(TeraziModeli Model) {
    switch (Model) {
    case TeraziModeli::DigiSm80:
        return ProgramAyari(QStringLiteral("Terazi/Sm80Komut"), QString()).toString().trimmed();
    case TeraziModeli::DigiSm25:
        return ProgramAyari(QStringLiteral("Terazi/Sm25Komut"), QString()).toString().trimmed();
    case TeraziModeli::Cas:
        break;
    }
    return {};
}

bool TeraziKomutunuCalistir(const QString& Komut, const QString& Dosya) {
    if (Komut.isEmpty())
        return false;
    // Komut is taken as the program alone and is not split into arguments; the file follows as one
    // argument, so blanks in its path do no harm. The path is made absolute so that it does not
    // depend on the working directory. True means only that the program started, not that it
    // finished its work.
    return QProcess::startDetached(Komut, {QFileInfo(Dosya).absoluteFilePath()});
}
