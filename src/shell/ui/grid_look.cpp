/*
 * Applies the user's fonts and colours to grids, menus and entry fields, reading the settings anew
 * at each call. A grid gets its look as a GridLook object, whose setupGrid sets fonts, styleCell
 * chooses colours and paintCell draws over the cell with the resulting style. The shared look
 * passes these steps to the free functions below, and BicimliGridGorunumu builds on that look,
 * changing only how columns with a pattern are painted. Number drawing ends in SagaYasliYaz, which
 * declines when the text does not fit, so the earlier drawing stays visible.
 */
#include "shell/ui/grid_look.h"

#include "platform/numeric/number_text.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

using ormo::ui::colourFromWindows;
using ormo::ui::ColumnKind;

namespace {

// Starts from the widget's own font, so an empty family setting or a size of 0 or less keeps what
// the widget already had.
QFont gridFont(const QFont& base, int size) {
    QFont f = base;
    if (!KullaniciAyarlari.Gridfont.isEmpty())
        f.setFamily(KullaniciAyarlari.Gridfont);
    if (size > 0)
        f.setPointSize(size);
    return f;
}

// Connects the GridLook interface to the free functions. The result of GridHucreCiz is dropped,
// because false just means that the default drawing stands.
class OrtakGorunum : public ormo::ui::GridLook {
public:
    void setupGrid(ormo::ui::GridView& grid) const override { GridFontAyarla(grid); }
    void styleCell(const ormo::ui::GridView& grid, const QModelIndex& cell, bool selected,
                   ormo::ui::CellStyle& style) const override {
        GridSatirRenkle(grid, cell, style.font, style.text, style.background, selected);
    }
    void paintCell(QPainter& painter, const QRect& rect, const ormo::ui::GridView& grid,
                   const QModelIndex& index, const ormo::ui::CellStyle& style) const override {
        GridHucreCiz(painter, grid, rect, index, style);
    }
};

// The edit fields of the original that take the entry colour; a line edit inside a spin or
// combo box is coloured through its owner.
bool renkliAlan(const QWidget* w) {
    if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w))
        return true;
    if (!qobject_cast<const QLineEdit*>(w))
        return false;
    // Spin boxes and editable combo boxes hold an inner QLineEdit as a child. Refusing it here
    // leaves the colouring to the outer control.
    const QWidget* owner = w->parentWidget();
    return !(qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner));
}

// Plain text fields are also shown bold while focused; masked, date and number fields are not.
bool kalinAlan(const QWidget* w) {
    const auto* line = qobject_cast<const QLineEdit*>(w);
    return line && line->inputMask().isEmpty() && !qobject_cast<const ormo::ui::NumberEdit*>(w) &&
           !qobject_cast<const ormo::ui::DateEdit*>(w);
}

void alanRengi(QWidget* w, const QColor& zemin, bool kalin) {
    if (!renkliAlan(w))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, zemin);
    // Base alone is not enough for a combo box, since one that is not editable is usually drawn
    // with the Button colour.
    if (qobject_cast<QComboBox*>(w))
        p.setColor(QPalette::Button, zemin);
    w->setPalette(p);
    // The bold flag is written in both directions: entry passes true and exit passes false, which
    // takes the bold off again.
    if (kalinAlan(w)) {
        QFont f = w->font();
        f.setBold(kalin);
        w->setFont(f);
    }
}

} // namespace

// An empty result means "keep the default drawing". For example, a Float column with decimals 6
// gets six places, and one with a negative value gets two.
QString GridHucreMetni(const ormo::ui::GridColumn& Sutun, const QVariant& Deger) {
    switch (Sutun.kind) {
    case ColumnKind::Float:
        // A column that states its decimals (a rate's 6, a price's setting) keeps them.
        return ormo::numeric::groupedNumber(Deger.toDouble(),
                                            Sutun.decimals >= 0 ? Sutun.decimals : 2);
    case ColumnKind::Integer:
        return ormo::numeric::groupedNumber(static_cast<double>(Deger.toLongLong()), 0);
    case ColumnKind::Date:
        // A zero date gives ten spaces rather than an empty string, so GridHucreCiz does not stop
        // early and paints over the default text. A real date returns empty and keeps its default
        // drawing.
        return Deger.toDouble() == 0 ? QString(10, u' ') : QString();
    default:
        return {};
    }
}

bool GridHucreCiz(QPainter& Tuval, const ormo::ui::GridView& Grid, const QRect& Hucre,
                  const QModelIndex& Sutun, const ormo::ui::CellStyle& Stil) {
    const ormo::ui::GridModel& rows = Grid.gridModel();
    if (rows.isEmpty() || !Sutun.isValid())
        return false;
    const ormo::ui::GridColumn& column = rows.column(Sutun.column());
    const QString text = GridHucreMetni(column, rows.value(Sutun.row(), column.field));
    if (text.isEmpty())
        return false;
    return SagaYasliYaz(Tuval, Hucre, Stil, text, Stil.background);
}

// Places the text two pixels in from the right and bottom edges. With a cell at left 100, 80 wide,
// and a text 50 wide, left is 100 + 80 - 50 - 2 = 128, so the text ends at 178.
bool SagaYasliYaz(QPainter& Tuval, const QRect& Hucre, const ormo::ui::CellStyle& Stil,
                  const QString& Metin, const QColor& Zemin) {
    const QFontMetrics metrics(Stil.font);
    const int width = metrics.horizontalAdvance(Metin);
    if (width >= Hucre.width())
        return false;
    // The cell was already drawn once; without this fill the old text would show through the new
    // one.
    Tuval.fillRect(Hucre, Zemin);
    Tuval.setFont(Stil.font);
    Tuval.setPen(Stil.text);
    const int left = Hucre.left() + Hucre.width() - width - 2;
    const int top = Hucre.top() + Hucre.height() - metrics.height() - 2;
    // drawText with a point expects the baseline, not the top of the text, hence the added ascent.
    Tuval.drawText(QPoint(left, top + metrics.ascent()), Metin);
    return true;
}

