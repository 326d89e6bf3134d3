#pragma once

#include "platform/ui/entry_dialog.h"

#include <QHash>
#include <functional>

class QLineEdit;
class QToolButton;

// What the request, expert and appraisal dialogs share: they save their own file, Down and Up
// move between the fields (not inside a lookup list or the notes), and F10 on a picker field
// opens its picker.
class DegerDiyalog : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit DegerDiyalog(QWidget* parent = nullptr);

protected:
    // The "..." button of a picker field; F10 on the field presses it.
    QToolButton* secimDugmesi(QLineEdit* alan, const QString& ad, std::function<void()> ac);
    // A code typed into Kod and left (Enter moves on) chooses the account with that code, as the
    // picker would: *Sira, Kod and Unvan take it; an unknown code chooses none and empties
    // Unvan.
    void cariKoduIzle(QLineEdit* Kod, QLineEdit* Unvan, int* Sira);
    // A read-only field shown grey that the focus passes by (filled by the program).
    static void saltOkunur(QLineEdit* alan);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, QToolButton*> secimler_;
};
