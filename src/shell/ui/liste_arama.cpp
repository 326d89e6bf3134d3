/*
 * Moves a list window to the row that matches typed text, tells command keys from search keys, and
 * gathers one field over the whole list. The kind of the searched column decides how the text is
 * read and compared, and the grid's current row changes only on a hit.
 */
#include "shell/ui/liste_arama.h"

#include "platform/db/list_query.h"
#include "platform/db/serial_date.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/list_window.h"
#include "shell/util/numbers_text_dates.h"

#include <QKeyEvent>

using ormo::ui::ColumnKind;

bool ListeAnahtarAra(ormo::ui::ListWindow& Liste, const QString& Alan, const QString& Metin) {
    const ormo::ui::GridModel& m = Liste.rows();
    const int sutun = m.columnOf(Alan);
    // A field that is not among the grid's columns is searched as text.
    const ColumnKind tur = sutun >= 0 ? m.column(sutun).kind : ColumnKind::Text;
    int satir = -1;
    if (tur == ColumnKind::Date) {
        const QDate gun = QDate::fromString(TarihTamamla(Metin), QStringLiteral("dd.MM.yyyy"));
        if (!gun.isValid())
            return false;
        const double seri = ormo::db::toSerial(gun);
        // Serials count days, so one whole day is spanned and a movement with a time part is found
        // too.
        satir = m.findInRange(Alan, seri, seri + 1);
    } else if (tur == ColumnKind::Float || tur == ColumnKind::Currency) {
        double sayi = 0;
        if (!ormo::numeric::parseNumber(Metin, sayi))
            return false;
        // The amounts that round to the typed one at two decimals.
        const double tutar = Yuvarla(2, sayi);
        // Typing 12,5 seeks from 12.495 to 12.505.
        satir = m.findInRange(Alan, tutar - 0.005, tutar + 0.005);
    } else {
        satir = m.findPrefix(Alan, Metin);
    }
    if (satir >= 0)
        Liste.grid()->setCurrentRow(satir);
    return satir >= 0;
}

bool ListeKomutTusu(const QKeyEvent& Tus) {
    switch (Tus.key()) {
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_Escape:
        return true;
    default:
        return (Tus.modifiers() & Qt::ControlModifier) != 0;
    }
}

QVariantList ListeDegerleri(const ormo::ui::ListWindow& Liste, const QString& Alan) {
    const ormo::ui::GridModel& m = Liste.rows();
    if (const ormo::db::ListQuery* kaynak = m.source())
        return kaynak->values(Alan);
    // Without a query behind the list, the rows are walked in grid order.
    QVariantList degerler;
    for (int r = 0; r < m.rowCount(); ++r)
        degerler << m.value(r, Alan);
    return degerler;
}
