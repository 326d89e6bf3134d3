#pragma once

#include "platform/ui/grid_view.h"

#include <functional>

class QMenu;
class QMenuBar;
class QPainter;
class QWidget;

// The shared look of grids, menus and entry fields, in the user's settings (KullaniciAyarlari,
// EkranRenkleri). Every grid of the program paints through these.

// After the default drawing of a cell: number cells again, right-aligned with thousands
// separators, and empty dates blank, when the text fits the cell. True when it drew.
bool GridHucreCiz(QPainter& Tuval, const ormo::ui::GridView& Grid, const QRect& Hucre,
                  const QModelIndex& Sutun, const ormo::ui::CellStyle& Stil);
// A text written against the right edge of a cell on Zemin, as GridHucreCiz writes numbers.
// False, with nothing drawn, when the text is wider than the cell.
bool SagaYasliYaz(QPainter& Tuval, const QRect& Hucre, const ormo::ui::CellStyle& Stil,
                  const QString& Metin, const QColor& Zemin);
// The text GridHucreCiz draws for a value of that column; empty when it keeps the default.
QString GridHucreMetni(const ormo::ui::GridColumn& Sutun, const QVariant& Deger);

// Colours of a cell before it is drawn: the selected cell in the user's selection colours,
// other rows alternately in the odd and even row colours by record number.
void GridSatirRenkle(const ormo::ui::GridView& Grid, const QModelIndex& Alan, QFont& Yazi,
                     QColor& YaziRengi, QColor& Zemin, bool Secili);
// A row of a list coloured by group: in the group's colour Renk (white for none); the selected
// row bold with white text on the user's selection background, or with BeyazYazi false in the
// user's selection text colour (on that background only when the user set one).
void GrupSatirRengi(quint32 Renk, bool Secili, bool BeyazYazi, ormo::ui::CellStyle& Stil);

void GridFontAyarla(QTableView& Grid); // cells and titles in the user's grid font
void FormFontAyarla(QWidget& Form);    // the grid font at size 10
void PopMenuAyarla(QMenu& Menu);
void AnaMenuAyarla(QMenuBar& Menu);

// Entry and exit colours of edit fields: the focused one gets the active-field colour (and a
// bold font when it is a plain text field), a left one white again. Other controls stay as
// they are.
void AlanGirisRengi(QWidget* Kontrol);
void AlanCikisRengi(QWidget* Kontrol);

// The look every grid of the program is given.
const ormo::ui::GridLook& OrtakGridGorunumu();

// The shared look for a grid whose number columns carry display formats of their own: Bicim
// gives a field's FormatFloat pattern (",0.00#####": grouped, two to seven decimals), empty for
// none. A cell of such a column is written in its pattern against the right edge, as
// GridHucreCiz writes numbers, when it fits; every other cell is drawn by the shared look.
class BicimliGridGorunumu : public ormo::ui::GridLook {
public:
    using Bicimler = std::function<QString(const QString& Alan)>;
    explicit BicimliGridGorunumu(Bicimler Bicim);

    void setupGrid(ormo::ui::GridView& grid) const override;
    void styleCell(const ormo::ui::GridView& grid, const QModelIndex& cell, bool selected,
                   ormo::ui::CellStyle& style) const override;
    void paintCell(QPainter& painter, const QRect& rect, const ormo::ui::GridView& grid,
                   const QModelIndex& index, const ormo::ui::CellStyle& style) const override;

private:
    Bicimler bicim_;
};
