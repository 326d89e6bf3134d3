/*
 * Shows all account cards on the left and a working selection on the right, and lets the user move
 * cards into or out of that selection before storing it. Both lists are filled by yukle, which
 * runs a SELECT and keeps the cursor on the same card where it can. Adding and removing change the
 * work table through the pasif_atama functions, after which the right list is read again; the left
 * list stays as it is. The selection must be started before the right list is read, which
 * showEvent takes care of. Button, row and title actions that reach the database run inside
 * guarded.
 */
#include "accounts/windows/tfcariislemsec.h"

#include "accounts/pasif_atama.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

using ormo::ui::ColumnKind;
using ormo::ui::GridView;

namespace {

const QString kYerlesim = QStringLiteral("Cariislemsecim");
// Both selects must return this column although neither grid lists it as a column: yukle, ekle and
// cikar identify a card by it.
const QString kCrsirano = QStringLiteral("Crsirano");

GridView* izgara(QGroupBox* cerceve, const QString& ad, ormo::ui::WindowHooks& hooks) {
    auto* g = new GridView(cerceve);
    g->setObjectName(ad);
    g->setLook(hooks.gridLook());
    g->gridModel().setColumns(
        {{QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 90},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 220},
         {QStringLiteral("Bakiye"), {}, ColumnKind::Float, 100}});
    auto* l = new QVBoxLayout(cerceve);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(g);
    return g;
}

// The ORDER BY of a clicked title; the balance is a computed column on the left.
QString siraMetni(const QString& alan, bool sol) {
    // Bakiye is only an alias in both selects. The left list sorts by the expression behind it,
    // the right one by the stored sonbakiye. Other titles use their own field name in lower case,
    // so Carikod becomes carikod.
    if (alan == QLatin1String("Bakiye"))
        return sol ? QStringLiteral("(borc-alacak)") : QStringLiteral("sonbakiye");
    return alan.toLower();
}

// Reloads a grid without losing the user's place. The key of the current card is taken before the
// load, because the row numbers may mean other cards afterwards. If there was no current row, or
// the card is gone from the new result, the cursor goes to the first row.
void yukle(GridView* g, ormo::db::Connection& c, const QString& sql) {
    const QVariant anahtar =
        g->currentRow() < 0 ? QVariant() : g->gridModel().value(g->currentRow(), kCrsirano);
    ormo::db::Query q(c, sql);
    q.open();
    g->gridModel().load(q);
    const int satir = g->gridModel().findRow(kCrsirano, anahtar);
    g->setCurrentRow(satir >= 0 ? satir : 0);
}

} // namespace

TFCariislemsec::TFCariislemsec(QWidget* parent) : QDialog(parent), hooks_(ormo::ui::shellHooks()) {
    setObjectName(QStringLiteral("FCariislemsec"));
    setWindowTitle(QStringLiteral("Durumunu Pasif Yapmak İçin Cari Hesap Seçimi ..."));
    auto* ana = new QVBoxLayout(this);
    auto* izgaralar = new QHBoxLayout;
    GCariler = new QGroupBox(QStringLiteral(" Cari Hesaplar "), this);
    DbCariler = izgara(GCariler, QStringLiteral("DbCariler"), hooks_);
    GSecilenler = new QGroupBox(QStringLiteral(" Pasif Yapılacak Cari Hesaplar "), this);
    DbSecilenCari = izgara(GSecilenler, QStringLiteral("DbSecilenCari"), hooks_);
    auto* ortadakiler = new QVBoxLayout;
    BEkle = ormo::ui::button(this, QStringLiteral("BEkle"), QStringLiteral("Ekle >"));
    BCikar = ormo::ui::button(this, QStringLiteral("BCikar"), QStringLiteral("< Çıkar"));
    ortadakiler->addStretch();
    ortadakiler->addWidget(BEkle);
    ortadakiler->addWidget(BCikar);
    ortadakiler->addStretch();
    izgaralar->addWidget(GCariler, 1);
    izgaralar->addLayout(ortadakiler);
    izgaralar->addWidget(GSecilenler, 1);
    ana->addLayout(izgaralar, 1);
    auto* altlar = new QHBoxLayout;
    BKaydet = ormo::ui::button(this, QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    altlar->addStretch();
    altlar->addWidget(BKaydet);
    altlar->addWidget(BCikis);
    ana->addLayout(altlar);

    connect(BEkle, &QPushButton::clicked, this, [this] { guarded([this] { ekle(); }); });
    connect(BCikar, &QPushButton::clicked, this, [this] { guarded([this] { cikar(); }); });
    connect(BKaydet, &QPushButton::clicked, this, [this] { guarded([this] { kaydet(); }); });
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(DbCariler, &GridView::rowActivated, this, [this] { guarded([this] { ekle(); }); });
    connect(DbSecilenCari, &GridView::rowActivated, this, [this] { guarded([this] { cikar(); }); });
    // The order text comes from the field name of the clicked column, so only names from the fixed
    // list in izgara can reach the ORDER BY that is joined into the SQL.
    connect(DbCariler->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        solSira_ = siraMetni(DbCariler->gridModel().column(s).field, true);
        guarded([this] { soldakileriAc(); });
    });
    connect(DbSecilenCari->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        sagSira_ = siraMetni(DbSecilenCari->gridModel().column(s).field, false);
        guarded([this] { sagdakileriAc(); });
    });
    resize(760, 480);
}

