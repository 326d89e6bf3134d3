#pragma once

namespace ormo::ui {
class PivotView;
}

// The look every pivot grid of the program is given: flat cells and titles on white, collapse
// glyphs on the row members and column titles, zeros left blank, columns the user can widen.
void PivotGridAyarla(ormo::ui::PivotView& PivotGrid);
