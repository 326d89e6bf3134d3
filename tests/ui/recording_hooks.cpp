/*
 * Applies keys to a search text in place and logs, in call order, the object names of fields
 * entered and left, passing over null and unnamed ones.
 */
#include "recording_hooks.h"

#include "platform/db/turkish_text.h"

#include <QKeyEvent>
#include <QWidget>

void RecordingHooks::searchKey(const QKeyEvent& key, QString& text, bool& hasCharacter) {
    hasCharacter = true;
    // Backspace on an empty text changes nothing, yet hasCharacter stays true.
    if (key.key() == Qt::Key_Backspace)
        text.chop(1);
    else if (key.text().size() == 1 && key.text().at(0).isLetter())
        text += ormo::db::trUpper(key.text());
    else
        hasCharacter = false;
}

void RecordingHooks::fieldEntered(QWidget* field) {
    if (field && !field->objectName().isEmpty())
        fieldsEntered << field->objectName();
}

void RecordingHooks::fieldLeft(QWidget* field) {
    if (field && !field->objectName().isEmpty())
        fieldsLeft << field->objectName();
}
