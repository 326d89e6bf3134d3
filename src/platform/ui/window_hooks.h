#pragma once

#include <QString>

class QKeyEvent;
class QMenu;
class QWidget;

namespace ormo::db {
class Connection;
}

namespace ormo::ui {

class GridLook;
class ListWindow;

// What the window bases need of the program around them: its database, its message windows,
// rights, look and key map. The program hands one implementation to every window it builds.
class WindowHooks {
public:
    virtual ~WindowHooks() = default;

    virtual ormo::db::Connection& database() = 0; // where lists read and dialogs write
    virtual void warn(const QString& text, int helpCode) = 0;
    virtual void showError(const QString& text) = 0; // an engine error of a save or read
    virtual bool leaveUnsaved(int helpCode) = 0;     // true: leave without saving
    virtual bool confirmDelete() = 0;                // true: delete
    virtual bool rightGranted(const QString& field, int position) = 0; // tells the user when not
    virtual bool holdsRight(const QString& field, int position) = 0;   // tells nothing
    virtual const GridLook* gridLook() = 0;
    // A list's incremental search: edits `text` by the key; hasCharacter false clears it.
    virtual void searchKey(const QKeyEvent& key, QString& text, bool& hasCharacter) = 0;
    virtual QString placementFile() = 0; // ini file of window placements

    virtual void fieldEntered(QWidget* /*field*/) {}
    virtual void fieldLeft(QWidget* /*field*/) {}
    virtual void styleMenu(QMenu& /*menu*/) {}
    // Once per list window, at its first showing, before its rows are read.
    virtual void listOpened(ListWindow& /*window*/) {}
};

} // namespace ormo::ui
