/*
 * Keeps one search text, shows it as the frame's title and seeks it in the grid's model. A
 * released key is edited into the text by the hooks first and then takes the same path as
 * setText().
 */
#include "platform/ui/incremental_search.h"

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
    if (field_.isEmpty())
        return; // the window seeks its own way
    const int row = grid_.gridModel().findPrefix(field_, text_);
    if (row >= 0)
        grid_.setCurrentRow(row);
}

} // namespace ormo::ui
