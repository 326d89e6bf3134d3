/*
 * Reads and writes the row-colour switches in Params and the user's selected-cell colours in the
 * general database. Each switch is mapped to its column by alan, so the SQL text takes only fixed
 * names.
 */
#include "shell/settings/renk_ayarlari.h"

#include "platform/db/connection.h"
#include "platform/db/save_retry.h"
#include "shell/core/process_values.h"

namespace {

QString alan(RenkAnahtari a) {
    switch (a) {
    case RenkAnahtari::Senet:
        return QStringLiteral("Senrenk");
    case RenkAnahtari::Fatura:
        return QStringLiteral("Fatrenk");
    default:
        return QStringLiteral("Cekrenk");
    }
}

} // namespace

// Only a stored 1 counts as on; a null, as in a new company's row, reads as off.
bool RenkAnahtariAcik(ormo::db::Connection& c, RenkAnahtari a) {
    return c.scalar(QStringLiteral("SELECT ") + alan(a) + QStringLiteral(" FROM Params")).toInt() ==
           1;
}

void RenkAnahtariYaz(ormo::db::Connection& c, RenkAnahtari a, bool Acik) {
    ormo::db::runSave(c, [&] {
        c.exec(QStringLiteral("UPDATE Params SET ") + alan(a) + QStringLiteral(" = :A"),
               {{QStringLiteral("A"), Acik ? 1 : 0}});
    });
}

void AktifSatirRenkleriYaz(ormo::db::Connection& g, quint32 Yazi, quint32 Zemin) {
    ormo::db::runSave(g, [&] {
        g.exec(QStringLiteral("UPDATE User SET Gridhcol = :Yazi, GridhBackcol = :Zemin WHERE "
                              "Userkod = :Userkod"),
               {{QStringLiteral("Yazi"), static_cast<qint64>(Yazi)},
                {QStringLiteral("Zemin"), static_cast<qint64>(Zemin)},
                {QStringLiteral("Userkod"), Kullanici}});
    });
    // Set after the save, so a save that raises leaves the open grids with the old colours.
    KullaniciAyarlari.Gridhcol = Yazi;
    KullaniciAyarlari.GridhBackcol = Zemin;
}
