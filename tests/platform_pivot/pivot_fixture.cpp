/*
 * Loads a small fixed cube into a pivot model for the tests to calculate with. The model is
 * deactivated first, then given its dimensions, measures and facts, and activated last, when
 * everything it needs is in place.
 */
#include "pivot_fixture.h"

#include "platform/ui/pivot_model.h"

#include <QSize>

using ormo::ui::PivotCalculation;

void fillCube(ormo::ui::PivotModel& m) {
    m.deactivate();
    m.addDimension({QStringLiteral("Eksper"), QStringLiteral("Eksper"), QStringLiteral("Eksper")});
    m.addDimension({QStringLiteral("Durum"), QStringLiteral("Durum"), QStringLiteral("Durum")});
    m.addDimension(
        {QStringLiteral("Musteri"), QStringLiteral("Musteri"), QStringLiteral("Müşteri")});
    m.addMeasure({QStringLiteral("Sayi"), QStringLiteral("Sira"), PivotCalculation::Count,
                  QStringLiteral("Sayı"), QStringLiteral("#,##0")});
    m.addMeasure({QStringLiteral("Tutar"), QStringLiteral("Tutar"), PivotCalculation::Sum,
                  QStringLiteral("Tutar"), QStringLiteral("#,##0.00")});
    ormo::ui::PivotFacts f;
    // The order of these names is the order of the values that the lambda below puts into each
    // row.
    f.fields =
        QStringList{QStringLiteral("Eksper"), QStringLiteral("Durum"), QStringLiteral("Musteri"),
                    QStringLiteral("Sira"), QStringLiteral("Tutar")};
    const auto row = [&](const char* e, const char* d, const QVariant& mu, double t) {
        // The row's number is taken before the row is added, so Sira runs from 1 to 5.
        f.rows.push_back({QString::fromUtf8(e), QString::fromUtf8(d), mu,
                          static_cast<int>(f.rows.size() + 1), t});
    };
    row("Şule", "Açık", QStringLiteral("M1"), 10);
    row("Şule", "Kapalı", QStringLiteral("M1"), 1234.5);
    row("Ali", "Açık", QString(), 0);
    row("Ali", "Açık", QVariant(), 0);
    // A QSize has a value but no conversion to text, unlike the empty and the missing customer
    // above.
    row("İlker", "Kapalı", QSize(1, 1), 7);
    m.setFacts(std::move(f));
    m.activate();
}
