/*
 * Builds and fills the filter fields of several reports and helps to show their results. The type
 * list works as a pair: turListesiDoldur writes the type's number into the text of each entry and
 * disaridakiTurler reads it back from there. yuruyenBakiye keeps its sums in the caller's map from
 * one row to the next.
 */
#include "cashbank/windows/rapor_filtreleri.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/report_window.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/grid_look.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

QComboBox* ayListesi(QWidget* parent) {
    return ormo::ui::comboField(
        parent, QStringLiteral("EAylar"),
        {QStringLiteral("Tümü"), QStringLiteral("Ocak"), QStringLiteral("Şubat"),
         QStringLiteral("Mart"), QStringLiteral("Nisan"), QStringLiteral("Mayıs"),
         QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
         QStringLiteral("Eylül"), QStringLiteral("Ekim"), QStringLiteral("Kasım"),
         QStringLiteral("Aralık")});
}

void aySecildi(int Ay, bool SadeceAy, ormo::ui::DateEdit* Bas, ormo::ui::DateEdit* Bit,
               const QDate& Bugun) {
    const int yil = Bugun.year();
    // Entry 0 of ayListesi and an empty selection (-1) both mean the whole year; from 1 on, the
    // index is the month itself.
    if (Ay <= 0) {
        Bas->setDate(QDate(yil, 1, 1));
        Bit->setDate(QDate(yil, 12, 31));
        return;
    }
    const QDate ilk(yil, Ay, 1);
    // The last day is found from the next month's first: for month 2 of 2024, 1 March less one day
    // gives 29 February, and month 12 runs over the year's end correctly.
    Bit->setDate(ilk.addMonths(1).addDays(-1));
    Bas->setDate(SadeceAy ? ilk : QDate(yil, 1, 1));
}

void kasaKutusuDoldur(QComboBox* Kutu) {
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Sirano, Kasakod, Kasaadi FROM Kasa ORDER BY Kasakod"));
    q.setReadWhole(true);
    q.open();
    anahtarKutusuDoldur(Kutu, q, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
}

void turListesiDoldur(QListWidget* Liste, const QString& Sql, const QString& No,
                      const QString& Baslik) {
    ormo::db::Query q(Dm->DBK_Ormodb, Sql);
    q.setReadWhole(true);
    q.open();
    QStringList ogeler;
    // The number must stay before the first dash, as in "12-Devir", because disaridakiTurler takes
    // it from there. Further dashes in the caption do no harm.
    for (; !q.eof(); q.next())
        ogeler << QString::number(q.asInt(No)) + u'-' + q.asText(Baslik);
    ormo::ui::fillTickList(Liste, ogeler);
}

// Returns the types to leave out, so an empty result means that nothing is filtered.
QList<int> disaridakiTurler(const QListWidget* Liste) {
    QList<int> out;
    for (int i = 0; i < Liste->count(); ++i) {
        const QListWidgetItem* o = Liste->item(i);
        if (o->checkState() != Qt::Checked)
            out << o->text().section(u'-', 0, 0).toInt();
    }
    return out;
}

QListWidget* turListesiEkle(QWidget* Sayfa, QFormLayout* Form) {
    auto* kutu = new QWidget(Sayfa);
    auto* l = new QVBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    QListWidget* liste = nullptr;
    QHBoxLayout* dugmeler = ormo::ui::addTickList(l, QStringLiteral(" Hareket Tipleri "), liste);
    liste->setObjectName(QStringLiteral("EHartip"));
    QToolButton* hepsi =
        ormo::ui::toolButton(kutu, QStringLiteral("Sbhepsinisec"), QStringLiteral("Tümünü Seç"),
                             QStringLiteral("Tümünü Seç"));
    QToolButton* hicbiri =
        ormo::ui::toolButton(kutu, QStringLiteral("Sbhepsinisil"), QStringLiteral("Seçimi Kaldır"),
                             QStringLiteral("Seçimi Kaldır"));
    dugmeler->addWidget(hepsi);
    dugmeler->addWidget(hicbiri);
    dugmeler->addStretch();
    // The list is the connection's context, so the handler goes when the list does.
    QObject::connect(hepsi, &QToolButton::clicked, liste,
                     [liste] { ormo::ui::tickAll(liste, true); });
    QObject::connect(hicbiri, &QToolButton::clicked, liste,
                     [liste] { ormo::ui::tickAll(liste, false); });
    Form->addRow(kutu);
    return liste;
}

void veriyiGoster(QTableView* Grid, const ormo::report::DataSet& Veri) {
    auto* model = qobject_cast<QStandardItemModel*>(Grid->model());
    // The model and the grid's settings are made at the first call; later calls reuse that model
    // and just show new data in it.
    if (!model) {
        model = new QStandardItemModel(Grid);
        Grid->setModel(model);
        Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        GridFontAyarla(*Grid);
    }
    ormo::reporting::showDataSet(*model, Veri);
    Grid->resizeColumnsToContents();
}

// Call it once for each row in rising order, with the same map. Rows with 100 in, then 30 out,
// give 100 and 70.
void yuruyenBakiye(const ormo::report::DataSet& d, int Satir, QVariantMap& v, bool Dovizli) {
    const QString bakiye = QStringLiteral("SatirBakiye");
    const QString dovBakiye = QStringLiteral("SatirDovBakiye");
    // Rows of one movement must stand together, since the key is compared with the row before
    // alone; a repeated row leaves the sums as they are.
    if (Satir > 0 &&
        d.value(Satir, QStringLiteral("Sirano")) == d.value(Satir - 1, QStringLiteral("Sirano")))
        return;
    const double giren = d.value(Satir, QStringLiteral("Giren")).toDouble();
    const double fark = giren - d.value(Satir, QStringLiteral("Cikan")).toDouble();
    // Row 0 starts from zero whatever the map holds, so a second printing does not carry on from
    // the first.
    const double onceki = Satir == 0 ? 0 : v.value(bakiye).toDouble();
    v.insert(bakiye, onceki + fark);
    if (!Dovizli)
        return;
    const double dovmik = d.value(Satir, QStringLiteral("Dovmik")).toDouble();
    const double dovOnceki = Satir == 0 ? 0 : v.value(dovBakiye).toDouble();
    // The currency amount has no sign of its own: money in adds it, and a row with no Giren
    // subtracts it.
    v.insert(dovBakiye, dovOnceki + (giren > 0 ? dovmik : -dovmik));
}