// Qt does not support exceptions that leave a slot or an event handler, so database errors end
// here as a message. The rest of the wrapped action is skipped, while the window stays open.
void TFCariislemsec::guarded(const std::function<void()>& islem) {
    try {
        islem();
    } catch (const std::exception& e) {
        hooks_.showError(QString::fromStdString(e.what()));
    }
}

void TFCariislemsec::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimized window is
    // restored. Going on then would start the selection again and drop the user's unsaved choices.
    if (event->spontaneous())
        return;
    ormo::ui::restorePlacement(this, hooks_.placementFile(), kYerlesim);
    guarded([this] {
        solSira_ = sagSira_ = QStringLiteral("unvan");
        soldakileriAc();
        // Fills the work table that sagdakileriAc reads, so it has to come first.
        PasifSecimiBaslat(hooks_.database());
        sagdakileriAc();
    });
    DbCariler->setFocus();
}

void TFCariislemsec::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        ormo::ui::savePlacement(this, hooks_.placementFile(), kYerlesim);
    QDialog::hideEvent(event);
}

void TFCariislemsec::soldakileriAc() {
    yukle(DbCariler, hooks_.database(),
          QStringLiteral("Select Crsirano, Carikod, Unvan, (Borc-Alacak) As Bakiye From "
                         "Carikart Order By ") +
              solSira_);
}

void TFCariislemsec::sagdakileriAc() {
    ormo::db::Connection& c = hooks_.database();
    yukle(DbSecilenCari, c,
          QStringLiteral("Select Crsirano, Carikod, Unvan, Sonbakiye As Bakiye From ") +
              c.work(QStringLiteral("Dcarikart")) + QStringLiteral(" Order By ") + sagSira_);
}

// The left list keeps showing a card that has been added, so the same card can be picked twice;
// PasifSecimeEkle then returns false and the user is told. After a successful add the cursor on
// the right moves to the new card, replacing the place that yukle restored.
void TFCariislemsec::ekle() {
    const int satir = DbCariler->currentRow();
    if (satir < 0)
        return;
    const int anahtar = DbCariler->gridModel().value(satir, kCrsirano).toInt();
    if (!PasifSecimeEkle(hooks_.database(), anahtar)) {
        hooks_.warn(QStringLiteral("Bu Cari Seçilmiş !.."), 10001);
        return;
    }
    sagdakileriAc();
    DbSecilenCari->setCurrentRow(DbSecilenCari->gridModel().findRow(kCrsirano, anahtar));
}

// The removed card is no longer in the reloaded list, so yukle does not find its key and the
// cursor goes to the first row.
void TFCariislemsec::cikar() {
    const int satir = DbSecilenCari->currentRow();
    if (satir < 0)
        return;
    PasifSecimdenCikar(hooks_.database(),
                       DbSecilenCari->gridModel().value(satir, kCrsirano).toInt());
    sagdakileriAc();
}

void TFCariislemsec::kaydet() {
    // If this throws, done(1) is not reached: guarded shows the error and the dialog stays open
    // with its selection.
    PasifSecimiKaydet(hooks_.database());
    done(1);
}
