#include "analiz_fixture.h"

#include "cashbank/banka_bakiye.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/db/fill_watch.h"
#include "support/db/query_plan.h"
#include "support/db/table_rows.h"

#include "reporting/analiz/aylik_durum.h"
#include "reporting/analiz/en_analizleri.h"
#include "reporting/analiz/yillik_grafik.h"
#include "reporting/analiz/yonetici_raporu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace {

class AnalizServisleri : public AnalizTest {};

// Giren/Cikan (and the stock amounts) of the months that have any, then every balance.
std::vector<std::vector<double>> aylar(const AylikDurum& d, bool tutarlar) {
    std::vector<std::vector<double>> out;
    for (const AylikSatir& s : d)
        out.push_back(
            tutarlar ? std::vector<double>{s.Giren, s.GirenTutar, s.Cikan, s.CikanTutar, s.Bakiye}
                     : std::vector<double>{s.Giren, s.Cikan, s.Bakiye});
    return out;
}

std::map<int, double> harita(const std::vector<GrafikAyi>& a) {
    std::map<int, double> out;
    for (const GrafikAyi& g : a)
        out[g.Ay] = g.Miktar;
    return out;
}

TEST_P(AnalizServisleri, TheMonthlyGridStartsAtZeroAndTheAccountFilterLimitsBothSides) {
    stok(1, "S1", "Vida");
    stokHareketi(1, QDate(yil() - 1, 12, 31), 1, 100, 1, 7); // the year before: not carried
    stokHareketi(1, gun(1, 10), 1, 10, 5, 7);
    stokHareketi(1, gun(2, 3), 2, 15, 6, 8);
    stokHareketi(1, gun(2, 20), 1, 4, 5, 7);
    stokHareketi(1, gun(12, 31), 2, 1, 2, 7); // the last day counts, late in the day too
    stokHareketi(2, gun(3, 1), 1, 50, 1, 7);  // another card
    const AylikDurum hepsi = AylikDurumStok(db(), 1, yil(), 0);
    const auto a = aylar(hepsi, true);
    EXPECT_EQ(a[0], (std::vector<double>{10, 50, 0, 0, 10}));
    EXPECT_EQ(a[1], (std::vector<double>{4, 20, 15, 90, -1}));
    EXPECT_EQ(a[2], (std::vector<double>{0, 0, 0, 0, -1}));
    EXPECT_EQ(a[11], (std::vector<double>{0, 0, 1, 2, -2}));
    const auto f = aylar(AylikDurumStok(db(), 1, yil(), 7), true);
    EXPECT_EQ(f[1], (std::vector<double>{4, 20, 0, 0, 14}));
    EXPECT_EQ(f[11], (std::vector<double>{0, 0, 1, 2, 13}));
    EXPECT_EQ(aylar(AylikDurumStok(db(), 1, yil(), 8), true)[1],
              (std::vector<double>{0, 0, 15, 90, -15}));

    cari(1, "C1", "Işık Ltd.");
    cari(2, "C2", "Çınar A.Ş.");
    stokHareketi(1, gun(5, 5), 1, 1, 1, 2);
    using Cari = std::pair<int, QString>;
    EXPECT_EQ(StokHareketCarileri(db(), 1), (std::vector<Cari>{{2, S("Çınar A.Ş.")}}));

    cariHareketi(1, gun(1, 5), 1, 100);
    cariHareketi(1, gun(3, 5), 2, 250.5);
    cariHareketi(1, QDate(yil() + 1, 1, 1), 2, 1000);
    const auto c = aylar(AylikDurumCari(db(), 1, yil()), false);
    EXPECT_EQ(c[0], (std::vector<double>{100, 0, 100}));
    EXPECT_EQ(c[2], (std::vector<double>{0, 250.5, -150.5}));
    EXPECT_EQ(c[11], (std::vector<double>{0, 0, -150.5}));

    banka(1, "B1", "Ziraat", "100");
    bankaHareketi(1, gun(4, 1), 1, 300);
    bankaHareketi(1, gun(4, 30), 2, 50);
    bankaHareketi(1, gun(5, 1), 2, 400);
    std::vector<int> anlatilan;
    const auto b =
        aylar(AylikDurumBanka(db(), 1, yil(), [&](int ay) { anlatilan.push_back(ay); }), false);
    EXPECT_EQ(anlatilan.size(), 12u);
    EXPECT_EQ(b[3], (std::vector<double>{300, 50, 250}));
    EXPECT_EQ(b[4], (std::vector<double>{0, 400, -150}));
    // A transfer from another account comes in whatever its working type; a block release
    // stays out; the months add up to the balance of the year.
    ekle(S("Bankahar"), {{S("Sirano"), 90},
                         {S("Hesap"), 2},
                         {S("Hesap2"), 1},
                         {S("Tarih"), gun(6, 2)},
                         {S("Tur"), 6},
                         {S("Miktar"), 70},
                         {S("Dovtutar"), 0}});
    bankaHareketi(1, gun(6, 3), 11, 999);
    const auto h = aylar(AylikDurumBanka(db(), 1, yil()), false);
    EXPECT_EQ(h[5], (std::vector<double>{70, 0, -80}));
    ormo::db::Query q(db());
    const BankaBakiyesi y =
        BankaBakiyeHesapla(q, 1, false, QDate(yil(), 1, 1), QDate(yil(), 12, 31));
    EXPECT_EQ(y.Giren, 370);
    EXPECT_EQ(y.Cikan, 450);
}

