/*
 * Reads a whole number strictly: empty, non-numeric or out-of-range text throws, quoting the text
 * as given.
 */
#include "shell/util/conversion_error.h"

namespace ormo {

qint64 integerFromText(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(u'\'' + text + QStringLiteral("' geçerli bir tamsayı değil"));
    return value;
}

} // namespace ormo
