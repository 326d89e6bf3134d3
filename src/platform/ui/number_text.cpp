#include "platform/ui/number_text.h"

#include <QLocale>

namespace ormo::ui {

QString groupedNumber(double value, int decimals) {
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(value, 'f', decimals);
}

QString plainNumber(double value) {
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', u',');
    return text;
}

bool parseNumber(const QString& text, double& value) {
    QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        value = v;
    return ok;
}

} // namespace ormo::ui