// The account filter of a card's monthly status: each account the card was moved for once, by
// title (Turkish order), none that moved only other cards, no movement without an account; read
// from the index of the card and the account alone, where the server read every movement.
TEST_P(AnalizServisleri, TheAccountsACardWasMovedForAreReadFromAnIndexAlone) {
    cari(1, "C1", "Işık Ltd.");
    cari(2, "C2", "Çınar A.Ş.");
    cari(3, "C3", "Zeki");
    cari(4, "C4", "Acar");
    // Other cards' movements, so that the card's are a few of the table's.
    for (int i = 0; i < 200; ++i)
        stokHareketi(2 + i % 20, gun(1 + i % 12, 1), 1, 1, 1, 1 + i % 4);
    for (const int cari : {1, 2, 1, 3, 0})
        stokHareketi(1, gun(4, 2), 2, 1, 1, cari);
    QString sql;
    db().setStatementWatch([&](const QString& s, const QVariantMap&) {
        if (s.contains(QStringLiteral("Carikart")))
            sql = s;
    });
    using Cari = std::pair<int, QString>;
    EXPECT_EQ(StokHareketCarileri(db(), 1),
              (std::vector<Cari>{{2, S("Çınar A.Ş.")}, {1, S("Işık Ltd.")}, {3, S("Zeki")}}));
    db().setStatementWatch({});
    const QStringList adimlar =
        tableSteps(db(), sql, {{QStringLiteral("Stsirano"), 1}}, QStringLiteral("Stokhar"));
    ASSERT_FALSE(adimlar.isEmpty()) << sql.toStdString();
    for (const QString& adim : adimlar)
        EXPECT_TRUE(readsIndexAlone(adim, QStringLiteral("Stokhar_StsiranoCari")))
            << adim.toStdString();
}

