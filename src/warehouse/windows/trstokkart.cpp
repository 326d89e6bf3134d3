#include "warehouse/windows/trstokkart.h"

#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>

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
    setOrderings({{QStringLiteral("Stok Kod"), QStringLiteral("ORDER BY Stokkart.Stokkod")},
                  {QStringLiteral("Stok Adı"), QStringLiteral("ORDER BY Stokkart.Stokadi")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Stokkart.Stsirano")}});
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
    p.select = QStringLiteral("SELECT Stokkart.*, Stokkart.Alinan - Stokkart.Satilan AS Mevcut");
    p.from = QStringLiteral("FROM Stokkart");
    Filtre->Kosullar(p.conditions, p.parameters);
    if (const char* d = kStokDurumlari[std::max(EMiktar->currentIndex(), 0)].second)
        p.conditions << QStringLiteral("(") + QString::fromLatin1(d) + QStringLiteral(")");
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
