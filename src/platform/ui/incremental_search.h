#pragma once

#include <QString>

class QGroupBox;
class QKeyEvent;

namespace ormo::ui {

class GridView;
class WindowHooks;

// The incremental search of one grid: the typed text, as the program's search key edits it,
// shows as the caption of the grid's frame and puts the cursor on the first row whose field
// begins with it (Turkish capitals); a key without a character clears it.
class IncrementalSearch {
public:
    IncrementalSearch(WindowHooks& hooks, GridView& grid, QGroupBox& frame)
        : hooks_(hooks), grid_(grid), frame_(frame) {}

    void setField(const QString& field) { field_ = field; }
    const QString& field() const { return field_; }
    const QString& text() const { return text_; }
    // Shows the text and, unless it is empty, goes to it.
    void setText(const QString& text);
    // Edits the text by a released key; false when the key cleared it.
    bool typeKey(const QKeyEvent& key);

private:
    void locate();

    WindowHooks& hooks_;
    GridView& grid_;
    QGroupBox& frame_;
    QString field_;
    QString text_;
};

} // namespace ormo::ui
