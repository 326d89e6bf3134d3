/*
 * Builds small import files of fixed layout in memory and writes them to disk. A line or record
 * with columns is described as a list of texts with positions; DosSatiri and DosKaydi hand that
 * list to one placing routine and differ only in the fill byte, the first position and the fixed
 * length. The finished bytes go to yaz, which also makes the folder. Positions count encoded
 * bytes, so a text is converted before it is placed. The builders share no state, and the content
 * depends only on the date passed in.
 */
#include "exchange/ornek_dosyalar.h"

#include "exchange/dos_metni.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/link_kaynagi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

// Lays each text over Zemin at its position less Taban, growing Zemin with Dolgu where the text
// ends past it. With Taban 1 and blanks, "AB" at 1 and "C" at 5 give "AB", two blanks and "C".
// Konum must not be below Taban. Texts are laid in list order, so one too long for its column is
// overwritten from where the next one begins.
QByteArray yerlestir(QByteArray Zemin, char Dolgu, int Taban,
                     std::initializer_list<YazilacakAlan> Alanlar) {
    for (const YazilacakAlan& a : Alanlar) {
        const QByteArray b = DosKodSayfasinaYaz(a.Metin);
        const int yer = a.Konum - Taban;
        // An empty text still grows the line up to its position, though it puts nothing there.
        if (Zemin.size() < yer + b.size())
            Zemin.append(QByteArray(yer + b.size() - Zemin.size(), Dolgu));
        // As many bytes are put in as are taken out, so what stands to the right keeps its place.
        Zemin.replace(yer, b.size(), b);
    }
    return Zemin;
}

// QFile does not create missing folders, so the path is made first. An existing file is replaced
// whole; if the file cannot be opened, nothing is written and the caller is not told.
void yaz(const QString& Yol, const QByteArray& Icerik) {
    QDir().mkpath(QFileInfo(Yol).absolutePath());
    QFile f(Yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(Icerik);
}

// The locale is named here and not taken from the machine, so the text is the same everywhere:
// 1250.5 gives 1.250,50.
QString tutar(double Tutar) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(Tutar, 'f', 2);
}

// A text already longer than Genislik is kept whole and would run on into the next column.
QString sag(const QString& Metin, int Genislik) {
    return Metin.rightJustified(Genislik, u' ');
}

// Plain pointers to zero-ended UTF-16 literals, so that the table can be constexpr; each becomes a
// QString where it is used.
struct Kart {
    const char16_t* Kod;
    const char16_t* Unvan;
    const char16_t* Yetkili;
    const char16_t* Sehir;
};
// ETA006 has to stay last: the movements pick their card with i % 5 and so reach only the five
// before it.
constexpr Kart kKartlar[] = {
    {u"ETA001", u"Çağlar Gıda Ltd.", u"Şükrü Öz", u"İzmir"},
    {u"ETA002", u"Güneş Yapı A.Ş.", u"Ayşe Işık", u"Ankara"},
    {u"ETA003", u"Öztürk Mobilya", u"İlhan Öztürk", u"Bursa"},
    {u"ETA004", u"Değirmen Un San.", u"Gül Çelik", u"Konya"},
    {u"ETA005", u"Ilgaz Turizm", u"Mehmet Şahin", u"Kastamonu"},
    {u"ETA006", u"Kapanmış Cari", u"Silinen Kart", u"Adana"},
};

