/*
 * Checks which rows the account-card and movement filters let through, and how their dialogs fill,
 * keep and clear them. The condition tests fill a filter, turn it into an SQL condition, append
 * that to a Select, bind its values and compare the returned keys with a list worked out by hand.
 * The dialog tests arm a driver for the next modal window, open the dialog, send it keys and then
 * look at the filter that was passed in. The cards and movements sit on the edges of the ranges
 * under test.
 */
#include "accounts/cari_filtre.h"
#include "accounts/carihar_filtre.h"
#include "accounts/carikart_record.h"
#include "accounts/windows/tfcarisec.h"
#include "accounts/windows/tfcfilitre.h"
#include "accounts/windows/tfcrhfilitre.h"
#include "picker_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/ui/fields.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

class Filters : public PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The fifth value marks a passive card, the sixth is compared with the user's authority
        // level and the seventh is the group. A002 holds 1, 3 and 5, so it is passive, visible at
        // level 3 and in group 5.
        kartEkle({1, "A001", "Şahin Ticaret", "İstanbul", 0, 0, 0});
        kartEkle({2, "A002", "ışık Ltd", "Ankara", 1, 3, 5});
        kartEkle({3, "B001", "Çelik %50 A.Ş.", "İSTANBUL", 0, 5, 5});
        kartEkle({4, "C001", "Ormo", "İzmir", 0, 0, 0, 0, "Ali Veli", "ışıklı bina"});
    }

    // The condition's text goes straight after the table name, so it has to bring its own leading
    // space and WHERE, or be empty when nothing restricts. Sorting by code makes the result
    // comparable with a fixed list.
    QStringList kartlar(const CariFiltre& f, const CariListeKapsami& k = {}) {
        const FiltreKosulu kosul = CariFiltreKosulu(f, k);
        ormo::db::Query q(db(), QStringLiteral("Select Carikart.Carikod From Carikart") +
                                    kosul.Metin() + QStringLiteral(" Order By Carikart.Carikod"));
        kosul.Bagla(q);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }

    void hareketEkle(int Kod, int Crsirano, const QDateTime& Tarih, const QString& Fisno, int Tur,
                     int Kasasira = 0) {
        db().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Tarih, Carifisno, "
                                 "Tur, Kasasira, Miktar, Islem) VALUES (:K, :C, :T, :F, :U, :S, "
                                 "1, 1)"),
                  {{QStringLiteral("K"), Kod},
                   {QStringLiteral("C"), Crsirano},
                   {QStringLiteral("T"), ormo::db::toSerial(Tarih)},
                   {QStringLiteral("F"), Fisno},
                   {QStringLiteral("U"), Tur},
                   {QStringLiteral("S"), Kasasira}});
    }

    QStringList hareketler(const CariharFiltre& f) {
        // The fixed day stands for today, so a filter on the last days gives the same answer
        // whenever the test runs. The account codes live in Carikart, hence the join; being a left
        // join, it keeps movements without a card.
        const FiltreKosulu kosul = CariharFiltreKosulu(f, QDate(2026, 3, 31));
        ormo::db::Query q(db(), QStringLiteral("SELECT Carihar.Cariharkod FROM Carihar LEFT JOIN "
                                               "Carikart ON Carihar.Crsirano = Carikart.Crsirano") +
                                    kosul.Metin() + QStringLiteral(" ORDER BY Carihar.Cariharkod"));
        kosul.Bagla(q);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }
};

