/*
 * Reads, checks and saves the unit sets in Stokbirim and works out a unit's factor from its
 * direction and quantity. Rows become a BirimSeti through oku and go back as column values through
 * degerler, so a new column has to be added to both. BirimSetiKontrol runs the full checks and
 * writes nothing; BirimSetiKaydet repeats only the main-unit check, so the full checks have to run
 * before it. TanimliBirimleriAktar fills the table from the stock cards without going through
 * these checks.
 */
#include "shell/definitions/birim_setleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kTablo = QStringLiteral("Stokbirim");

// anaAlan names the main unit's column: Birim1 in Stokbirim, Birim in Stokkart; the other columns
// are named alike in both. Sirano stays 0 here, since the Stokkart query does not select it;
// readers of Stokbirim set it afterwards.
BirimSeti oku(const Query& q, const QString& anaAlan) {
    BirimSeti s;
    s.Birim1 = q.asText(anaAlan, 10);
    s.Birim2 = q.asText(QStringLiteral("Birim2"), 10);
    s.Birim2ces = q.asText(QStringLiteral("Birim2ces"), 1);
    s.Birim2mik = q.asDouble(QStringLiteral("Birim2mik"));
    s.Birim2kar = q.asDouble(QStringLiteral("Birim2kar"));
    s.Birim3 = q.asText(QStringLiteral("Birim3"), 10);
    s.Birim3ces = q.asText(QStringLiteral("Birim3ces"), 1);
    s.Birim3mik = q.asDouble(QStringLiteral("Birim3mik"));
    s.Birim3kar = q.asDouble(QStringLiteral("Birim3kar"));
    return s;
}

// Leaves Sirano out: an insert gets it from the table's counter, an update uses it to find the
// row.
ormo::db::RowValues degerler(const BirimSeti& s) {
    return {{QStringLiteral("Birim1"), s.Birim1},       {QStringLiteral("Birim2"), s.Birim2},
            {QStringLiteral("Birim3"), s.Birim3},       {QStringLiteral("Birim2ces"), s.Birim2ces},
            {QStringLiteral("Birim3ces"), s.Birim3ces}, {QStringLiteral("Birim2mik"), s.Birim2mik},
            {QStringLiteral("Birim3mik"), s.Birim3mik}, {QStringLiteral("Birim2kar"), s.Birim2kar},
            {QStringLiteral("Birim3kar"), s.Birim3kar}};
}

// Another set has the main unit (in mode 2 one other than set Sirano).
bool anaBirimVar(Connection& c, int mod, const BirimSeti& s) {
    QString sql = QStringLiteral("SELECT Sirano FROM Stokbirim WHERE Birim1 = :Birim1");
    QVariantMap p{{QStringLiteral("Birim1"), s.Birim1}};
    if (mod == 2) {
        sql += QStringLiteral(" AND Sirano <> :Sirano");
        p.insert(QStringLiteral("Sirano"), s.Sirano);
    }
    // Inside a transaction the read adds the dialect's locking clause; outside one it is a plain
    // look.
    if (c.transactionDepth() > 0)
        sql += c.dialect().forUpdate();
    return c.scalar(sql, p).isValid();
}

bool yonYok(const QString& yon) {
    return yon != QLatin1String("*") && yon != QLatin1String("/");
}

} // namespace

double BirimCarpani(const QString& Yon, double Miktar, double Eski) {
    // Tested before the direction, so "/" never divides by zero. A quantity of 8 gives 8 for "*"
    // and 0.125 for "/".
    if (Miktar == 0)
        return 0;
    if (Yon == QLatin1String("*"))
        return Miktar;
    if (Yon == QLatin1String("/"))
        return 1.0 / Miktar;
    return Eski;
}