TEST_P(AnalizServisleri, NeighbouringCardsStepByCodeAndKeyAndStayAtTheEnds) {
    // Two banks of one name: the step goes by code and key, never by the name.
    banka(5, "B1", "Ziraat", "100");
    banka(3, "B2", "Ziraat", "200");
    banka(4, "B3", "Akbank", "300");
    const KartSirasi& bankalar = AylikKartSirasi(3);
    const AylikKart ilk = *KartOku(db(), bankalar, 5);
    EXPECT_EQ(ilk.Kod, S("Ziraat"));
    EXPECT_EQ(ilk.Ad, S("100"));
    struct Adim {
        int Kart, Yon, Beklenen;
    };
    for (const Adim& a : {Adim{5, 1, 3}, Adim{3, 1, 4}, Adim{4, 1, 4}, Adim{4, -1, 3},
                          Adim{3, -1, 5}, Adim{5, -1, 5}}) {
        SCOPED_TRACE(a.Kart);
        EXPECT_EQ(KomsuKart(db(), bankalar, *KartOku(db(), bankalar, a.Kart), a.Yon).Sirano,
                  a.Beklenen);
    }
    // Equal codes of stock cards: the key breaks the tie.
    stok(9, "A", "Bir");
    stok(2, "A", "İki");
    stok(6, "B", "Üç");
    const KartSirasi& stoklar = AylikKartSirasi(1);
    EXPECT_EQ(KomsuKart(db(), stoklar, *KartOku(db(), stoklar, 2), 1).Sirano, 9);
    EXPECT_EQ(KomsuKart(db(), stoklar, *KartOku(db(), stoklar, 9), 1).Sirano, 6);
    EXPECT_EQ(KomsuKart(db(), stoklar, *KartOku(db(), stoklar, 9), -1).Sirano, 2);
    EXPECT_FALSE(KartOku(db(), stoklar, 77).has_value());
}

TEST_P(AnalizServisleri, TheYearlyChartRoundsInCxxAndCompletesTheMonths) {
    cari(1, "C1", "Işık Ltd.");
    cariHareketi(1, gun(3, 2), 1, 1000);
    cariHareketi(1, gun(3, 9), 1, 234.5); // 1,234.5 draws 1,235
    cariHareketi(1, gun(6, 1), 2, 2.5);   // halves go up, whatever the engine does
    cariHareketi(1, QDate(yil() - 1, 6, 1), 2, 99);
    std::vector<QString> adimlar;
    YillikGrafikHazirla(db(), 1, 1, yil(), false, [&](const QString& t) { adimlar.push_back(t); });
    EXPECT_EQ(adimlar.front(), S("Dosyalar Temizleniyor..."));
    YillikGrafik g = YillikGrafikOku(db());
    EXPECT_EQ(harita(g.Girenler), (std::map<int, double>{{3, 1235}, {6, 0}}));
    EXPECT_EQ(harita(g.Cikanlar), (std::map<int, double>{{3, 0}, {6, 3}}));
    // Every month with the box ticked; the next run replaces the rows.
    YillikGrafikHazirla(db(), 1, 1, yil(), true);
    g = YillikGrafikOku(db());
    ASSERT_EQ(g.Girenler.size(), 12u);
    ASSERT_EQ(g.Cikanlar.size(), 12u);
    EXPECT_EQ(g.Girenler[2].Miktar, 1235);
    EXPECT_EQ(g.Girenler[0].Miktar, 0);
    // An empty year: nothing, or twelve zeros.
    YillikGrafikHazirla(db(), 1, 1, yil() + 3, false);
    EXPECT_TRUE(YillikGrafikOku(db()).Girenler.empty());
    YillikGrafikHazirla(db(), 1, 1, yil() + 3, true);
    EXPECT_EQ(harita(YillikGrafikOku(db()).Cikanlar).size(), 12u);
    // A stock card's quantities.
    stok(1, "S1", "Vida");
    stokHareketi(1, gun(2, 1), 2, 7.4, 10);
    YillikGrafikHazirla(db(), 2, 1, yil(), false);
    g = YillikGrafikOku(db());
    EXPECT_EQ(harita(g.Girenler), (std::map<int, double>{{2, 0}}));
    EXPECT_EQ(harita(g.Cikanlar), (std::map<int, double>{{2, 7}}));
}

