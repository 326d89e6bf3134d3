#pragma once

#include "ledger/windows/tfmuhfisgirisi.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"

#include <QCoreApplication>
#include <QStringList>

// Typing into the manual voucher entry's line grid as a user does.

// Types Text into the cell of Field on Row and posts it with Enter.
inline void fisHucresi(TFMuhfisgirisi* F, int Row, const char* Field, const QString& Text) {
    ormo::ui::GridView* g = F->DbMuhfis;
    g->setFocus();
    g->setCurrentIndex(
        g->gridModel().index(Row, g->gridModel().columnOf(QString::fromLatin1(Field))));
    typeText(Text);
    pressKey(Qt::Key_Return);
    QCoreApplication::processEvents(); // the change is handled once the editor has closed
}

// The grid's lines that carry an account code: "code debit credit".
inline QStringList fisSatirlari(TFMuhfisgirisi* F) {
    QStringList r;
    const ormo::ui::GridModel& m = F->DbMuhfis->gridModel();
    for (int i = 0; i < m.rowCount(); ++i)
        if (!m.value(i, QStringLiteral("Hesapkod")).toString().isEmpty())
            r << m.value(i, QStringLiteral("Hesapkod")).toString() + u' ' +
                     m.value(i, QStringLiteral("Borc")).toString() + u' ' +
                     m.value(i, QStringLiteral("Alacak")).toString();
    return r;
}