// Each case starts from a cleared filter and a default scope and lists the expected codes in code
// order. With 'Şa' as the upper title, Şahin Ticaret falls out because it continues past the
// bound, while ışık, Çelik and Ormo sort before it.
TEST_P(Filters, CardFilterRestrictsTheCards) {
    struct Durum {
        const char* ad;
        std::function<void(CariFiltre&, CariListeKapsami&)> kur;
        QStringList beklenen;
    };
    const QStringList hepsi{"A001", "A002", "B001", "C001"};
    const std::vector<Durum> durumlar = {
        {"nothing set", [](CariFiltre&, CariListeKapsami&) {}, hepsi},
        {"code from",
         [](CariFiltre& f, CariListeKapsami&) { f.Kod1 = "A002"; },
         {"A002", "B001", "C001"}},
        {"code to", [](CariFiltre& f, CariListeKapsami&) { f.Kod2 = "A999"; }, {"A001", "A002"}},
        {"code from above code to",
         [](CariFiltre& f, CariListeKapsami&) {
             // Bounds in the wrong order are not swapped: no code is both at least B and at most
             // A.
             f.Kod1 = "B";
             f.Kod2 = "A";
         },
         {}},
        // Turkish order: Ç before D, ı (as I) after H, Ş after S.
        {"title from in Turkish order",
         [](CariFiltre& f, CariListeKapsami&) { f.Unvan1 = "D"; },
         {"A001", "A002", "C001"}},
        {"title to in Turkish order",
         [](CariFiltre& f, CariListeKapsami&) { f.Unvan2 = "Şa"; },
         {"A002", "B001", "C001"}},
        {"city in any case",
         [](CariFiltre& f, CariListeKapsami&) { f.Sehir = "istanbul"; },
         {"A001", "B001"}},
        {"typed quote is a value",
         [](CariFiltre& f, CariListeKapsami&) { f.Sehir = "x' OR '1'='1"; },
         {}},
        {"title contains, Turkish case",
         [](CariFiltre& f, CariListeKapsami&) { f.UnvanDesen = "IŞIK"; },
         {"A002"}},
        {"typed % is literal",
         [](CariFiltre& f, CariListeKapsami&) { f.UnvanDesen = "%50"; },
         {"B001"}},
        {"typed _ is literal", [](CariFiltre& f, CariListeKapsami&) { f.UnvanDesen = "_"; }, {}},
        {"passive only", [](CariFiltre& f, CariListeKapsami&) { f.Aktif = 1; }, {"A002"}},
        {"active only",
         [](CariFiltre& f, CariListeKapsami&) { f.Aktif = 0; },
         {"A001", "B001", "C001"}},
        {"all, passive hidden",
         [](CariFiltre&, CariListeKapsami& k) { k.PasifGoster = false; },
         {"A001", "B001", "C001"}},
        {"passive asked while hidden",
         [](CariFiltre& f, CariListeKapsami& k) {
             // An explicit request for passive cards outranks the setting that hides them. Without
             // that rule the two conditions would contradict each other and return nothing.
             f.Aktif = 1;
             k.PasifGoster = false;
         },
         {"A002"}},
        {"authority level 3",
         [](CariFiltre&, CariListeKapsami& k) { k.KullaniciSeviyesi = 3; },
         {"A002", "B001"}},
        {"group", [](CariFiltre&, CariListeKapsami& k) { k.SeciliGrup = 5; }, {"A002", "B001"}},
        {"no group", [](CariFiltre&, CariListeKapsami& k) { k.SeciliGrup = 0; }, {"A001", "C001"}},
        {"word in contact", [](CariFiltre& f, CariListeKapsami&) { f.Serbest = "veli"; }, {"C001"}},
        {"word in note and title",
         [](CariFiltre& f, CariListeKapsami&) { f.Serbest = "IŞIK"; },
         {"A002", "C001"}},
        {"several together",
         [](CariFiltre& f, CariListeKapsami& k) {
             // The parts are joined with AND. Code from A lets all four cards through, the city
             // leaves A001 and B001, and group 5 leaves B001.
             f.Kod1 = "A";
             f.Sehir = "İstanbul";
             k.SeciliGrup = 5;
         },
         {"B001"}},
    };
    for (const Durum& d : durumlar) {
        CariFiltre f;
        CariFiltreTemizle(f);
        CariListeKapsami k;
        d.kur(f, k);
        EXPECT_EQ(kartlar(f, k), d.beklenen) << d.ad;
    }
}

TEST_P(Filters, FilterLabelCountsTheSixTextsOnly) {
    CariFiltre f;
    EXPECT_FALSE(CariFiltreMetniVar(f));
    // The free word and the status do restrict the list, but they do not count as filter text
    // here; the title pattern does.
    f.Serbest = "kelime";
    f.Aktif = 1;
    EXPECT_FALSE(CariFiltreMetniVar(f));
    f.UnvanDesen = "x";
    EXPECT_TRUE(CariFiltreMetniVar(f));
}

