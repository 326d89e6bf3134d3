#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ormo::ui {
class ListWindow;
}

// Every list window the window registry builds (child windows; windows over one record, over
// the record holding the most rows; modal dialogs, inside their own loop) and every picker the
// areas share, each shown offscreen in turn over the connected company and handed to `visit`,
// then freed. A question a window asks while it opens is closed unanswered (and written out),
// so that a window that needs a choice first opens over what it chooses without one (a dialog
// that asks for a card first opens nothing). `others` sees every registered
// window that holds no list (a report window), while it is shown. Each is given the seconds
// from its creation to its first rows read and its first painting.
using ListVisit =
    std::function<void(const QString& name, ormo::ui::ListWindow& list, double openSeconds)>;
using WindowVisit = std::function<void(const QString& name, QWidget& window, double openSeconds)>;
// `only`: the names of the windows to visit (empty: all of them).
void walkRegisteredLists(const ListVisit& visit, const WindowVisit& others = {},
                         const QStringList& only = {});

// The user the walk opens windows as: "ALI" of the general database of Dm, holding every
// right of every area, logged in with no limit on the dates it may work on.
void logInWithEveryRight();
