// The transfer list driven offscreen by keys with the scripted message sink: the warehouses'
// names, also of one that is gone, the title sorts, the Stok rights 7 to 10, a delete that gives
// the stock back and an edit of a transfer another user deleted.

#include "production_fixture.h"

#include "platform/ui/grid_view.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "warehouse/depofis_kaydet.h"
#include "warehouse/windows/tfdepofis.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>

namespace {

class TransferList : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Depofis", "Depohar", "Depoharrenk", "Depolar", "EkranAlan"});
        c().exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, 'MRK', "
                                "'Merkez'), (2, 'ANK', 'Ankara'), (3, 'IZM', 'İzmir')"));
        logIn(QStringLiteral("Stok"), QString(20, u'1'));
        // Three transfers on three days: 1 Merkez to Ankara, 2 Ankara to İzmir, 3 Merkez to
        // İzmir, each of two of a card.
        for (const auto& [gun, d1, d2] :
             {std::tuple(3, 1, 2), std::tuple(1, 2, 3), std::tuple(2, 1, 3)}) {
            DepofisKaydi b;
            DepofisTemizle(b);
            b.Fisno = QStringLiteral("DF%1").arg(gun);
            b.Tarih = QDateTime(QDate(2026, 5, gun), QTime(0, 0));
            b.Depo1 = d1;
            b.Depo2 = d2;
            DepoharKaydi s;
            DepoharTemizle(s);
            s.Satirno = 1;
            s.Stsirano = 1;
            s.Miktar = s.Asilmik = 2;
            s.Fiyat = 10;
            std::vector<DepoharKaydi> satirlar{s};
            DepofisServisi(c()).Kaydet(b, satirlar, {}, 1);
        }
    }
    void TearDown() override {
        list_.reset();
        ProductionTest::TearDown();
    }
    TFdepofis& ac() {
        list_ = std::make_unique<TFdepofis>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    QAction* menuItem(const QString& caption) {
        for (QAction* a : list_->popupMenu()->actions())
            if (a->text() == caption)
                return a;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }
    double depo(int Depono) {
        return scalar(QStringLiteral("SELECT Depo%1 FROM Stokkart WHERE Stsirano = 1").arg(Depono))
            .toDouble();
    }

    std::unique_ptr<TFdepofis> list_;
};

} // namespace

TEST_P(TransferList, ListsByDateWithTheWarehouseNamesAndSortsByTheirTitles) {
    c().exec(QStringLiteral("DELETE FROM Depolar WHERE Sirano = 3"));
    TFdepofis& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Depo Fişleri"));
    // By date, on the last row: the transfer of the 3rd.
    EXPECT_EQ(L.currentKey().toInt(), 1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Aldepoadi")).toString(), QStringLiteral("Merkez"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Verdepoadi")).toString(), QStringLiteral("Ankara"));
    L.moveTo(QStringLiteral("Sirano"), 2);
    // The destination is gone: the transfer still lists, with an empty name.
    EXPECT_EQ(L.currentValue(QStringLiteral("Verdepoadi")).toString(), QString());
    EXPECT_EQ(L.currentValue(QStringLiteral("Tutar")).toDouble(), 20);
    const struct {
        const char* Alan;
        int Son; // the key of the last row in that order
    } siralar[] = {{"Sirano", 3},
                   {"Aldepoadi", 3},
                   {"Verdepoadi", 1},
                   {"Fisno", 1},
                   {"Saat", 1} /* not a sort: the order stays */};
    QHeaderView* basliklar = L.grid()->horizontalHeader();
    for (const auto& s : siralar) {
        int sutun = -1;
        for (int i = 0; i < static_cast<int>(L.rows().columns().size()); ++i)
            if (L.rows().column(i).field == QLatin1String(s.Alan))
                sutun = i;
        ASSERT_GE(sutun, 0) << s.Alan;
        Q_EMIT basliklar->sectionClicked(sutun);
        EXPECT_EQ(L.currentKey().toInt(), s.Son) << s.Alan;
    }
    // A key searches the sorted column, also after a title that does not sort: by the source's
    // name, "M" finds the first transfer out of Merkez, then "A" the one out of Ankara.
    const auto tikla = [&](const char* Alan) {
        for (int i = 0; i < static_cast<int>(L.rows().columns().size()); ++i)
            if (L.rows().column(i).field == QLatin1String(Alan))
                Q_EMIT basliklar->sectionClicked(i);
    };
    tikla("Aldepoadi");
    L.grid()->setFocus();
    typeText(QStringLiteral("M"));
    EXPECT_EQ(L.currentKey().toInt(), 1);
    tikla("Saat");
    L.grid()->setFocus();
    typeText(QStringLiteral("A"));
    EXPECT_EQ(L.currentKey().toInt(), 2);
}

TEST_P(TransferList, StokRightsSevenToTenEnableTheirButtonsAndMenuItems) {
    const struct {
        const char* Haklar;
        bool Yeni, Duzelt, Incele, Sil;
    } durumlar[] = {
        {"11111110000000000000", true, false, false, false},
        {"11111101000000000000", false, true, false, false},
        {"11111100100000000000", false, false, true, false},
        {"11111111100000000000", true, true, true, false},
        {"11111100010000000000", false, false, false, true},
    };
    for (const auto& d : durumlar) {
        setUserRights(QStringLiteral("Stok"), QString::fromLatin1(d.Haklar));
        TFdepofis& L = ac();
        EXPECT_EQ(L.BYeni->isEnabled(), d.Yeni) << d.Haklar;
        EXPECT_EQ(L.BDuzelt->isEnabled(), d.Duzelt) << d.Haklar;
        EXPECT_EQ(L.Bincele->isEnabled(), d.Incele) << d.Haklar;
        EXPECT_EQ(L.BSil->isEnabled(), d.Sil) << d.Haklar;
        EXPECT_EQ(menuItem(QStringLiteral("Sil"))->isEnabled(), d.Sil) << d.Haklar;
        EXPECT_EQ(menuItem(QStringLiteral("Yeni"))->isEnabled(), d.Yeni) << d.Haklar;
        // F3 without the right deletes nothing.
        if (!d.Sil) {
            pressKey(Qt::Key_F3);
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Depofis")).toInt(), 3);
        }
    }
}

TEST_P(TransferList, DeletingTheLastRowGivesItsStockBackAndLandsOnTheRowBefore) {
    ScriptedMessages m;
    TFdepofis& L = ac();
    ASSERT_EQ(L.currentKey().toInt(), 1);
    EXPECT_EQ(depo(1), -4);
    EXPECT_EQ(depo(2), 0);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 2);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Depofis")).toInt(), 3);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Depohar WHERE Dfsirano = 1")).toInt(), 0);
    EXPECT_EQ(depo(1), -2);
    EXPECT_EQ(depo(2), -2);
    EXPECT_EQ(L.currentKey().toInt(), 3);
    // A transfer another user deleted meanwhile is not opened.
    DepofisServisi(c()).DepofisSil(3);
    m.expect(DepofisBulunamadiMesaji());
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(TransferList);
