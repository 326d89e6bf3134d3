/*
 * Shows two grids side by side: the list's own grid with all accounts, and a second one with the
 * accounts of the route Gbsirano_ in Guzersira order. Adding, removing and moving go through the
 * route service, after which guzergahListesi reads the right grid again, so its order numbers come
 * from the database and are not worked out here. The grids have different keys: Crsirano names an
 * account on the left, while Guzersat.Sirano names an account's place in the route on the right.
 */
#include "staff/windows/tfguzercari.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "staff/guzergah_servisi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

TFGuzercari::TFGuzercari(int Gbsirano, QWidget* parent)
    : ListWindow(ormo::ui::shellHooks(), parent), Gbsirano_(Gbsirano) {
    setObjectName(QStringLiteral("FGuzercari"));
    setWindowTitle(QStringLiteral("Güzergahtaki Cari Hesaplar..."));
    setPlacementSection(QStringLiteral("Guzercari"));
    grid()->setObjectName(QStringLiteral("DbCarikart"));
    addColumn(QStringLiteral("Carikod"), QStringLiteral("Kod"), ColumnKind::Text, 100);
    addColumn(QStringLiteral("Unvan"), QStringLiteral("Unvan"), ColumnKind::Text, 240);
    setQuery(QStringLiteral("SELECT Carikart.Crsirano, Carikart.Carikod, Carikart.Unvan FROM "
                            "Carikart"),
             QStringLiteral("Crsirano"));
    // The key as second term gives accounts with the same title a fixed order.
    setDefaultOrder(QStringLiteral("Carikart.Unvan, Carikart.Crsirano"));
    setSearchField(QStringLiteral("Unvan"));

    GGuzersat = new QGroupBox(QStringLiteral(" Cari Hesaplar "), this);
    GGuzersat->setObjectName(QStringLiteral("GGuzersat"));
    // Sirano is not among the columns, yet the handlers read it from the model by name; the query
    // in guzergahListesi has to keep selecting it.
    DbGuzersat =
        addGrid(GGuzersat, QStringLiteral("DbGuzersat"),
                {{QStringLiteral("Guzersira"), QStringLiteral("Sıra"), ColumnKind::Integer, 40},
                 {QStringLiteral("Carikod"), QStringLiteral("Kod"), ColumnKind::Text, 90},
                 {QStringLiteral("Unvan"), QStringLiteral("Unvan"), ColumnKind::Text, 200}});
    auto* sag = new QVBoxLayout(GGuzersat);
    sag->addWidget(DbGuzersat, 1);
    auto* sagDugmeler = new QHBoxLayout;
    BYukari = ormo::ui::button(GGuzersat, QStringLiteral("BYukari"), QStringLiteral("Yukarı Al"));
    BAsagi = ormo::ui::button(GGuzersat, QStringLiteral("BAsagi"), QStringLiteral("Aşağı Al"));
    sagDugmeler->addWidget(BYukari);
    sagDugmeler->addWidget(BAsagi);
    sag->addLayout(sagDugmeler);
    // The route's accounts beside all accounts.
    gridRow()->addWidget(GGuzersat, 1);

    BEkle = addButton(QStringLiteral("BEkle"), QStringLiteral("Güzergaha Ekle"),
                      [this] { BEkleClick(); });
    BCikar = addButton(QStringLiteral("BCikar"), QStringLiteral("Güzergahtan Çıkar"),
                       [this] { BCikarClick(); });
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış"), {});
    setActivateButton(BEkle);
    connect(BYukari, &QPushButton::clicked, this, [this] { guarded([this] { sirala(true); }); });
    connect(BAsagi, &QPushButton::clicked, this, [this] { guarded([this] { sirala(false); }); });
    // A double click takes the account off the route at once; no question is asked here.
    connect(DbGuzersat, &QAbstractItemView::doubleClicked, this,
            [this] { guarded([this] { BCikarClick(); }); });
    // F7 adds the account of the left grid, F3 takes the route's current one off.
    connect(grid(), &ormo::ui::GridView::keyReleased, this, [this](QKeyEvent* Tus) {
        if (Tus->key() == Qt::Key_F7)
            guarded([this] { BEkleClick(); });
        else if (Tus->key() == Qt::Key_F3)
            guarded([this] { BCikarClick(); });
    });
    // Key 0 looks for no particular row, so the list opens on its first one.
    guarded([this] { guzergahListesi(0); });
    resize(900, 520);
}

// Gives -1 when no row is current, as in a route without accounts; the callers then do nothing.
int TFGuzercari::seciliSatir() const {
    return DbGuzersat->currentIndex().isValid() ? DbGuzersat->currentIndex().row() : -1;
}

void TFGuzercari::guzergahListesi(int Sirano, int Satir) {
    // The LEFT JOIN keeps a route row whose account card is gone. It shows with empty code and
    // title and can still be selected and removed.
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Guzersat.Sirano, Guzersat.Guzersira, "
                                     "Carikart.Carikod, Carikart.Unvan FROM Guzersat LEFT JOIN "
                                     "Carikart ON Guzersat.Crsirano = Carikart.Crsirano WHERE "
                                     "Guzersat.Gbsirano = :Gbsirano ORDER BY Guzersat.Guzersira"));
    q.bind(QStringLiteral("Gbsirano"), Gbsirano_);
    q.open();
    ormo::ui::GridModel& m = DbGuzersat->gridModel();
    m.load(q);
    // Keeps the wanted row inside the new list: after the last of five rows is removed, Satir is 4
    // but only rows 0 to 3 remain, so 3 is taken. An empty list gives -1 and nothing is selected.
    int satir = qMin(Satir, m.rowCount() - 1);
    // A row with the wanted key overrides Satir; if the key is not found, the row chosen above
    // stands.
    for (int r = 0; r < m.rowCount(); ++r)
        if (Sirano != 0 && m.value(r, QStringLiteral("Sirano")).toInt() == Sirano)
            satir = r;
    if (satir >= 0)
        DbGuzersat->setCurrentRow(satir);
}

void TFGuzercari::BEkleClick() {
    if (isEmpty())
        return;
    // The value returned by the service is used as the route row's key, which puts the selection
    // on the account just added.
    guzergahListesi(GuzergahaCariEkle(hooks().database(), Gbsirano_, currentKey().toInt()));
}

void TFGuzercari::BCikarClick() {
    const int satir = seciliSatir();
    if (satir < 0)
        return;
    GuzergahtanCariCikar(hooks().database(),
                         DbGuzersat->gridModel().value(satir, QStringLiteral("Sirano")).toInt());
    // The old index now belongs to the next account: removing row 2 makes the former row 3
    // current, so several can be removed in turn.
    guzergahListesi(0, satir);
}

void TFGuzercari::sirala(bool Yukari) {
    const int satir = seciliSatir();
    if (satir < 0)
        return;
    const int sirano = DbGuzersat->gridModel().value(satir, QStringLiteral("Sirano")).toInt();
    // The grid is read again only if the service reports a change. Searching by key keeps the
    // moved account selected, so pressing the button again moves it further.
    if (GuzergahSirasiDegistir(hooks().database(), sirano, Yukari))
        guzergahListesi(sirano);
}