TEST_P(AnalizServisleri, TheDashboardLeavesCancelledInvoicesOutAndRoundsAsItShows) {
    const QVariant bos(QMetaType::fromType<QString>());
    fatura(1, gun(1, 5), 10.6, 0.2, bos); // 10.4
    fatura(5, gun(2, 5), 10.4, 0, S("")); // 10.4: the year 20.8 rounds once to 21
    fatura(1, gun(2, 6), 500, 0, S("x")); // cancelled
    fatura(2, gun(3, 1), 100.4, 0, bos);  // rounds to 100 ...
    sozlesme(gun(3, 20), 110.4, 10);      // ... and so does the contract: 200
    fatura(6, gun(3, 2), 999, 0, S("x")); // cancelled
    fatura(11, gun(4, 1), 0.4, 0, bos);
    fatura(2, QDate(yil() - 1, 12, 31), 77, 0, bos);
    YoneticiGrafigi a = AlisSatisGrafigi(db(), yil());
    EXPECT_EQ(a.Seri1, (std::map<int, double>{{1, 10}, {2, 10}}));
    EXPECT_EQ(a.Seri2, (std::map<int, double>{{3, 200}, {4, 0}}));
    ASSERT_EQ(a.Baslik.size(), 3);
    EXPECT_EQ(a.Baslik[2], S("Alış Toplamı : 21  -   Satış Toplamı : 201"));
    EXPECT_EQ(a.EksenBasligi, S("Tutar (YTL)"));
    const YoneticiGrafigi bos_ = AlisSatisGrafigi(db(), yil() + 5);
    EXPECT_TRUE(bos_.Seri1.empty());
    EXPECT_EQ(bos_.Baslik[2], S("Alış Toplamı : 0  -   Satış Toplamı : 0"));

    cari(1, "C1", "Işık Ltd.");
    struct Hareket {
        int Tur, Ay;
        double Miktar;
    };
    for (const Hareket& h :
         {Hareket{1, 1, 10.4}, Hareket{48, 2, 10.4}, Hareket{17, 2, 5}, Hareket{2, 1, 3},
          Hareket{42, 5, 8}, Hareket{85, 6, 1.5}, Hareket{72, 6, 2}, Hareket{99, 6, 1000}})
        cariHareketi(1, gun(h.Ay, 3), 1, h.Miktar, h.Tur);
    EXPECT_EQ(TahsilatGrafigi(db(), yil()).Seri1, (std::map<int, double>{{1, 10}, {2, 10}}));
    EXPECT_EQ(TahsilatGrafigi(db(), yil()).Seri2, (std::map<int, double>{{2, 5}}));
    EXPECT_EQ(OdemeGrafigi(db(), yil()).Seri2, (std::map<int, double>{{5, 8}}));
    const YoneticiGrafigi t = TahsilatOdemeGrafigi(db(), yil());
    EXPECT_EQ(t.Seri1Adi, S("Tahilat"));
    EXPECT_EQ(t.Seri1, (std::map<int, double>{{1, 10}, {2, 15}, {6, 2}}));
    EXPECT_EQ(t.Seri2, (std::map<int, double>{{1, 3}, {5, 8}, {6, 2}}));
    // Sums of the bars: 10 + 15 + 2, where the year's own sum would round 10.4 + 15.4 + 1.5.
    EXPECT_EQ(t.Baslik.value(1), S("Tahsilat Toplamı : 27  - Ödeme Toplam : 13"));
}

