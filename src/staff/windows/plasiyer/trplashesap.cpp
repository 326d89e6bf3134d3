/*
 * Lays out the filters of a report window and turns what is picked there into the parts of one
 * query. The SQL itself comes from PlasiyerRaporSorgusuKur(): buildQuery() hands it the chosen
 * key, the two dates and the index of the order, then copies its answer part by part. Once rows
 * are shown, resultShown() puts their count into the title of the grid's group.
 */
#include "staff/windows/plasiyer/trplashesap.h"

#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"
#include "staff/plasiyer/plasiyer_raporu.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "staff/windows/plasiyer/plasiyer_alanlari.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

TRPlashesap::TRPlashesap(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Plasiyer Satış Raporu"),
                         .kind = 28,
                         .placement = QStringLiteral("RPlashesap")},
                   parent) {
    // The window deletes itself on closing, so it must be created with new and not used by its
    // opener afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RPlashesap"));
    EPlasbas = ormo::ui::comboField(Sayfa1, QStringLiteral("EPlasbas"));
    auto* GTarih = new QGroupBox(QStringLiteral(" Hareket Tarih Aralığı "), Sayfa1);
    Tarbas = ormo::ui::dateField(GTarih, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(GTarih, QStringLiteral("Tarbit"));
    auto* tarihler = new QHBoxLayout(GTarih);
    tarihler->addWidget(Tarbas);
    tarihler->addWidget(Tarbit);
    filterForm()->addRow(QStringLiteral("Plasiyer"), EPlasbas);
    filterForm()->addRow(GTarih);
    // buildQuery() tells the orders apart by position, "Tarih" as 0 and "Personel" as 1: a change
    // of sequence here must be made there too.
    setOrderings({{QStringLiteral("Tarih"), QString()}, {QStringLiteral("Personel"), QString()}});
    dateColumns_ << QStringLiteral("Tarih");
    finishFilters();
    // The report has no export of its own.
    Baktar->hide();
    resize(1000, 600);
}

void TRPlashesap::firstShown() {
    PlasiyerKutusuDoldur(EPlasbas, Dm->DBK_Ormodb, RaporPlasiyerSecimi());
    EPlasbas->setFocus();
}

void TRPlashesap::clearFilters() {
    anahtarKutusuSec(EPlasbas, 0);
    Tarbas->setDate({});
    Tarbit->setDate({});
    // front() needs a non-empty list, so at least one ordering has to remain set in the
    // constructor.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

ormo::reporting::ReportWindow::QueryParts TRPlashesap::buildQuery() {
    const QList<QRadioButton*> siralar = RSiralama->findChildren<QRadioButton*>();
    // Only a checked second button gives 1; the first button, or a list of fewer than two, gives
    // 0.
    const int siralama = siralar.size() > 1 && siralar.at(1)->isChecked() ? 1 : 0;
    const PlasiyerRaporSorgusu s = PlasiyerRaporSorgusuKur(
        {anahtarKutusuSecili(EPlasbas), Tarbas->date(), Tarbit->date(), siralama});
    QueryParts q;
    q.select = s.select;
    q.from = s.from;
    q.conditions = s.conditions;
    q.parameters = s.parameters;
    q.orderBy = s.orderBy;
    q.key = QStringLiteral("Sirano");
    return q;
}

void TRPlashesap::resultShown() {
    Gridgrup->setTitle(QStringLiteral(" Plasiyer Satış Kayıtları (") +
                       ormo::report::formatNumber(resultRowCount(), QStringLiteral("#,##0.")) +
                       QStringLiteral(" Kayıt) "));
}
