/*
 * Names the table and key column under which each kind of record carries its ledger mark, and sets
 * or clears the mark of a bordereau together with its history rows. Both bordereau functions issue
 * several statements on the caller's connection and start no transaction, so the caller's must
 * enclose them.
 */
#include "cheques/cek_muhasebe.h"

#include "platform/db/connection.h"
#include "platform/db/posted_mark.h"

// The mark is a function-local static, so the returned reference stays valid between calls.
const ormo::db::PostedMark& CekMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Cek"), QStringLiteral("Csirano")};
    return m;
}

const ormo::db::PostedMark& CekdurumMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Cekdurum"), QStringLiteral("Sirano")};
    return m;
}

namespace {

const ormo::db::PostedMark& bordroIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Borbas"), QStringLiteral("Sirano")};
    return m;
}

} // namespace

bool BordroMuhasebeIsaretiKoy(ormo::db::Connection& c, int Sirano, int Muhfisno) {
    const QVariantMap anahtar{{QStringLiteral("B"), Sirano}};
    const int tur =
        c.scalar(QStringLiteral("SELECT Btur FROM Borbas WHERE Sirano = :B"), anahtar).toInt();
    // The bordereau goes first: when it can't be marked, no history row has been touched.
    if (!ormo::db::markPosted(c, bordroIsareti(), Sirano, Muhfisno))
        return false;
    QString dar;
    // Kind 3 with Bansirano 7, for example, takes only rows with Yenidurum 3 and Takbanka 7; the
    // bordereau's other rows stay unmarked.
    switch (tur) {
    case 2:
        dar = QStringLiteral(" AND Cekdurum.Yenidurum = 0 AND Cekdurum.Crsirano = Borbas.Crsirano");
        break;
    case 3:
        dar =
            QStringLiteral(" AND Cekdurum.Yenidurum = 3 AND Cekdurum.Takbanka = Borbas.Bansirano");
        break;
    case 4:
        dar = QStringLiteral(" AND Cekdurum.Yenidurum = 5 AND Cekdurum.Crsirano = Borbas.Crsirano");
        break;
    default:
        break;
    }
    // The status rows the bordereau wrote, by the one posted mark.
    static const ormo::db::PostedMark satirlari{QStringLiteral("Cekdurum"),
                                                QStringLiteral("Bordrono")};
    // The kind's condition compares with columns of Borbas, so it has to stand inside the EXISTS
    // subquery.
    ormo::db::markPostedAll(c, satirlari, QStringLiteral(":B"), anahtar, Muhfisno,
                            QStringLiteral("EXISTS (SELECT 1 FROM Borbas WHERE Borbas.Sirano = "
                                           "Cekdurum.Bordrono") +
                                dar + QStringLiteral(")"));
    return true;
}

void BordroMuhasebeIsaretiKaldir(ormo::db::Connection& c, int Sirano, int Muhfisno, bool Toplu) {
    ormo::db::clearPosted(c, bordroIsareti(), Sirano, Toplu ? Muhfisno : 0);
    // Clearing a row leaves Muhfisno at 0, so going on with 0 would match rows that are on no
    // voucher.
    if (Muhfisno == 0)
        return;
    QVariantMap p{{QStringLiteral("V"), Muhfisno}};
    // B is bound only when the statement below names it.
    if (!Toplu)
        p.insert(QStringLiteral("B"), Sirano);
    // With voucher 12 and bordereau 5, this clears the rows of 5 on voucher 12; with Toplu, every
    // cheque history row on 12, whichever bordereau it carries.
    c.exec(QStringLiteral("UPDATE Cekdurum SET Muhasebe = '', Muhfisno = 0 WHERE Muhfisno = :V") +
               (Toplu ? QString() : QStringLiteral(" AND Bordrono = :B")),
           p);
}

const ormo::db::PostedMark& SenetMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Senet"), QStringLiteral("Ssirano")};
    return m;
}

const ormo::db::PostedMark& SendurumMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Sendurum"), QStringLiteral("Sirano")};
    return m;
}