TEST_P(Filters, MovementFilterRestrictsTheMovements) {
    hareketEkle(1, 1, QDateTime(QDate(2026, 1, 10), QTime(9, 0)), "100", 1, 2);
    // Midnight on 1 March is the first moment of two ranges: the one reaching 30 days back from 31
    // March, and the one that starts on 1 March. It has to be inside both.
    hareketEkle(2, 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), "1000", 2);
    hareketEkle(3, 2, QDateTime(QDate(2026, 3, 15), QTime(15, 30)), "150", 99, 2);
    hareketEkle(4, 3, QDateTime(QDate(2026, 3, 20), QTime(8, 0)), "30", 5);
    hareketEkle(5, 4, QDateTime(QDate(2026, 3, 31), QTime(23, 0)), "", 1);

    struct Durum {
        const char* ad;
        std::function<void(CariharFiltre&)> kur;
        QStringList beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"cleared", [](CariharFiltre&) {}, {"1", "2", "3", "4", "5"}},
        {"last 30 days", [](CariharFiltre& f) { f.Songun = 30; }, {"2", "3", "4", "5"}},
        {"document numbers compare as text",
         [](CariharFiltre& f) {
             // As text, 1000 and 150 lie between 100 and 200, but 30 sorts after 200 because its
             // first digit is larger, and the empty number sorts before 100.
             f.Fisno1 = "100";
             f.Fisno2 = "200";
         },
         {"1", "2", "3"}},
        {"date range takes the whole end day",
         [](CariharFiltre& f) {
             // Movement 3 is at 15:30 on the end day. An upper limit at midnight of 15 March would
             // lose it, so the limit has to cover that whole day.
             f.Tarih1 = QDate(2026, 3, 1);
             f.Tarih2 = QDate(2026, 3, 15);
         },
         {"2", "3"}},
        {"cash box", [](CariharFiltre& f) { f.Kasasira = 2; }, {"1", "3"}},
        {"account codes",
         [](CariharFiltre& f) {
             f.Carikod1 = "A002";
             f.Carikod2 = "B001";
         },
         {"3", "4"}},
        {"account codes from above to",
         [](CariharFiltre& f) {
             f.Carikod1 = "B";
             f.Carikod2 = "A";
         },
         {}},
        // Type 5 is not in the list: it still shows.
        {"unticked types",
         [](CariharFiltre& f) {
             // Unticked types are excluded, rather than ticked ones included. Codes 1 and 99 lose
             // their ticks, which removes movements 1, 5 and 3; type 2 keeps the tick it got from
             // clearing.
             f.Tipler[0] = 1;
             f.Tipler[1] = 2;
             f.Tipler[2] = 99;
             f.Secili[0] = 0;
             f.Secili[2] = 0;
         },
         {"2", "4"}},
        {"an item without code excludes nothing",
         [](CariharFiltre& f) {
             f.Secili[0] = 0; // its code is 0
         },
         {"1", "2", "3", "4", "5"}},
    };
    for (const Durum& d : durumlar) {
        CariharFiltre f;
        CariharFiltreTemizle(f);
        d.kur(f);
        EXPECT_EQ(hareketler(f), d.beklenen) << d.ad;
    }
}

TEST_P(Filters, TypeItemsAndTheirCodes) {
    db().exec(QStringLiteral("INSERT INTO Chartip (Carhartip, Tipprompt, Calistipi, Progtip) "
                             "VALUES (500, 'Başka Sürüm', 1, 9)"));
    const QStringList ogeler = CariharTipListesi(db());
    ASSERT_FALSE(ogeler.isEmpty());
    QStringList ogeKodlari;
    for (const QString& oge : ogeler)
        ogeKodlari << QString::number(TipOgesiKodu(oge));
    EXPECT_EQ(ogeKodlari, kodlar(QStringLiteral("Select Carhartip From Chartip Where Progtip <= "
                                                "3 Order By Carhartip")));
    EXPECT_FALSE(ogeKodlari.contains(QStringLiteral("500")));
    const QString ilk = kodlar(QStringLiteral("Select Tipprompt From Chartip Where Carhartip = "
                                              ":K"),
                               {{QStringLiteral("K"), ogeKodlari.first()}})
                            .value(0);
    EXPECT_EQ(ogeler.first(), ogeKodlari.first() + u'-' + ilk);
    // The code is the number before the first dash, so 7-Kasa-Tah gives 7. Text without a dash, or
    // without a number in front of it, gives 0.
    const struct {
        const char* oge;
        int kod;
    } durumlar[] = {
        {"12-Nakit Tahsilat", 12}, {"7-Kasa-Tah", 7}, {"Nakit", 0}, {"", 0}, {"x-y", 0}};
    for (const auto& d : durumlar)
        EXPECT_EQ(TipOgesiKodu(QString::fromUtf8(d.oge)), d.kod) << d.oge;
    EXPECT_EQ(CariharTipYonu(db(), 100000), 0);
}

