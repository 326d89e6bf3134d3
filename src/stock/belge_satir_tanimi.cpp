/*
 * Translates column names and SQL written for Dfatsatir into those of another document's line
 * table. A descriptor holds the table, its prefix, its key and the Dfatsatir columns it lacks, and
 * is built once, on first use. For the other documents the missing columns come from comparing the
 * two table definitions, so they follow the schema.
 */
#include "stock/belge_satir_tanimi.h"

#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

#include <QRegularExpression>

namespace {

bool dfAdi(const QString& ad) {
    return ad.size() > 2 && ad.startsWith(QLatin1String("Df"), Qt::CaseInsensitive);
}

// The Dfatsatir columns whose counterpart the table of another document does not declare.
QSet<QString> olmayanlar(const QString& Tablo, const QString& Onek) {
    const ormo::db::Schema sema = GeciciVeritabaniSemasi(QString());
    const ormo::db::TableDef* fatura = sema.find(QStringLiteral("Dfatsatir"));
    const ormo::db::TableDef* belge = sema.find(Tablo);
    // Both sets are lower case, as var looks names up that way. With the prefix Di, Dfmiktar
    // counts as missing unless the table declares Dimiktar; for a table the schema does not know,
    // all Df columns do.
    QSet<QString> belgede, yok;
    if (belge)
        for (const ormo::db::ColumnDef& c : belge->columns)
            belgede.insert(c.name.toLower());
    if (fatura)
        for (const ormo::db::ColumnDef& c : fatura->columns)
            if (dfAdi(c.name) && !belgede.contains((Onek + c.name.mid(2)).toLower()))
                yok.insert(c.name.toLower());
    return yok;
}

} // namespace

QString BelgeSatirTanimi::ad(const QString& DfAdi) const {
    if (!dfAdi(DfAdi) || Onek == QLatin1String("Df"))
        return DfAdi;
    // Without a prefix the name is the rest, capitalised as the tables declare it.
    if (Onek.isEmpty())
        return DfAdi.mid(2, 1).toUpper() + DfAdi.mid(3);
    return Onek + DfAdi.mid(2);
}

bool BelgeSatirTanimi::var(const QString& DfAdi) const {
    return !Olmayanlar.contains(DfAdi.toLower());
}

QString BelgeSatirTanimi::sql(const QString& DfSql) const {
    if (Onek == QLatin1String("Df"))
        return DfSql;
    static const QRegularExpression tablo(QStringLiteral("\\bDfatsatir\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sutun(QStringLiteral("\\bDf([A-Za-z0-9_]+)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString s = DfSql;
    // The table goes first, as the column pattern also matches Dfatsatir and would make it
    // Diatsatir. Parameter names starting with Df are rewritten too. Olmayanlar is not consulted,
    // so the text may name only columns the table has.
    s.replace(tablo, Tablo);
    s.replace(sutun, Onek + QStringLiteral("\\1"));
    return s;
}

const BelgeSatirTanimi& DfatsatirTanimi() {
    static const BelgeSatirTanimi t{QStringLiteral("Dfatsatir"), QStringLiteral("Df"), true, {}};
    return t;
}

const BelgeSatirTanimi& DirssatirTanimi() {
    static const BelgeSatirTanimi t{QStringLiteral("Dirssatir"), QStringLiteral("Di"), false,
                                    olmayanlar(QStringLiteral("Dirssatir"), QStringLiteral("Di"))};
    return t;
}

const BelgeSatirTanimi& DsipsatirTanimi() {
    static const BelgeSatirTanimi t{QStringLiteral("Dsipsatir"), QStringLiteral("Ds"), false,
                                    olmayanlar(QStringLiteral("Dsipsatir"), QStringLiteral("Ds"))};
    return t;
}

const BelgeSatirTanimi& DepfissatirTanimi() {
    static const BelgeSatirTanimi t = [] {
        BelgeSatirTanimi d{QStringLiteral("Depfissatir"), QString(), true,
                           olmayanlar(QStringLiteral("Depfissatir"), QString()),
                           QStringLiteral("Depsirano")};
        // Without a prefix Dfsirano would translate to Sirano, which in this table is the stored
        // line's key; listed as missing, it is not written there.
        d.Olmayanlar.insert(QStringLiteral("dfsirano"));
        return d;
    }();
    return t;
}