TEST_P(AnalizServisleri, TheBestSellersFirstRowsAreFoundOverRangesOfTheCardsKeysAtOnce) {
    // Cards over 8,000 keys, four ranges of 2,000 read at once: the best three in the first
    // range, a passive card that sold most in the third, two more in the second and the last.
    const struct {
        int kart;
        const char* kod;
        int aktif;
        double adet, fiyat;
        int ay;
    } kartlar[] = {{1, "S1", 0, 10, 50, 1},  {2, "S2", 0, 30, 20, 2},    {3, "S3", 0, 1, 400, 3},
                   {3000, "S4", 0, 7, 9, 4}, {5000, "S5", 1, 99, 99, 5}, {8000, "S6", 0, 2, 5, 6}};
    for (const auto& k : kartlar) {
        stok(k.kart, k.kod, k.kod, k.aktif);
        stokHareketi(k.kart, gun(k.ay, 1), 2, k.adet, k.fiyat, 0, 14);
    }
    // The ranges' statements, as the connections of their own run them.
    std::atomic<int> araliklar{0};
    db().setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (sql.contains(S(":RangeFrom")))
            ++araliklar;
    });
    const auto kodlar = [&] {
        QStringList out;
        ormo::db::Query q(db(), S("SELECT Kod FROM ") + db().work(EnCokSatanTablosu()) +
                                    S(" ORDER BY Sirano"));
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    };
    for (const QString& sira :
         {EnCokSatanTutarSiralamasi(), EnCokSatanMiktarSiralamasi(),
          EnCokSatanSiralamasi(S("TTutar")), EnCokSatanSiralamasi(S("EnSonTarih")),
          EnCokSatanSiralamasi(S("Satsay"))}) {
        EnCokSatanlariYaz(db(), sira);
        const QStringList butun = kodlar();
        ASSERT_EQ(butun.size(), 5) << sira.toStdString();
        for (int ilk : {1, 2, 4}) {
            araliklar = 0;
            EnCokSatanlariYaz(db(), sira, ilk);
            EXPECT_GE(araliklar.load(), 4) << sira.toStdString();
            // The whole list's first rows, one fewer where the passive card is among the sums'.
            const QStringList ilkler = kodlar();
            EXPECT_GE(ilkler.size(), ilk - 1) << sira.toStdString() << " first " << ilk;
            EXPECT_EQ(ilkler, butun.mid(0, ilkler.size()))
                << sira.toStdString() << " first " << ilk;
            EnCokSatanlarinKalaniniYaz(db(), sira);
            EXPECT_EQ(kodlar(), butun) << sira.toStdString() << " first " << ilk;
        }
    }
    db().setStatementWatch({});
    // By amount the passive card's sum is the first of the sums: three of them give two rows.
    EnCokSatanlariYaz(db(), EnCokSatanTutarSiralamasi(), 3);
    EXPECT_EQ(kodlar(), (QStringList{S("S2"), S("S1")}));
}

