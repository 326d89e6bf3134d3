#include "platform/ui/incremental_search.h"

#include "platform/db/turkish_text.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"

#include <QGroupBox>

namespace ormo::ui {

void IncrementalSearch::setText(const QString& text) {
    text_ = text;
    frame_.setTitle(text);
    if (!text.isEmpty())
        locate();
}

bool IncrementalSearch::typeKey(const QKeyEvent& key) {
    QString text = text_;
    bool hasCharacter = true;
    hooks_.searchKey(key, text, hasCharacter);
    setText(hasCharacter ? text : QString());
    return hasCharacter;
}

void IncrementalSearch::locate() {
    const QString wanted = ormo::db::trUpper(text_);
    const GridModel& rows = grid_.gridModel();
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (ormo::db::trUpper(rows.value(r, field_).toString()).startsWith(wanted)) {
            grid_.setCurrentRow(r);
            return;
        }
    }
}

} // namespace ormo::ui
