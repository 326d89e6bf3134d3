#include "reporting/windows/trgendurumayr.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "reporting/genel_durum.h"
#include "reporting/genel_durum_ayrinti.h"
#include "reporting/windows/result_grid.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/grid_look.h"

#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The captions the lists name; every other column shows under its field name.
QString baslik(const QString& alan) {
    static const QHash<QString, QString> b = {
        {QStringLiteral("Kasakod"), QStringLiteral("Kasa Kod")},
        {QStringLiteral("Kasaadi"), QStringLiteral("Kasa Adı")},
        {QStringLiteral("ToplamGiren"), QStringLiteral("Giren")},
        {QStringLiteral("ToplamCikan"), QStringLiteral("Çıkan")},
        {QStringLiteral("KasaBakiye"), QStringLiteral("Kasa Bakiye")},
        {QStringLiteral("Stsirano"), QStringLiteral("Sıra No")},
        {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
        {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
        {QStringLiteral("SonStFiyat"), QStringLiteral("Son Alış Fiyatı")},
        {QStringLiteral("Tutar"), QStringLiteral("Stok Değeri")},
        {QStringLiteral("ToplamUretim"), QStringLiteral("Toplam Üretim")},
        {QStringLiteral("Deger"), QStringLiteral("Değer")},
    };
    return b.value(alan, alan);
}

} // namespace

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
    Sayfalar->clear();
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    const auto secim = GenelDurumAyrintiSecimi(c, Taraf, AnaKod);
    if (!secim) {
        UyariMesaj(kAyrintiYok, 0);
        return;
    }
    try {
        ormo::db::Query q(c, secim->Sql);
        const QVariantMap donem = GenelDurumDonemi(Tarbas, Tarbit);
        for (auto it = donem.begin(); it != donem.end(); ++it)
            if (secim->Sql.contains(u':' + it.key()))
                q.bind(it.key(), it.value());
        q.open();
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::report::DataSet alanlar = ormo::report::DataSet::fromQuery(q, {}, &sema);
        for (int i = 0; i < alanlar.columnCount(); ++i)
            alanlar.setCaption(i, baslik(alanlar.columns()[i]));
        q.close();
        auto* model = new QStandardItemModel(Liste);
        ormo::reporting::showDataSet(*model, alanlar);
        delete Liste->model();
        Liste->setModel(model);
        Sayfalar->addTab(Liste, secim->Baslik);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
}