TEST_P(AnalizServisleri, BestSellersOrderByTheirOwnColumnsAndLeavePassiveCardsOut) {
    stok(1, "S1", "Vida", 0, 100, 30);
    stok(2, "S2", "Somun", 0, 10, 1);
    stok(3, "S3", "Pasif", 1);
    stokHareketi(1, gun(1, 5), 2, 2, 50, 0, 2);  // amount 100, quantity 2
    stokHareketi(1, gun(2, 5), 2, 1, 10, 0, 14); // 10
    stokHareketi(2, gun(1, 7), 2, 30, 1, 0, 3);  // amount 30, quantity 30
    stokHareketi(2, gun(1, 9), 2, 99, 1, 0, 1);  // not a sale
    stokHareketi(3, gun(1, 9), 2, 999, 9, 0, 2); // a passive card
    // The rows of a work table in its order (its counter), dates read as dates, empty values
    // as none.
    const auto satirlar = [&](const QString& Tablo, const QStringList& Alanlar) {
        std::vector<QVariantList> out;
        ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") + db().work(Tablo) +
                                    QStringLiteral(" ORDER BY Sirano"));
        for (q.open(); !q.eof(); q.next()) {
            QVariantList r;
            for (const QString& a : Alanlar)
                r << (q.isNull(a)              ? QVariant()
                      : a.contains(S("Tarih")) ? QVariant(q.asDate(a))
                                               : q.value(a));
            out.push_back(r);
        }
        return out;
    };
    const auto kodlar = [&](const QString& Siralama) {
        EnCokSatanlariYaz(db(), Siralama);
        QStringList out;
        for (const QVariantList& r : satirlar(EnCokSatanTablosu(), EnCokSatanAlanlari()))
            out << r[1].toString();
        return out;
    };
    EXPECT_EQ(kodlar(EnCokSatanTutarSiralamasi()), (QStringList{S("S1"), S("S2")}));
    const std::vector<QVariantList> tutar = satirlar(EnCokSatanTablosu(), EnCokSatanAlanlari());
    ASSERT_EQ(tutar.size(), 2u);
    EXPECT_EQ(tutar[0],
              (QVariantList{1, S("S1"), S("Vida"), 3.0, 110.0, QVariant(gun(2, 5)), 70.0, 2}))
        << tutar[0][5].toString().toStdString();
    EXPECT_EQ(kodlar(EnCokSatanMiktarSiralamasi()), (QStringList{S("S2"), S("S1")}));
    // The titles of amount and quantity sort ascending.
    EXPECT_EQ(kodlar(EnCokSatanSiralamasi(S("TTutar"))), (QStringList{S("S2"), S("S1")}));
    EXPECT_EQ(kodlar(EnCokSatanSiralamasi(S("TMiktar"))), (QStringList{S("S1"), S("S2")}));
    EXPECT_TRUE(EnCokSatanSiralamasi(S("StSirano")).isEmpty());
    // An order not of the list's own is never run.
    EXPECT_EQ(kodlar(S("ORDER BY 1; DROP TABLE Stokkart")), (QStringList{S("S1"), S("S2")}));
    // Written in two parts, its first rows and then the rest, the list is the same in every
    // order: the passive card that sold most is among the first of the sums, and left out.
    stok(4, "S4", "Pul", 0, 5, 2);
    stokHareketi(4, gun(3, 1), 2, 5, 4, 0, 7); // amount 20, quantity 5
    for (const QString& sira :
         {EnCokSatanTutarSiralamasi(), EnCokSatanMiktarSiralamasi(),
          EnCokSatanSiralamasi(S("TTutar")), EnCokSatanSiralamasi(S("Kod")),
          EnCokSatanSiralamasi(S("Aciklama")), EnCokSatanSiralamasi(S("EnSonTarih")),
          EnCokSatanSiralamasi(S("Mevcut")), EnCokSatanSiralamasi(S("Satsay"))}) {
        EnCokSatanlariYaz(db(), sira);
        const std::vector<QVariantList> butun = satirlar(EnCokSatanTablosu(), EnCokSatanAlanlari());
        ASSERT_EQ(butun.size(), 3u) << sira.toStdString();
        for (int ilk : {1, 2, 5}) {
            EnCokSatanlariYaz(db(), sira, ilk);
            EXPECT_LE(satirlar(EnCokSatanTablosu(), EnCokSatanAlanlari()).size(),
                      static_cast<size_t>(ilk));
            EnCokSatanlarinKalaniniYaz(db(), sira);
            EXPECT_EQ(satirlar(EnCokSatanTablosu(), EnCokSatanAlanlari()), butun)
                << sira.toStdString() << " first " << ilk;
        }
    }
    EnCokSatanlariYaz(db(), EnCokSatanTutarSiralamasi(), 1);
    EXPECT_TRUE(satirlar(EnCokSatanTablosu(), EnCokSatanAlanlari()).empty())
        << "the first of the sums is the passive card's";

    cari(1, "C1", "Işık Ltd.", 500, 200);
    cari(2, "C2", "Çınar A.Ş.");
    const QDate bugun = gun(6, 30);
    cariHareketi(1, gun(6, 20), 2, 300, 14);
    cariHareketi(1, gun(6, 1), 1, 50, 1); // the last recorded credit ...
    cariHareketi(1, gun(6, 25), 2, 1, 26);
    cariHareketi(2, gun(5, 31), 2, 900, 19); // ... a customer without one
    // A time in the last sale's date: the days run from its day.
    db().exec(QStringLiteral("UPDATE Carihar SET Tarih = Tarih + 0.75 WHERE Tur = 26"));
    EnIyiMusterileriYaz(db(), EnIyiMusteriBaslangicSiralamasi(), bugun);
    const std::vector<QVariantList> m = satirlar(EnIyiMusteriTablosu(), EnIyiMusteriAlanlari());
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], (QVariantList{2, S("C2"), S("Çınar A.Ş."), S("0212 555 00 2"), 900.0,
                                  QVariant(gun(5, 31)), 30, 0.0, QVariant(), QVariant()}));
    EXPECT_EQ(m[1], (QVariantList{1, S("C1"), S("Işık Ltd."), S("0212 555 00 1"), 301.0,
                                  QVariant(gun(6, 25)), 5, 300.0, QVariant(gun(6, 1)), 29}));
    const auto unvanlar = [&](const char* alan) {
        EnIyiMusterileriYaz(db(), EnIyiMusteriSiralamasi(S(alan)), bugun);
        QStringList out;
        for (const QVariantList& r : satirlar(EnIyiMusteriTablosu(), EnIyiMusteriAlanlari()))
            out << r[1].toString();
        return out;
    };
    EXPECT_EQ(unvanlar("Satyapmygun"), (QStringList{S("C2"), S("C1")}));
    EXPECT_EQ(unvanlar("Bakiye"), (QStringList{S("C1"), S("C2")}));
    EXPECT_EQ(unvanlar("Kod"), (QStringList{S("C1"), S("C2")}));
}

