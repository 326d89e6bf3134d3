/*
 * Lists the instalment customers and leads from the selected one to its status window. The
 * constructor sets up the query, columns, orders and buttons of the base list window, and from
 * then on clicks on the column titles steer the search. BDurumClick hands the current row's key,
 * code and full name to a modal TFMustaksits. The window reports itself to the window menu when
 * built and again when destroyed, with the same title both times.
 */
#include "instalments/windows/tfmusteriler.h"

#include "instalments/windows/tfmustaksits.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"

#include <QHeaderView>
#include <QPushButton>

using ormo::ui::ColumnKind;

namespace {

const QString kMusteriBasligi = QStringLiteral("Müşteri İşlemleri");

const ormo::ui::ColumnSpec kMusteriSutunlari[] = {
    {"Kod", "Kod", ColumnKind::Text, 100},      {"Ad", "Adı", ColumnKind::Text, 140},
    {"Soyad", "Soyadı", ColumnKind::Text, 140}, {"Telefon1", "Telefon", ColumnKind::Text, 100},
    {"Sehir", "Şehir", ColumnKind::Text, 100},  {"Ozkod", "Özel Kod", ColumnKind::Text, 70},
};

} // namespace

TFMusteriler::TFMusteriler(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMusteriler"));
    setWindowTitle(kMusteriBasligi);
    setPlacementSection(QStringLiteral("Musteriler"));
    grid()->setObjectName(QStringLiteral("DbMusteri"));
    addColumns(kMusteriSutunlari);
    setQuery(QStringLiteral("SELECT Musteri.Sirano, Musteri.Kod, Musteri.Ad, Musteri.Soyad, "
                            "Musteri.Telefon1, Musteri.Sehir, Musteri.Ozkod FROM Musteri"),
             QStringLiteral("Sirano"));
    addSortColumn(QStringLiteral("Kod"), QStringLiteral("Musteri.Kod"));
    // Customers with the same first name follow by surname.
    addSortColumn(QStringLiteral("Ad"), QStringLiteral("Musteri.Ad, Musteri.Soyad"));
    setDefaultOrder(QStringLiteral("Musteri.Kod"));
    setSearchField(QStringLiteral("Kod"));
    BDurum = addAction(ormo::ui::ListAction::Choose, QStringLiteral("BDurum"),
                       QStringLiteral("Müşteri Durumu"), [this] { BDurumClick(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDurum);
    // A title click of an order empties the search, which then goes by that column.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // An index outside the column list must not reach rows().column().
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        const QString alan = rows().column(sutun).field;
        // Only these two columns have an order, so a click on another title keeps the search field
        // as it was; the search text is emptied in either case.
        if (alan == QLatin1String("Kod") || alan == QLatin1String("Ad"))
            setSearchField(alan);
        setSearchText({});
    });
    refreshOnReturn();
    PencereMenuGuncelle(1, kMusteriBasligi);
    resize(800, 520);
}

TFMusteriler::~TFMusteriler() {
    PencereMenuGuncelle(2, kMusteriBasligi);
}

void TFMusteriler::BDurumClick() {
    if (isEmpty())
        return;
    const QVariant sirano = currentKey();
    TFMustaksits F(this);
    // Trimming removes the joining space when one part is empty: "Ali" with no surname stays
    // "Ali".
    F.MusteriAta(sirano.toInt(), currentValue(QStringLiteral("Kod")).toString(),
                 QString(currentValue(QStringLiteral("Ad")).toString() + u' ' +
                         currentValue(QStringLiteral("Soyad")).toString())
                     .trimmed());
    F.showModal();
    grid()->setFocus();
}
