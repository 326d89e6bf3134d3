/*
 * Turns key presses into text appended to a string, for callers that collect typing themselves.
 * The QKeyEvent form first uses the character that the event carries, and falls back to
 * WindowsTusKodu and the key code form when there is no printable one. Both forms consult the
 * user's key map in ProgramAyarlari.Tuslar. Tamam comes back false when the key was not handled as
 * typing.
 */
#include "shell/ui/key_map.h"

#include "platform/db/turkish_text.h"
#include "shell/core/process_values.h"

#include <QKeyEvent>

// Each entry is one character followed by a decimal key code, and entries are separated by ";".
// With "-189;.190", code 190 appends "."; the first match wins. Entries that are too short or have
// no valid number are passed over.
bool TusHaritasiKarakteri(QString& Metin, int Tus) {
    const QStringList girisler = ProgramAyarlari.Tuslar.split(u';', Qt::SkipEmptyParts);
    for (const QString& giris : girisler) {
        if (giris.size() < 2)
            continue;
        bool sayi = false;
        const int kod = giris.mid(1).toInt(&sayi);
        if (sayi && kod == Tus) {
            Metin += giris.at(0);
            return true;
        }
    }
    return false;
}

void TusKarakteriEkle(int Tus, Qt::KeyboardModifiers /*Shift*/, QString& Metin, bool& Tamam) {
    Tamam = true;
    // Shift is held to type a character: released alone it leaves the text as it is.
    if (Tus == 0 || Tus == 9 || Tus == 16)
        return;
    // Backspace removes the last character; on an empty text chop does nothing, and the key still
    // counts as handled.
    if (Tus == 8) {
        Metin.chop(1);
        return;
    }
    // These codes equal the character codes of "0" to "9" and "A" to "Z", so letters arrive here
    // as capitals.
    if ((Tus >= 48 && Tus <= 57) || (Tus >= 65 && Tus <= 90)) {
        Metin += QChar(Tus);
        return;
    }
    // Keypad digits lie 48 above their characters: code 98 gives 98 - 48 = 50, which is "2".
    if (Tus >= 96 && Tus <= 105) {
        Metin += QChar(Tus - 48);
        return;
    }
    if (!TusHaritasiKarakteri(Metin, Tus))
        Tamam = false;
}

void TusKarakteriEkle(const QKeyEvent& Tus, QString& Metin, bool& Tamam) {
    // A key with Ctrl, Alt or the Windows key held is a command (Ctrl+F), not typing; Ctrl
    // with Alt is AltGr on some systems, which types.
    const Qt::KeyboardModifiers m = Tus.modifiers();
    const bool altGr = m.testFlag(Qt::ControlModifier) && m.testFlag(Qt::AltModifier);
    if (!altGr && (m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        Tus.key() != Qt::Key_Alt && Tus.key() != Qt::Key_Meta) {
        Tamam = true;
        return;
    }
    const QString text = Tus.text();
    // Backspace and similar keys may carry a control character as text; isPrint rejects it, so
    // they reach the key code path below.
    const bool karakter = text.size() == 1 && text.at(0).isPrint();
    if (karakter && text.at(0).isLetterOrNumber()) {
        Tamam = true;
        Metin += ormo::db::trUpper(text);
        return;
    }
    if (Tus.key() == Qt::Key_AltGr) { // held for "@", "#", "$"... on the Turkish keyboard
        Tamam = true;
        return;
    }
    const int kod = WindowsTusKodu(Tus);
    if (karakter) {
        // The map translates the keys it names, as they type without Shift; any other
        // character types as itself.
        Tamam = true;
        const bool shift = Tus.modifiers().testFlag(Qt::ShiftModifier);
        // TusHaritasiKarakteri appends the mapped character itself, so the typed text is added
        // only when it found nothing. With Shift held, the map is not asked at all.
        if (shift || !TusHaritasiKarakteri(Metin, kod))
            Metin += text;
        return;
    }
    TusKarakteriEkle(kod, Tus.modifiers(), Metin, Tamam);
}

// Translates Qt keys to Windows virtual key codes, the numbering that the key map and the other
// TusKarakteriEkle use.
int WindowsTusKodu(const QKeyEvent& Tus) {
    const int key = Tus.key();
    // The keypad is checked first because Qt gives its digits the same key values as the top row:
    // keypad 5 must become 101, not 53. Keypad keys not listed here, such as Enter, fall through
    // to the general cases.
    if (Tus.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    // Function keys are consecutive in both numberings, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, Backtab; Windows has the one code 9 for both.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
        return 91;
    case Qt::Key_Super_R:
        return 92;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    case Qt::Key_QuoteDbl: // beside "1"
        return 192;
    default:
        // TusKarakteriEkle takes 0 as a key that adds nothing and still sets Tamam to true, so an
        // unlisted key without printable text is quietly accepted.
        return 0;
    }
}