// Each list written again goes into its table emptied before the transaction that fills it:
// one that deletes from the table, even no row, keeps the server from loading it in bulk.
TEST_P(AnalizServisleri, EachListWrittenAgainFillsItsTableEmptiedBeforeItsTransaction) {
    stok(1, "S1", "Vida");
    stok(2, "S2", "Somun");
    stokHareketi(1, gun(1, 5), 2, 2, 50, 0, 2);
    stokHareketi(2, gun(1, 7), 2, 30, 1, 0, 3);
    cari(1, "C1", "Işık Ltd.");
    cariHareketi(1, gun(6, 20), 2, 300, 14);
    const QDate bugun = gun(6, 30);
    const struct {
        const char* ad;
        QString tablo;
        std::function<void()> yaz;
        int satir;
    } durumlar[] = {
        {"stock list whole", EnCokSatanTablosu(),
         [&] { EnCokSatanlariYaz(db(), EnCokSatanTutarSiralamasi()); }, 2},
        {"stock list's first part", EnCokSatanTablosu(),
         [&] { EnCokSatanlariYaz(db(), EnCokSatanMiktarSiralamasi(), 1); }, 1},
        {"best customers", EnIyiMusteriTablosu(),
         [&] { EnIyiMusterileriYaz(db(), EnIyiMusteriBaslangicSiralamasi(), bugun); }, 1},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString tablo = db().work(d.tablo);
        d.yaz();
        const QString satirlar = S("SELECT * FROM ") + tablo + S(" ORDER BY Sirano");
        const QStringList once = selectRowsText(db(), satirlar, {}, S("Sirano"));
        ASSERT_EQ(once.size(), d.satir);
        const FillWatch w = watchFill(db(), tablo, d.yaz);
        EXPECT_GE(w.inserts, 1);
        EXPECT_TRUE(w.emptiedInside.isEmpty()) << w.emptiedInside.join(u'\n').toStdString();
        EXPECT_EQ(selectRowsText(db(), satirlar, {}, S("Sirano")), once);
    }
}

ORMO_COMPANY_BACKENDS(AnalizServisleri);

} // namespace
