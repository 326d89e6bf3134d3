#include "warehouse/windows/trstokkart.h"

#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <vector>

namespace {

// The " Durum " items and the condition each adds on the card's quantity.
const std::pair<const char*, const char*> kStokDurumlari[] = {
    {"Hepsi", nullptr},
    {"Miktarı Sıfırdan Büyük Olanlar", "Stokkart.Alinan - Stokkart.Satilan > 0"},
    {"Miktarı Sıfırdan Küçük Olanlar", "Stokkart.Alinan - Stokkart.Satilan < 0"},
    {"Sıfır Olup Hareket Görmüşler",
     "Stokkart.Alinan + Stokkart.Satilan <> 0 AND Stokkart.Alinan - Stokkart.Satilan = 0"},
    {"Miktarı Sıfırdan Farklı Olanlar", "Stokkart.Alinan - Stokkart.Satilan <> 0"},
    {"Minimum Seviyenin Altındaki Kartlar",
     "Stokkart.Alinan - Stokkart.Satilan < Stokkart.Minseviye AND Stokkart.Minseviye <> 0"},
    {"Maksimum Sev.Üstündeki Kartlar",
     "Stokkart.Alinan - Stokkart.Satilan > Stokkart.Maxseviye AND Stokkart.Maxseviye <> 0"},
    {"Hareket Görmeyen Ürünler", "Stokkart.Alinan = 0 AND Stokkart.Satilan = 0"},
    {"Hareket Görmüş Kartlar", "Stokkart.Alinan <> 0 OR Stokkart.Satilan <> 0"},
};

// The orders of " Sıralama ", each with the index that holds the cards in it.
struct Sira {
    const char* ad;
    const char* order;
    const char* dizin;
};
const Sira kSiralar[] = {
    {"Stok Kod", "ORDER BY Stokkart.Stokkod", "Stokkart_StokkodListe"},
    {"Stok Adı", "ORDER BY Stokkart.Stokadi", "Stokkart_StokadiListe"},
    {"Sıra Numarası (Giriş Sırası)", "ORDER BY Stokkart.Stsirano", "Stokkart_Stsirano"},
};

} // namespace

TRStokkart::TRStokkart(QWidget* parent)
    : StokRaporPenceresi(*StokRaporAyarlari(QStringLiteral("TRStokkart")), parent) {
    setObjectName(QStringLiteral("RStokkart"));
    QWidget* sayfa = filterForm()->parentWidget();
    Filtre = std::make_unique<StokFiltreBlogu>(sayfa, filterForm(), StokFiltreBlogu::Kart);
    QStringList durumlar;
    for (const auto& d : kStokDurumlari)
        durumlar << QString::fromUtf8(d.first);
    EMiktar = ormo::ui::comboField(sayfa, QStringLiteral("EMiktar"), durumlar);
    filterForm()->addRow(QStringLiteral(" Durum "), EMiktar);
    std::vector<Ordering> siralar;
    for (const Sira& s : kSiralar)
        siralar.push_back({QString::fromUtf8(s.ad), QString::fromLatin1(s.order)});
    setOrderings(siralar);
    setShownColumns({{"Stsirano", "Sıra No"},
                     {"Stokkod", "Stok Kod"},
                     {"Stokadi", "Stok Adı"},
                     {"Birim", "Birim"},
                     {"Fiyat1", "Alış Fiyatı"},
                     {"Fiyat4", "Satış Fiyatı"},
                     {"Mevcut", "Mevcut"}});
    finishFilters();
    resize(900, 640);
}

void TRStokkart::firstShown() {
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    clearFilters();
    Filtre->Kodbas.Alan->setFocus();
}

void TRStokkart::clearFilters() {
    Filtre->Temizle();
    EMiktar->setCurrentIndex(0);
    SiralamaIlki(RSiralama);
}

void TRStokkart::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

ormo::reporting::ReportWindow::QueryParts TRStokkart::buildQuery() {
    QueryParts p;
    // Printing and "Aktar" carry every card column (a layout may print any of them); the grid
    // reads the ones it shows.
    p.select = QStringLiteral("SELECT Stokkart.*, Stokkart.Alinan - Stokkart.Satilan AS Mevcut");
    p.gridSelect = QStringLiteral(
        "SELECT Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Birim, "
        "Stokkart.Fiyat1, Stokkart.Fiyat4, Stokkart.Alinan - Stokkart.Satilan AS Mevcut");
    p.from = QStringLiteral("FROM Stokkart");
    Filtre->Kosullar(p.conditions, p.parameters);
    if (const char* d = kStokDurumlari[std::max(EMiktar->currentIndex(), 0)].second)
        p.conditions << QStringLiteral("(") + QString::fromLatin1(d) + QStringLiteral(")");
    // Every card, as printing and "Aktar" read them whole: over the order's index, where the
    // server would sort every card with all its columns (in files, at many cards) before the
    // first went out. Under a condition the engine chooses: a narrow one reads its own index
    // and sorts its few cards.
    if (p.conditions.isEmpty())
        p.from += Dm->DBK_Ormodb.dialect().pageOverIndex(
            QLatin1String(kSiralar[chosenOrderIndex()].dizin));
    p.key = QStringLiteral("Stsirano");
    return p;
}

void TRStokkart::setVariables(ormo::report::Report& Rapor) {
    for (const char* ad : {"CariHesUnvan", "CariHesKod", "BasTar", "BitTar"})
        Rapor.setVariable(QLatin1String(ad), QString());
    for (const char* ad :
         {"Satdevir", "Satmiktar", "Devtop", "Sattop", "Toptutar", "Topsonaltutar"})
        Rapor.setVariable(QLatin1String(ad), 0);
}