TEST_P(Filters, MovementFilterDialogKeepsClearsAndStores) {
    CariharFiltre f;
    CariharFiltreTemizle(f);
    f.Songun = 30;
    const int tipSayisi = CariharTipListesi(db()).size();
    CarisecOlustur();
    // The picker has to exist for the F10 key below; the guard removes it even when a failed
    // ASSERT leaves the test early.
    const auto sil = qScopeGuard([] { CarisecSil(); });

    // "Giren" ticks exactly the incoming types; F9 stores ticks and codes of every item.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFCrhfilitre*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LTipler->count(), tipSayisi);
        EXPECT_EQ(F->ESongun->value(), 30);
        // The inner driver must be armed before F10 is pressed, because the picker is modal and
        // the key press does not return until it closes. The code typed in lower case comes back
        // in the card's own spelling.
        driveNextModal([](QDialog*) { // F10 in a code field: the account picker
            typeText(QStringLiteral("a002"));
            pressKey(Qt::Key_Return);
        });
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->EKodbas->text(), QStringLiteral("A002"));
        F->BGiren->click();
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(CariharFiltreDuzenle(nullptr, f), 1);
    EXPECT_EQ(f.Carikod1, QStringLiteral("A002"));
    ASSERT_GT(tipSayisi, 2);
    ASSERT_LE(tipSayisi, 100);
    // Direction 1 is incoming; a type with another direction must have lost its tick. Codes and
    // ticks share one index, so both arrays have to keep the order of the list.
    for (int i = 0; i < tipSayisi; ++i)
        EXPECT_EQ(f.Secili[i], CariharTipYonu(db(), f.Tipler[i]) == 1 ? 1 : 0) << f.Tipler[i];
    EXPECT_EQ(f.Tipler[tipSayisi], 0);

    // Esc leaves the filter as it was; the dialog showed the stored ticks.
    const CariharFiltre once = f;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFCrhfilitre*>(d);
        for (int i = 0; i < F->LTipler->count(); ++i)
            EXPECT_EQ(F->LTipler->item(i)->checkState() == Qt::Checked, once.Secili[i] == 1);
        F->EKodbit->setFocus();
        typeText(QStringLiteral("Z"));
        pressKey(Qt::Key_Escape);
    });
    EXPECT_NE(CariharFiltreDuzenle(nullptr, f), 1);
    EXPECT_EQ(f.Carikod2, QString());
    EXPECT_EQ(f.Secili, once.Secili);

    // "Temizle-F4" empties everything, ticks every type and confirms.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F4); });
    ASSERT_EQ(CariharFiltreDuzenle(nullptr, f), 1);
    EXPECT_TRUE(f.Carikod1.isEmpty());
    EXPECT_EQ(f.Songun, 0);
    for (int i = 0; i < tipSayisi; ++i)
        EXPECT_EQ(f.Secili[i], 1);
    // With all types ticked and the other fields empty nothing restricts, so the condition itself
    // is empty.
    EXPECT_TRUE(CariharFiltreKosulu(f).Bos());
}

TEST_P(Filters, AccountFilterShowsStoredRangesButNotContainsOrStatus) {
    CariFiltre f;
    CariFiltreTemizle(f);
    // Focus moves by keys alone: Return goes from the title pattern to the lower code, and Down
    // from there to the upper code. The typed texts depend on that field order.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFCFilitre*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_FALSE(F->EKelime->isVisibleTo(F)); // the picker has no word
        typeText(QStringLiteral("çel"));          // title contains, the first field
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("A"));
        pressKey(Qt::Key_Down);
        typeText(QStringLiteral("B999"));
        F->ECarihesdur->setCurrentIndex(0);
        F->ESehir->setText(QStringLiteral("İstanbul uzun bir şehir adı yirmiyi geçer"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(CariFiltreDuzenle(nullptr, f, false), 1);
    EXPECT_EQ(f.UnvanDesen, QStringLiteral("çel"));
    EXPECT_EQ(f.Kod1, QStringLiteral("A"));
    EXPECT_EQ(f.Kod2, QStringLiteral("B999"));
    EXPECT_EQ(f.Sehir.size(), 20);
    EXPECT_EQ(f.Aktif, 0);

    // On reopening, the code range is shown again, but the title pattern is blank and the status
    // is back at its entry for all. Confirming without a change therefore overwrites both: the
    // pattern becomes empty and the status 2.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFCFilitre*>(d);
        EXPECT_EQ(F->EKodbas->text(), QStringLiteral("A"));
        EXPECT_TRUE(F->EUnvicinde->text().isEmpty());
        EXPECT_EQ(F->ECarihesdur->currentText(), QStringLiteral("Hepsi"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(CariFiltreDuzenle(nullptr, f, false), 1);
    EXPECT_TRUE(f.UnvanDesen.isEmpty());
    EXPECT_EQ(f.Aktif, 2);
    EXPECT_EQ(f.Kod1, QStringLiteral("A"));

    driveNextModal([](QDialog*) { pressKey(Qt::Key_F4); });
    ASSERT_EQ(CariFiltreDuzenle(nullptr, f, true), 1);
    EXPECT_FALSE(CariFiltreMetniVar(f));
    EXPECT_EQ(f.Aktif, 2);
}

} // namespace

ORMO_COMPANY_BACKENDS(Filters);