void etaDosyalari(const QString& Klasor, const QDate& Bugun) {
    // The first record holds a title and no card, in the same length as the others, so card n,
    // counted from 1, starts at n * kEtaKartBoyu. Nothing separates the records.
    QByteArray kartlar = DosKaydi(kEtaKartBoyu, {{0, QStringLiteral("ETA CARI DOSYASI")}});
    for (const Kart& k : kKartlar) {
        const bool silinmis = QStringView(k.Kod) == u"ETA006";
        kartlar +=
            DosKaydi(kEtaKartBoyu, {{0, silinmis ? QStringLiteral("0") : QStringLiteral("1")},
                                    {2, QString::fromUtf16(k.Kod)},
                                    {40, QString::fromUtf16(k.Unvan)},
                                    {70, QString::fromUtf16(k.Yetkili)},
                                    {90, QStringLiteral("Cumhuriyet Cad. No:1")},
                                    {120, QString::fromUtf16(k.Sehir)},
                                    {195, QStringLiteral("0232 444 00 00")},
                                    {245, QString::fromUtf16(k.Sehir)},
                                    {260, QStringLiteral("1234567890")}});
    }
    yaz(Klasor + QStringLiteral("/Cari.Dat"), kartlar);

    QByteArray hareketler = DosSatiri({{1, QStringLiteral("CARI HAREKET LISTESI")}}) + "\r\n";
    hareketler += QByteArray(169, '-') + "\r\n";
    const QStringList cinsler{QStringLiteral("FATURA"), QStringLiteral("NAKİT"),
                              QStringLiteral("ÇEK"), QStringLiteral("DEKONT")};
    // i % 5 gives ETA001 and ETA002 three movements each and the next three cards two. As cinsler
    // has four entries and even i are debits, FATURA and ÇEK fall on debits, NAKİT and DEKONT on
    // credits. The dates run weekly from 90 to 13 days before Bugun.
    for (int i = 0; i < 12; ++i) {
        const Kart& k = kKartlar[i % 5];
        const QDate tarih = Bugun.addDays(-90 + 7 * i);
        // Debit and credit have a column each, 14 wide, at 110 and 125; the one not used gets an
        // empty text.
        const bool borc = i % 2 == 0;
        const QString miktar = tutar(1000 + 250.5 * i);
        hareketler += DosSatiri({{1, tarih.toString(QStringLiteral("dd/MM/yyyy"))},
                                 {12, QString::fromUtf16(k.Kod)},
                                 {33, QString::fromUtf16(k.Unvan)},
                                 {64, cinsler[i % 4]},
                                 {71, QStringLiteral("Devir")},
                                 {82, QStringLiteral("E%1").arg(100 + i)},
                                 {93, tarih.addDays(30).toString(QStringLiteral("dd/MM/yyyy"))},
                                 {104, QStringLiteral("ETA")},
                                 {110, borc ? sag(miktar, 14) : QString()},
                                 {125, borc ? QString() : sag(miktar, 14)},
                                 {140, QStringLiteral("Eta'dan aktarılan hareket")}}) +
                      "\r\n";
    }
    yaz(Klasor + QStringLiteral("/Carihar.Txt"), hareketler);

    QByteArray stoklar = DosSatiri({{1, QStringLiteral("STOK LISTESI")}}) + "\r\n";
    const char16_t* adlar[] = {u"Çay 1 Kg",       u"Şeker 5 Kg",    u"Un 10 Kg",    u"Pirinç 2 Kg",
                               u"Zeytinyağı 1 L", u"Süt 1 L",       u"Yoğurt 1 Kg", u"Peynir 500 g",
                               u"Bulgur 1 Kg",    u"Mercimek 1 Kg", u"Nohut 1 Kg",  u"Irmik 500 g"};
    int n = 0;
    for (const char16_t* ad : adlar) {
        ++n;
        // Every third article has 18 and the others 8 with a blank before it, so that both fill
        // two characters.
        stoklar += DosSatiri({{1, QStringLiteral("ETA-ST%1").arg(n, 3, 10, QLatin1Char('0'))},
                              {22, QString::fromUtf16(ad)},
                              {53, QStringLiteral("ADET")},
                              {60, n % 3 == 0 ? QStringLiteral("18") : QStringLiteral(" 8")}}) +
                   "\r\n";
    }
    yaz(Klasor + QStringLiteral("/Stokkart.Txt"), stoklar);
}

