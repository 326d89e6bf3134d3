/*
 * Shows the rows behind one figure of the general status in a read-only list.
 * GenelDurumAyrintiSecimi picks the query, captions and title from Taraf and AnaKod, and Tarbas
 * and Tarbit give the period. These members must be set before the dialog is shown, because
 * showEvent loads the list at once and does so again on each showing.
 */
#include "reporting/windows/trgendurumayr.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/genel_durum.h"
#include "reporting/genel_durum_ayrinti.h"
#include "reporting/windows/result_grid.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/grid_look.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TRGendurumayr::TRGendurumayr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RGendurumayr"));
    setWindowTitle(QStringLiteral("Genel Durum Ayrıntısı ..."));
    Sayfalar = ormo::ui::named(new QTabWidget(this), QStringLiteral("Sayfalar"));
    Liste = ormo::ui::named(new QTableView, QStringLiteral("Liste"));
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridFontAyarla(*Liste);
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Sayfalar, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(BCikis);
    v->addLayout(h);
    resize(900, 560);
}

void TRGendurumayr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    GenelDurumAyrintiGoster();
}

void TRGendurumayr::GenelDurumAyrintiGoster() {
    // clear() takes the pages off without deleting them, so Liste survives and is added again
    // below.
    Sayfalar->clear();
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    const auto secim = GenelDurumAyrintiSecimi(c, Taraf, AnaKod);
    if (!secim) {
        UyariMesaj(kAyrintiYok, 0);
        return;
    }
    QVariantMap donem = GenelDurumDonemi(Tarbas, Tarbit);
    // Keeps only the period values that the chosen query names as parameters. keys() returns a
    // separate list, so removing entries does not disturb the loop.
    for (const QString& ad : donem.keys())
        if (!secim->Sql.contains(u':' + ad))
            donem.remove(ad);
    // The list's own captions; every other column shows under its field name.
    const auto alanlar = [&secim](ormo::db::Query& q) {
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::report::DataSet d = ormo::report::DataSet::fromQuery(q, {}, &sema);
        for (int i = 0; i < d.columnCount(); ++i)
            d.setCaption(i, secim->Basliklar.value(d.columns()[i], d.columns()[i]));
        return d;
    };
    try {
        auto* model = new ormo::reporting::ResultGridModel(Liste);
        // When the query cannot be opened on demand, all its rows are read at once instead.
        if (!ormo::reporting::openOnDemand(*model, c, secim->Sql, secim->Sira, secim->Anahtar,
                                           donem, alanlar)) {
            // A list of one row per box or card.
            ormo::db::Query q(c, secim->Sql + u' ' + secim->Sira);
            ormo::reporting::bindValues(donem, q);
            q.open();
            model->show(alanlar(q));
        }
        // setModel does not delete the model it replaces; without this line old models would pile
        // up as children of Liste. On the first load the pointer is null and delete does nothing.
        delete Liste->model();
        Liste->setModel(model);
        ormo::ui::standOnArrivingRows(*Liste, *model);
        Sayfalar->addTab(Liste, secim->Baslik);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
}
