/*
 * Shows the warehouse quantities of one stock card in a dialog that reloads each time the program
 * shows it. The caller sets StokNo first; showEvent() then restores the window's placement and
 * runs DepoDurumuGoster(), which has the figures computed into a work table and loads the grid
 * from it. Closing goes through done(-1), and hideEvent() saves the placement.
 */
#include "stock/windows/tfdepogor.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/ui/shell_hooks.h"
#include "stock/depo_durumu.h"
#include "stock/stokkart_record.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {
// Key of the saved placement. Saving and restoring must use the same one, or the window would not
// find its last position.
const QString kYer = QStringLiteral("DepoDurum");
}

TFdepogor::TFdepogor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fdepogor"));
    setWindowTitle(QStringLiteral(" Depo Durumları "));
    auto* ana = new QVBoxLayout(this);
    auto* kart = new QFormLayout;
    LStokkod = new QLabel(this);
    LStokkod->setObjectName(QStringLiteral("LStokkod"));
    LStokadi = new QLabel(this);
    LStokadi->setObjectName(QStringLiteral("LStokadi"));
    LSirano = new QLabel(this);
    LSirano->setObjectName(QStringLiteral("LSirano"));
    LBirim = new QLabel(this);
    LBirim->setObjectName(QStringLiteral("LBirim"));
    kart->addRow(QStringLiteral("Stok Kod"), LStokkod);
    kart->addRow(QStringLiteral("Stok Adı"), LStokadi);
    kart->addRow(QStringLiteral("Sıra No"), LSirano);
    kart->addRow(QStringLiteral("Birim"), LBirim);
    ana->addLayout(kart);
    DbDepo = new ormo::ui::GridView(this);
    DbDepo->setObjectName(QStringLiteral("DbDepo"));
    DbDepo->setLook(ormo::ui::shellHooks().gridLook());
    DbDepo->gridModel().setColumns(
        {{QStringLiteral("Depokod"), QStringLiteral("Depo Kodu"), ColumnKind::Text, 80},
         {QStringLiteral("Depoadi"), QStringLiteral("Depo Adı"), ColumnKind::Text, 180},
         {QStringLiteral("Giren"), {}, ColumnKind::Float, 90},
         {QStringLiteral("Cikan"), QStringLiteral("Çıkan"), ColumnKind::Float, 90},
         {QStringLiteral("Mevcut"), {}, ColumnKind::Float, 90}});
    ana->addWidget(DbDepo, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    BCik = ormo::ui::button(this, QStringLiteral("BCik"), QStringLiteral("Çık - ESC"));
    dugmeler->addWidget(BCik);
    ana->addLayout(dugmeler);
    connect(BCik, &QPushButton::clicked, this, [this] { done(-1); });
    resize(580, 360);
}

// QDialog calls this for Esc and for the window's close box. Without the override they would end
// with 0, while BCik ends with -1.
void TFdepogor::reject() {
    done(-1);
}

void TFdepogor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They must not move the window or compute the figures again.
    if (event->spontaneous())
        return;
    ormo::ui::restorePlacement(this, ormo::ui::shellHooks().placementFile(), kYer);
    // An exception must not escape from a Qt event handler, so a failed load is reported here and
    // the dialog stays open.
    try {
        DepoDurumuGoster();
    } catch (const std::exception& e) {
        ormo::ui::shellHooks().showError(QString::fromStdString(e.what()));
    }
    DbDepo->setFocus();
}

void TFdepogor::hideEvent(QHideEvent* event) {
    // Minimising also arrives as a spontaneous hide and is not a closing, so the placement is left
    // alone then.
    if (!event->spontaneous())
        ormo::ui::savePlacement(this, ormo::ui::shellHooks().placementFile(), kYer);
    QDialog::hideEvent(event);
}

void TFdepogor::DepoDurumuGoster() {
    ormo::db::Connection& c = ormo::ui::shellHooks().database();
    // Has to run before the SELECT below, which reads its result from DDepogoster.
    DepoDurumuHesapla(c, StokNo);
    ormo::db::Query q(c);
    StokKartBilgi kart;
    // The same query object reads the card first and the grid lines afterwards, so the labels are
    // filled from kart before q gets its new SQL.
    StokkartOku(StokNo, q, kart);
    LStokkod->setText(kart.Stokkod);
    LStokadi->setText(kart.Stokadi);
    LSirano->setText(QString::number(kart.Stsirano));
    LBirim->setText(kart.Birim);
    q.setSql(QStringLiteral("Select * From ") + c.work(QStringLiteral("DDepogoster")) +
             QStringLiteral(" Order By Sirano"));
    q.open();
    DbDepo->gridModel().load(q);
    DbDepo->setCurrentRow(0);
}
