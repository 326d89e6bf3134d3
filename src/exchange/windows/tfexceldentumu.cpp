/*
 * Lists the Excel imports recorded in the Excaktar table and starts new ones. The list is filled
 * when the window is built and again after each visit to the import window, each time standing on
 * the highest Sirano. The window itself only reads the table.
 */
#include "exchange/windows/tfexceldentumu.h"

#include "exchange/windows/tfexceldenal.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_placement.h"
#include "shell/data/tdm.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {
const QString kExceltumuYerlesim = QStringLiteral("Excelaktartum");
}

TFExceldentumu::TFExceldentumu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FExceldentumu"));
    setWindowTitle(QStringLiteral("Excelden Aktarımlar ..."));
    DBGrid1 = ormo::ui::named(new ormo::ui::GridView(this), QStringLiteral("DBGrid1"));
    // The first string of each column is the field name and must match a column of the SELECT in
    // ExcelAktarimlariGetir; the second is the heading the user sees.
    DBGrid1->gridModel().setColumns({
        {QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
        {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
        {QStringLiteral("Saat"), QStringLiteral("Saat"), ColumnKind::Text, 50},
        {QStringLiteral("Serino"), QStringLiteral("Seri No"), ColumnKind::Text, 160},
        {QStringLiteral("Fatura"), QStringLiteral("Fatura Sayısı"), ColumnKind::Integer, 90},
        {QStringLiteral("Carihar"), QStringLiteral("Cari Hareket Sayısı"), ColumnKind::Integer,
         120},
        {QStringLiteral("Acan"), QStringLiteral("Aktaran"), ColumnKind::Text, 80},
    });
    GridFontAyarla(*DBGrid1);
    BYeni = ormo::ui::button(this, QStringLiteral("BYeni"), QStringLiteral("Yeni Aktarım"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(BYeni);
    dugmeler->addWidget(BCikis);
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    l->addLayout(dugmeler);
    connect(BYeni, &QPushButton::clicked, this, &TFExceldentumu::BYeniClick);
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 420);
    ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(), kExceltumuYerlesim);
    // Comes last because the list needs the columns set above.
    ExcelAktarimlariGetir();
}

TFExceldentumu::~TFExceldentumu() = default;

// The placement is saved and the list emptied however the window is closed, before the base class
// ends the dialog.
void TFExceldentumu::done(int r) {
    ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), kExceltumuYerlesim);
    DBGrid1->gridModel().clear();
    QDialog::done(r);
}

void TFExceldentumu::ExcelAktarimlariGetir() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    // The highest Sirano is the row the list will stand on: with 1, 2 and 5 in the table it is 5.
    // On an empty table MAX gives NULL, not a missing row.
    const QVariant son = c.scalar(QStringLiteral("SELECT MAX(Sirano) FROM Excaktar"));
    // Sirano is both the key of the query and the field in which the value of son is looked up, so
    // it has to stay in the SELECT list.
    DBGrid1->open(std::make_unique<ormo::db::ListQuery>(
                      c,
                      QStringLiteral("SELECT Sirano, Tarih, Saat, Serino, Fatura, Carihar, Acan "
                                     "FROM Excaktar"),
                      QStringLiteral("Sirano"), QStringLiteral("Sirano")),
                  QStringLiteral("Sirano"), son, 0);
}

void TFExceldentumu::BYeniClick() {
    {
        // The inner block destroys the import window, with its workbook, before the list is read
        // again. The result of exec() is not tested: an import broken off by an error may already
        // have written rows, and that window is then left by cancelling.
        TFExceldenal F(this);
        F.exec();
    }
    ExcelAktarimlariGetir();
}