bool BirimSetiOku(Connection& Baglanti, int Sirano, BirimSeti& Set) {
    Query q(Baglanti, QStringLiteral("SELECT * FROM Stokbirim WHERE Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    if (q.eof())
        return false;
    // Set is first touched here, so a key without a row leaves the caller's values as they were.
    Set = oku(q, QStringLiteral("Birim1"));
    Set.Sirano = Sirano;
    return true;
}

std::vector<BirimSeti> BirimSetleri(Connection& Baglanti) {
    std::vector<BirimSeti> setler;
    Query q(Baglanti, QStringLiteral("SELECT * FROM Stokbirim ORDER BY Birim1, Sirano"));
    for (q.open(); !q.eof(); q.next()) {
        setler.push_back(oku(q, QStringLiteral("Birim1")));
        setler.back().Sirano = q.asInt(QStringLiteral("Sirano"));
    }
    return setler;
}

BirimSetiHatasi BirimSetiKontrol(Connection& Baglanti, int Mod, const BirimSeti& Set) {
    if (anaBirimVar(Baglanti, Mod, Set))
        return {QStringLiteral("Tanımlı Birim !.."), 1};
    if (Set.Birim2.isEmpty() && !Set.Birim3.isEmpty())
        return {QStringLiteral("Lütfen önce Birim-2 yi tanımlayınız."), 2};
    if (!Set.Birim2.isEmpty()) {
        if (Set.Birim2 == Set.Birim1)
            return {QStringLiteral("1.Birim ile 2.Birim aynı. Lütfen Değiştirin."), 2};
        // Written as !(x > 0) so that NaN fails too, along with 0 and negative quantities.
        if (yonYok(Set.Birim2ces) || !(Set.Birim2mik > 0))
            return {QStringLiteral("2. Birim değerlerini dikkatli yazın."), 2};
    }
    if (!Set.Birim3.isEmpty()) {
        // Birim2 cannot be empty here: a third unit without a second was turned away above.
        if (Set.Birim3 == Set.Birim2)
            return {QStringLiteral("2.Birim ile 3.Birim aynı. Lütfen Değiştirin."), 3};
        if (Set.Birim3 == Set.Birim1)
            return {QStringLiteral("1.Birim ile 3.Birim aynı. Lütfen Değiştirin."), 3};
        if (yonYok(Set.Birim3ces) || !(Set.Birim3mik > 0))
            return {QStringLiteral("3. Birim değerlerini dikkatli yazın."), 3};
    }
    return {};
}

bool BirimSetiKaydet(Connection& Baglanti, int Mod, BirimSeti& Set) {
    return ormo::db::inSave(Baglanti, [&] {
        if (anaBirimVar(Baglanti, Mod, Set))
            return false;
        // Mod has to be 1 or 2: anything but 1 updates, yet only 2 leaves the set's own row out of
        // the check above.
        if (Mod == 1)
            Set.Sirano = ormo::db::insertRow(Baglanti, kTablo, degerler(Set)).toInt();
        else
            ormo::db::updateRows(Baglanti, kTablo, degerler(Set), QStringLiteral("Sirano"),
                                 Set.Sirano);
        return true;
    });
}

int TanimliBirimleriAktar(Connection& Baglanti) {
    return ormo::db::inSave(Baglanti, [&] {
        // Of the cards of one main unit, the one with the lowest key gives the further units.
        Query q(Baglanti,
                QStringLiteral(
                    "SELECT s.Birim, s.Birim2, s.Birim2ces, s.Birim2mik, s.Birim2kar, s.Birim3, "
                    "s.Birim3ces, s.Birim3mik, s.Birim3kar FROM Stokkart s WHERE "
                    "COALESCE(s.Birim, '') <> '' AND s.Stsirano = (SELECT MIN(t.Stsirano) FROM "
                    "Stokkart t WHERE t.Birim = s.Birim) AND NOT EXISTS (SELECT 1 FROM Stokbirim "
                    "b WHERE b.Birim1 = s.Birim) ORDER BY s.Stsirano"));
        std::vector<BirimSeti> yeniler;
        for (q.open(); !q.eof(); q.next())
            yeniler.push_back(oku(q, QStringLiteral("Birim")));
        q.close();
        // Written only after the query is read to its end and closed, because its NOT EXISTS looks
        // at the table being filled.
        for (const BirimSeti& s : yeniler)
            ormo::db::insertRow(Baglanti, kTablo, degerler(s));
        return static_cast<int>(yeniler.size());
    });
}