void GridSatirRenkle(const ormo::ui::GridView& Grid, const QModelIndex& Alan, QFont& /*Yazi*/,
                     QColor& YaziRengi, QColor& Zemin, bool Secili) {
    // Only the selected cell has its text colour set; for other cells YaziRengi keeps the value it
    // came with.
    if (Secili) {
        YaziRengi = colourFromWindows(KullaniciAyarlari.Gridhcol);
        Zemin = colourFromWindows(KullaniciAyarlari.GridhBackcol);
        return;
    }
    // The record number counts from 1; a row being added has none (-1) and counts as even.
    const int kayitNo = Grid.gridModel().isNewRow(Alan.row()) ? -1 : Alan.row() + 1;
    // Model row 0 is record 1, so it is odd and takes Gridcol1; row 1 is record 2 and takes
    // Gridcol2.
    const bool tek = kayitNo > 0 && kayitNo % 2 == 1;
    Zemin = colourFromWindows(tek ? KullaniciAyarlari.Gridcol1 : KullaniciAyarlari.Gridcol2);
}

// Renk 0 stands for "no group colour" and gives white, so a group cannot be shown in black through
// that value. Unselected rows keep their font and text colour.
void GrupSatirRengi(quint32 Renk, bool Secili, bool BeyazYazi, ormo::ui::CellStyle& Stil) {
    if (!Secili) {
        Stil.background = Renk == 0 ? QColor(Qt::white) : colourFromWindows(Renk);
        return;
    }
    Stil.font.setBold(true);
    Stil.text = BeyazYazi ? QColor(Qt::white) : colourFromWindows(KullaniciAyarlari.Gridhcol);
    // With BeyazYazi false and GridhBackcol 0 the background stays as the caller passed it, so a
    // caller who wants the group colour there must set it beforehand.
    if (BeyazYazi || KullaniciAyarlari.GridhBackcol != 0)
        Stil.background = colourFromWindows(KullaniciAyarlari.GridhBackcol);
}

void GridFontAyarla(QTableView& Grid) {
    // The header is a widget with a font of its own, so it is set separately, each starting from
    // its own current font.
    Grid.setFont(gridFont(Grid.font(), KullaniciAyarlari.Gridfontsize));
    Grid.horizontalHeader()->setFont(
        gridFont(Grid.horizontalHeader()->font(), KullaniciAyarlari.Gridfontsize));
}

void FormFontAyarla(QWidget& Form) {
    Form.setFont(gridFont(Form.font(), 10));
}

void PopMenuAyarla(QMenu& Menu) {
    Menu.setFont(gridFont(Menu.font(), KullaniciAyarlari.Gridfontsize));
    Menu.setContentsMargins(10, 0, 0, 0);
}

void AnaMenuAyarla(QMenuBar& Menu) {
    Menu.setFont(gridFont(Menu.font(), KullaniciAyarlari.Gridfontsize));
    // findChildren searches recursively and so reaches nested submenus, but only those that exist
    // now; a menu added later needs its own PopMenuAyarla call.
    for (QMenu* m : Menu.findChildren<QMenu*>())
        PopMenuAyarla(*m);
}

void AlanGirisRengi(QWidget* Kontrol) {
    if (Kontrol)
        alanRengi(Kontrol, colourFromWindows(EkranRenkleri.Aktedrenk), true);
}

void AlanCikisRengi(QWidget* Kontrol) {
    if (Kontrol)
        alanRengi(Kontrol, Qt::white, false);
}

const ormo::ui::GridLook& OrtakGridGorunumu() {
    // One object without state serves all callers, and being static it outlives the grids that
    // keep a reference to it.
    static const OrtakGorunum gorunum;
    return gorunum;
}

// Bicim must hold a callable: paintCell calls it without a check, and an empty std::function would
// throw during painting.
BicimliGridGorunumu::BicimliGridGorunumu(Bicimler Bicim) : bicim_(std::move(Bicim)) {}

void BicimliGridGorunumu::setupGrid(ormo::ui::GridView& grid) const {
    OrtakGridGorunumu().setupGrid(grid);
}

void BicimliGridGorunumu::styleCell(const ormo::ui::GridView& grid, const QModelIndex& cell,
                                    bool selected, ormo::ui::CellStyle& style) const {
    OrtakGridGorunumu().styleCell(grid, cell, selected, style);
}

void BicimliGridGorunumu::paintCell(QPainter& painter, const QRect& rect,
                                    const ormo::ui::GridView& grid, const QModelIndex& index,
                                    const ormo::ui::CellStyle& style) const {
    const ormo::ui::GridModel& rows = grid.gridModel();
    if (rows.isEmpty() || !index.isValid())
        return;
    const ormo::ui::GridColumn& column = rows.column(index.column());
    const QString bicim = bicim_(column.field);
    // No pattern for this field: the cell takes the same path as in the shared look.
    if (bicim.isEmpty()) {
        GridHucreCiz(painter, grid, rect, index, style);
        return;
    }
    const QVariant deger = rows.value(index.row(), column.field);
    if (deger.isNull() || !deger.isValid())
        return;
    SagaYasliYaz(painter, rect, style, ormo::report::formatNumber(deger.toDouble(), bicim),
                 style.background);
}
