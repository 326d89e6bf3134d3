/*
 * Gives the unnumbered delivery notes of one day consecutive numbers from a counter row. The run
 * locks the counter, lists the notes in order, takes a free number for each through the number
 * guard and writes the counter back once at the end, all in one transaction. A separate preview
 * reads the same counter without locking it.
 */
#include "orders/irsaliye_numaralama.h"

#include "orders/irsaliye_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/numbers_text_dates.h"

#include <vector>

namespace {

const QString kSeri = QStringLiteral("S");

struct Sayac {
    // Tells a missing counter row from one that stands at 0.
    bool Var = false;
    int Sira = 0;
    int Hane = 0;
};

// With Kilitle the row is read with the dialect's locking clause, so the counter stays reserved
// until the transaction ends.
Sayac sayacOku(ormo::db::Connection& c, bool Kilitle) {
    ormo::db::Query q(c, QStringLiteral("SELECT Irssirano, Hanesayisi FROM Fatbelno WHERE "
                                        "Kodbas = :Kodbas") +
                             (Kilitle ? c.dialect().forUpdate() : QString()));
    q.bind(QStringLiteral("Kodbas"), kSeri);
    q.open();
    Sayac s;
    if (!q.eof())
        s = {true, q.asInt(QStringLiteral("Irssirano")), q.asInt(QStringLiteral("Hanesayisi"))};
    q.close();
    return s;
}

// Hane counts the digits without the prefix: Sira 42 with Hane 6 gives S000042.
QString numara(int Sira, int Hane) {
    return kSeri + Doldur(QString::number(Sira), Hane, 1, QStringLiteral("0"));
}

int numarala(ormo::db::Connection& c, const QVariant& Tarih) {
    Sayac s = sayacOku(c, true);
    if (!s.Var)
        return -1;
    // The notes are collected first, because numbering them changes the very column the query
    // filters on.
    std::vector<int> notlar;
    {
        ormo::db::Query q(
            c, QStringLiteral("SELECT Irsaliye.Sirano FROM Irsaliye INNER JOIN Carikart ON "
                              "Irsaliye.Crsirano = Carikart.Crsirano WHERE Irsaliye.Itarih = "
                              ":Tarih AND (Irsaliye.Ibelgeno IS NULL OR Irsaliye.Ibelgeno = '') "
                              "ORDER BY Carikart.Carigrup, ") +
                   c.dialect().collateTurkish(QStringLiteral("Carikart.Unvan")) +
                   QStringLiteral(", Irsaliye.Sirano"));
        q.bind(QStringLiteral("Tarih"), Tarih);
        for (q.open(); !q.eof(); q.next())
            notlar.push_back(q.asInt(QStringLiteral("Sirano")));
    }
    ormo::db::Query yaz(c, QStringLiteral("UPDATE Irsaliye SET Ibelgeno = :Belgeno WHERE "
                                          "Sirano = :Sirano"));
    for (const int sirano : notlar) {
        // A number another note has already is passed over, the counter with it.
        QString no = numara(s.Sira, s.Hane);
        while (!ormo::db::takeNumber(c, IrsaliyeNumaraSutunu(), no, sirano))
            no = numara(++s.Sira, s.Hane);
        // The counter always names the next number to try. Starting at 7 with 8 already taken, two
        // notes get 7 and 9, and 10 is stored.
        ++s.Sira;
        yaz.bind(QStringLiteral("Belgeno"), no);
        yaz.bind(QStringLiteral("Sirano"), sirano);
        yaz.execSql();
    }
    c.exec(QStringLiteral("UPDATE Fatbelno SET Irssirano = :Sira WHERE Kodbas = :Kodbas"),
           {{QStringLiteral("Sira"), s.Sira}, {QStringLiteral("Kodbas"), kSeri}});
    return static_cast<int>(notlar.size());
}

} // namespace

// Only a preview: the number is not reserved, and the run starts later if another note already has
// it.
QString IrsaliyeGrupBaslangicNo(ormo::db::Connection& Baglanti) {
    const Sayac s = sayacOku(Baglanti, false);
    return s.Var ? numara(s.Sira, s.Hane) : QString();
}

int IrsaliyeleriGrubaGoreNumarala(ormo::db::Connection& Baglanti, const QVariant& Tarih) {
    return ormo::db::inSave(Baglanti, [&] { return numarala(Baglanti, Tarih); });
}
