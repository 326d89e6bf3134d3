// The DOS texts: code page 857's Turkish letters, NUL padding and the fields of the printed lists
// as the sources read them, with no database.

#include "exchange/dos_metni.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/link_kaynagi.h"
#include "exchange/ornek_dosyalar.h"
#include "exchange/vega_dos_kaynagi.h"

#include <gtest/gtest.h>

namespace {

// Checks the readers of three kinds of old files one line or record at a time: Eta and Vega lists
// with texts at given columns, and Link records of a fixed length. The sample lines are built by
// DosSatiri and DosKaydi, so a test only names the columns it fills. A reader answers with a
// KaynakSatiri that has one of three outcomes: taken, with the record in Kayit; refused, with a
// text in Hata; or passed over, with neither. The text conversion is checked first because the
// fields of all three go through the same code page.
TEST(DosMetni, TurkishLettersOfCodePage857BecomeTheirOwnAndOtherBytesPass) {
    struct Durum {
        unsigned char Bayt;
        const char16_t* Harf;
    };
    const Durum durumlar[] = {{0x80, u"Ç"}, {0x81, u"ü"}, {0x87, u"ç"}, {0x8D, u"ı"}, {0x94, u"ö"},
                              {0x98, u"İ"}, {0x99, u"Ö"}, {0x9A, u"Ü"}, {0x9E, u"Ş"}, {0x9F, u"ş"},
                              {0xA6, u"Ğ"}, {0xA7, u"ğ"}, {0xFA, u" "}, {'A', u"A"}};
    for (const Durum& d : durumlar)
        EXPECT_EQ(DosAlani(QByteArray(1, char(d.Bayt)), 0, 1), QString::fromUtf16(d.Harf))
            << int(d.Bayt);
    // é of code page 857 is no Turkish letter: the byte passes as it is.
    EXPECT_EQ(DosCpTurkceCevir(QByteArray("\x82")), QByteArray("\x82"));
    // The length 5 is given because the bytes hold NULs, at which a plain literal would end. Each
    // NUL becomes one blank, so the field keeps its width.
    EXPECT_EQ(DosAlani(QByteArray("AB\0\0C", 5), 0, 5), QStringLiteral("AB  C"));
    EXPECT_EQ(DosAlani(QByteArray("ABC"), 1, 10), QStringLiteral("BC")) << "past the end";
    // A field that starts behind the end of the line is empty and no error, which lets short lines
    // be read with the same columns.
    EXPECT_EQ(DosAlani(QByteArray("ABC"), 5, 2), QString());
    // The round trip: what DosKodSayfasinaYaz writes, DosAlani reads back, including the letters
    // that have no place in ASCII.
    EXPECT_EQ(DosAlani(DosKodSayfasinaYaz(QStringLiteral("ŞİŞLİ Çığ")), 0, 20),
              QStringLiteral("ŞİŞLİ Çığ"));
}

// A printed Eta movement line with its columns where the list puts them.
QByteArray etaSatiri(const QString& Tarih, const QString& Cins, const QString& Borc,
                     const QString& Alacak) {
    // The numbers are columns and have to agree with those EtaCariHareketSatiriAl reads. An amount
    // of 14 characters set at 110 ends at 123, clear of the credit column at 125. An empty Borc or
    // Alacak leaves its side blank, and that is how a line shows which side it is on.
    return DosSatiri({{1, Tarih},
                      {12, QStringLiteral("120.01")},
                      {33, QStringLiteral("Çağlar Gıda")},
                      {64, Cins},
                      {71, QStringLiteral("Devir")},
                      {82, QStringLiteral("E1")},
                      {110, Borc},
                      {125, Alacak},
                      {140, QStringLiteral("açılış")}});
}

TEST(EtaSatiri, ADebitInCashOnTheFifthOfMarch) {
    const KaynakSatiri s =
        EtaCariHareketSatiriAl(2, etaSatiri(QStringLiteral("05/03/2007"), QStringLiteral("NAKİT"),
                                            QStringLiteral("      1.234,56"), QString()));
    ASSERT_TRUE(s.Hata.isEmpty()) << s.Hata.toStdString();
    ASSERT_TRUE(s.Alinir);
    const auto& h = std::get<CariHareket>(s.Kayit);
    // The filled debit column makes Islem 2, and NAKİT on that side gives Tur 2. In the amount the
    // dot groups thousands and the comma starts the decimals: 1.234,56 is 1234.56.
    EXPECT_EQ(h.Islem, 2);
    EXPECT_EQ(h.Tur, 2);
    EXPECT_DOUBLE_EQ(h.Miktar, 1234.56);
    EXPECT_EQ(h.Tarih.date(), QDate(2007, 3, 5));
    EXPECT_EQ(h.Carikod, QStringLiteral("120.01"));
    // The description is put together from two columns, "Devir" at 71 and "açılış" at 140, with
    // one blank between.
    EXPECT_EQ(h.Aciklama, QStringLiteral("Devir açılış"));
    EXPECT_EQ(h.Carifisno, QStringLiteral("E1"));
}

TEST(EtaSatiri, KindsAndSidesAsATable) {
    struct Durum {
        const char16_t* Cins;
        int Borc;
        int Alacak;
    };
    // In each known kind the debit type is one above the credit type, as 14 and 13 for FATURA. A
    // kind that is not known, here SENET, gives 0 on both sides.
    for (const Durum& d : {Durum{u"DEKONT", 6, 5}, Durum{u"NAKİT", 2, 1}, Durum{u"FATURA", 14, 13},
                           Durum{u"ÇEK", 18, 17}, Durum{u"SENET", 0, 0}}) {
        const QString cins = QString::fromUtf16(d.Cins);
        EXPECT_EQ(EtaHareketTuru(cins, 2), d.Borc) << cins.toStdString();
        EXPECT_EQ(EtaHareketTuru(cins, 1), d.Alacak) << cins.toStdString();
    }
    const KaynakSatiri alacak =
        EtaCariHareketSatiriAl(3, etaSatiri(QStringLiteral("01/02/2007"), QStringLiteral("FATURA"),
                                            QString(), QStringLiteral("        100,00")));
    EXPECT_EQ(std::get<CariHareket>(alacak.Kayit).Islem, 1);
    EXPECT_EQ(std::get<CariHareket>(alacak.Kayit).Tur, 13);
}

TEST(EtaSatiri, FaultsAndLinesThatAreNoMovement) {
    struct Durum {
        QByteArray Satir;
        QString Hata;
        bool Alinir;
    };
    // The first two lines look like movements and are refused with a text: one has no amount on
    // either side, the other has month 13. The ruled line and the total are passed over in
    // silence, so they must not end up among the faults.
    const Durum durumlar[] = {
        {etaSatiri(QStringLiteral("05/03/2007"), QStringLiteral("NAKİT"), {}, {}),
         QStringLiteral("Borç / Alacak Tutarı Hatalı !.."), false},
        {etaSatiri(QStringLiteral("35/13/2007"), QStringLiteral("NAKİT"), QStringLiteral("1,00"),
                   {}),
         QStringLiteral("Hareket Tarihi Hatalı !.."), false},
        {QByteArray(80, '-'), {}, false},
        {QByteArray("TOPLAM            1.234,56"), {}, false},
    };
    for (const Durum& d : durumlar) {
        const KaynakSatiri s = EtaCariHareketSatiriAl(5, d.Satir);
        EXPECT_EQ(s.Hata, d.Hata) << d.Satir.toStdString();
        EXPECT_EQ(s.Alinir, d.Alinir) << d.Satir.toStdString();
    }
    // A line with nothing wrong in it is still not taken when it is number 1.
    EXPECT_FALSE(
        EtaCariHareketSatiriAl(1, etaSatiri(QStringLiteral("05/03/2007"), QStringLiteral("NAKİT"),
                                            QStringLiteral("1,00"), {}))
            .Alinir)
        << "the heading";
}

TEST(EtaSatiri, AStockLineWithoutVatHasNoVatGroup) {
    // Stands in for the company's VAT table: rate 18 belongs to group A and every other rate to
    // none.
    const auto grup = [](int Oran) { return Oran == 18 ? QStringLiteral("A") : QString(); };
    const KaynakSatiri bos = EtaStokSatiriAl(
        2,
        DosSatiri(
            {{1, QStringLiteral("ST1")}, {22, QStringLiteral("Çay")}, {53, QStringLiteral("KG")}}),
        grup);
    ASSERT_TRUE(bos.Alinir);
    EXPECT_EQ(std::get<StokKartBilgi>(bos.Kayit).Kdvorani, QString());
    const KaynakSatiri kdvli = EtaStokSatiriAl(
        2,
        DosSatiri(
            {{1, QStringLiteral("ST1")}, {22, QStringLiteral("Çay")}, {60, QStringLiteral("18")}}),
        grup);
    EXPECT_EQ(std::get<StokKartBilgi>(kdvli.Kayit).Kdvorani, QStringLiteral("A"));
    // A rate that is not a plain number is a fault, unlike a blank one, which only leaves the
    // group empty.
    EXPECT_EQ(EtaStokSatiriAl(2,
                              DosSatiri({{1, QStringLiteral("ST1")},
                                         {22, QStringLiteral("Çay")},
                                         {60, QStringLiteral("%8")}}),
                              grup)
                  .Hata,
              QStringLiteral("Kdv Oranı Hatalı !.."));
}

TEST(VegaSatiri, NamesSplitAtTheCommaOrTheFirstBlank) {
    struct Durum {
        const char16_t* Metin;
        const char16_t* Soyad;
        const char16_t* Ad;
    };
    // The comma wins over the blank, and what follows it is kept as it stands, so " AHMET" keeps
    // its leading blank. A comma with nothing behind it does not split, and the whole text stays
    // the surname.
    for (const Durum& d : {Durum{u"YILMAZ, AHMET", u"YILMAZ", u" AHMET"},
                           Durum{u"YILMAZ AHMET", u"YILMAZ", u"AHMET"},
                           Durum{u"YILMAZ", u"YILMAZ", u""}, Durum{u"YILMAZ,", u"YILMAZ,", u""}}) {
        QString soyad, ad;
        VegaAdiniAyir(QString::fromUtf16(d.Metin), soyad, ad);
        EXPECT_EQ(soyad, QString::fromUtf16(d.Soyad)) << QString::fromUtf16(d.Metin).toStdString();
        EXPECT_EQ(ad, QString::fromUtf16(d.Ad)) << QString::fromUtf16(d.Metin).toStdString();
    }
}

TEST(VegaSatiri, InstalmentsAndPricesInOldLira) {
    const KaynakSatiri t =
        VegaTaksitSatiriAl(2, DosSatiri({{1, QStringLiteral("   12")},
                                         {7, QStringLiteral("15.03.2005")},
                                         {17, QStringLiteral("     2.500.000")}}));
    ASSERT_TRUE(t.Alinir);
    EXPECT_EQ(std::get<DisTaksit>(t.Kayit).Musteri, 12);
    EXPECT_EQ(std::get<DisTaksit>(t.Kayit).Vade, QDate(2005, 3, 15));
    // The dots group thousands and the old amount is divided by a million: 2.500.000 becomes 2.5.
    EXPECT_DOUBLE_EQ(std::get<DisTaksit>(t.Kayit).Miktar, 2.5);
    struct Durum {
        QByteArray Satir;
        QString Hata;
    };
    // Each line has one fault and is otherwise in order, so the text shows which field was
    // refused: a letter in the customer number, month 13, and a dash for the amount.
    for (const Durum& d : {Durum{DosSatiri({{1, QStringLiteral("  A12")},
                                            {7, QStringLiteral("15.03.2005")},
                                            {17, QStringLiteral("1")}}),
                                 QStringLiteral("Müşteri Numarası Hatalı !..")},
                           Durum{DosSatiri({{1, QStringLiteral("   12")},
                                            {7, QStringLiteral("15.13.2005")},
                                            {17, QStringLiteral("1")}}),
                                 QStringLiteral("Taksit Vadesi Hatalı !..")},
                           Durum{DosSatiri({{1, QStringLiteral("   12")},
                                            {7, QStringLiteral("15.03.2005")},
                                            {17, QStringLiteral("  -")}}),
                                 QStringLiteral("Taksit Tutarı Hatalı !..")}})
        EXPECT_EQ(VegaTaksitSatiriAl(3, d.Satir).Hata, d.Hata);
    const KaynakSatiri s = VegaStokSatiriAl(2,
                                            DosSatiri({{1, QStringLiteral("   901")},
                                                       {9, QStringLiteral("VG901")},
                                                       {40, QStringLiteral("Fırın")}}),
                                            [](int) { return QString(); });
    ASSERT_TRUE(s.Alinir);
    EXPECT_EQ(std::get<StokKartBilgi>(s.Kayit).Stsirano, 901);
    EXPECT_DOUBLE_EQ(std::get<StokKartBilgi>(s.Kayit).Fiyat4, 0) << "a blank price is 0";
}

TEST(LinkKaydi, ACardInUseWithItsCodePaddedByNul) {
    const KaynakSatiri s =
        LinkStokKartiAl(1, DosKaydi(kLinkKartBoyu, {{0, QStringLiteral(" 0")},
                                                    {2, QStringLiteral("LNK1")},
                                                    {22, QStringLiteral("Ürün")},
                                                    {700, QStringLiteral("8680001")}}));
    ASSERT_TRUE(s.Alinir);
    // The code field runs from byte 2 to the next one at 22, so it is 20 wide: the 4 letters of
    // LNK1 and 16 blanks made from the NULs. The padding is not trimmed.
    EXPECT_EQ(std::get<StokKartBilgi>(s.Kayit).Stokkod, QStringLiteral("LNK1") + QString(16, u' '));
    // A record whose first field holds "*9" instead of " 0" is passed over.
    EXPECT_FALSE(LinkStokKartiAl(2, DosKaydi(kLinkKartBoyu, {{0, QStringLiteral("*9")}})).Alinir);
    EXPECT_TRUE(LinkStokKartiAl(1, QByteArray(2500, ' ')).Hata.isEmpty())
        << "a file of 2,500 bytes";
    EXPECT_FALSE(LinkStokKartiAl(1, QByteArray(2500, ' ')).Alinir);
    // A record too short to hold a card is a fault, while the blank one of 2,500 bytes above is
    // merely not taken.
    EXPECT_FALSE(LinkStokKartiAl(3, QByteArray(100, ' ')).Hata.isEmpty()) << "a short last record";
}

} // namespace