void vegaDosyalari(const QString& Klasor, const QDate& Bugun) {
    yaz(Klasor + QStringLiteral("/Kre.007"), QByteArray("VEGA KREDI\r\n"));
    QByteArray musteriler = DosSatiri({{1, QStringLiteral("MUSTERI ISIM LISTESI")}}) + "\r\n";
    const char16_t* adlar[] = {u"YILMAZ, AHMET", u"KAYA, FATMA",  u"ÇELİK, MUSTAFA",
                               u"ŞAHİN, ZEYNEP", u"DOĞAN, EMİNE", u"ÖZTÜRK, HÜSEYİN"};
    // The customers get the numbers 11 to 16, and the rows of TTAK.txt below name them by these.
    int no = 10;
    for (const char16_t* ad : adlar) {
        ++no;
        // Numbers stand right in their column; the addresses are counted in the line without
        // its leading blanks.
        musteriler += DosSatiri({{1, sag(QString::number(no), 5)},
                                 {7, QStringLiteral("V%1").arg(no)},
                                 {23, QString::fromUtf16(ad)},
                                 {49, QStringLiteral("02124440000")},
                                 {62, QStringLiteral("5550000")},
                                 {70, QStringLiteral("İstiklal Cad. No:%1").arg(no)},
                                 {110, QStringLiteral("Beyoğlu")}}) +
                      "\r\n";
    }
    yaz(Klasor + QStringLiteral("/Vegatext/TMus.txt"), musteriler);

    QByteArray taksitler = DosSatiri({{1, QStringLiteral("ALACAK LISTESI")}}) + "\r\n";
    // Two rows for each customer: i % 6 picks the customer and i / 6 the month, that of Bugun for
    // the first six and the next one for the rest. Every month has a 15th, so addMonths never has
    // to shorten the day.
    for (int i = 0; i < 12; ++i) {
        const QDate vade = QDate(Bugun.year(), Bugun.month(), 15).addMonths(i / 6);
        // The date fills 7 to 16 and the amount's field begins at 17, so only the blanks from sag
        // keep them apart: 100.000.000 is 11 long in a field of 14.
        taksitler += DosSatiri({{1, sag(QString::number(11 + i % 6), 5)},
                                {7, vade.toString(QStringLiteral("dd.MM.yyyy"))},
                                {17, sag(QStringLiteral("%1.000.000").arg(100 + 25 * i), 14)}}) +
                     "\r\n";
    }
    yaz(Klasor + QStringLiteral("/Vegatext/TTAK.txt"), taksitler);

    QByteArray stoklar = DosSatiri({{1, QStringLiteral("STOK LISTESI")}}) + "\r\n";
    stoklar += QByteArray(160, '-') + "\r\n";
    const char16_t* urunler[] = {u"Buzdolabı",
                                 u"Çamaşır Makinesi",
                                 u"Bulaşık Makinesi",
                                 u"Fırın",
                                 u"Televizyon",
                                 u"Süpürge",
                                 u"Ütü",
                                 u"Klima",
                                 u"Şofben",
                                 u"Mikrodalga",
                                 u"Derin Dondurucu",
                                 u"Aspiratör"};
    int s = 900;
    for (const char16_t* ad : urunler) {
        ++s;
        // The numbers run from 901 to 912. Padded to ten digits after 869 they make 13, as in
        // 8690000000901. The text 901.000.000 fills its 11 characters exactly, so a number of four
        // digits would take the blank before the column at 113.
        stoklar += DosSatiri({{1, sag(QString::number(s), 6)},
                              {9, QStringLiteral("VG%1").arg(s)},
                              {26, QStringLiteral("869%1").arg(s, 10, 10, QLatin1Char('0'))},
                              {40, QString::fromUtf16(ad)},
                              {95, QStringLiteral("ADET")},
                              {101, sag(QStringLiteral("%1.000.000").arg(s), 11)},
                              {113, sag(QStringLiteral("%1.000.000").arg(s + 200), 14)},
                              {158, QStringLiteral("18")}}) +
                   "\r\n";
    }
    yaz(Klasor + QStringLiteral("/Vegatext/TSTOK.TXT"), stoklar);
}

void linkDosyasi(const QString& Klasor) {
    QByteArray kartlar;
    // No title record comes first here. The twelfth record begins with *9, the others with a blank
    // and 0.
    for (int i = 1; i <= 12; ++i)
        kartlar += DosKaydi(kLinkKartBoyu,
                            {{0, i == 12 ? QStringLiteral("*9") : QStringLiteral(" 0")},
                             {2, QStringLiteral("LNK%1").arg(i, 3, 10, QLatin1Char('0'))},
                             {22, QStringLiteral("Link Ürünü %1").arg(i)},
                             {76, QStringLiteral("ADET")},
                             {700, QStringLiteral("86800000%1").arg(i, 5, 10, QLatin1Char('0'))}});
    yaz(Klasor + QStringLiteral("/stk01001.cur"), kartlar);
}

} // namespace

// Starts from nothing, so the line is only as long as its last text needs; the line end is left to
// the caller.
QByteArray DosSatiri(std::initializer_list<YazilacakAlan> Alanlar) {
    return yerlestir(QByteArray(), ' ', 1, Alanlar);
}

QByteArray DosKaydi(int Boy, std::initializer_list<YazilacakAlan> Alanlar) {
    QByteArray k = yerlestir(QByteArray(Boy, '\0'), '\0', 0, Alanlar);
    // A text reaching past Boy has made the record longer. It is cut back, since one byte more
    // would shift every record after it.
    k.resize(Boy);
    return k;
}

// The three calls can stand in any order, as each writes below a folder of its own. The Link
// records hold no date, so that call takes none.
void OrnekAktarimDosyalariniYaz(const QString& Klasor, const QDate& Bugun) {
    etaDosyalari(Klasor + QStringLiteral("/Eta"), Bugun);
    vegaDosyalari(Klasor + QStringLiteral("/Vega"), Bugun);
    linkDosyasi(Klasor + QStringLiteral("/Link"));
}
