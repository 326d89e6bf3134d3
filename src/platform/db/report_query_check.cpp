/*
 * Scans a report query's text once, left to right, and names the first call it finds that is not
 * on the allowed list. Quoted stretches are stepped over whole by pastQuoted; other words are
 * looked up in the two sets when an opening parenthesis follows. The time limit is separate from
 * the scan: one value for the whole process, which this code stores and hands out but does not
 * apply.
 */
#include "platform/db/report_query_check.h"

#include <QSet>

namespace ormo::db {

namespace {

int g_timeLimitSeconds = 120;

// Functions both engines offer for computing on values, and our own jround.
const QSet<QString>& allowedFunctions() {
    // Entries must be in upper case, because the scan upper-cases a word before looking it up; a
    // lower-case entry would never match. The set is built at the first call and shared
    // afterwards.
    static const QSet<QString> names = {
        QStringLiteral("ABS"),      QStringLiteral("AVG"),     QStringLiteral("CAST"),
        QStringLiteral("CEIL"),     QStringLiteral("CEILING"), QStringLiteral("CHAR_LENGTH"),
        QStringLiteral("COALESCE"), QStringLiteral("CONCAT"),  QStringLiteral("CONCAT_WS"),
        QStringLiteral("COUNT"),    QStringLiteral("FLOOR"),   QStringLiteral("GROUP_CONCAT"),
        QStringLiteral("IF"),       QStringLiteral("IFNULL"),  QStringLiteral("IIF"),
        QStringLiteral("INSTR"),    QStringLiteral("JROUND"),  QStringLiteral("LCASE"),
        QStringLiteral("LEFT"),     QStringLiteral("LENGTH"),  QStringLiteral("LOWER"),
        QStringLiteral("LPAD"),     QStringLiteral("LTRIM"),   QStringLiteral("MAX"),
        QStringLiteral("MID"),      QStringLiteral("MIN"),     QStringLiteral("MOD"),
        QStringLiteral("NULLIF"),   QStringLiteral("POW"),     QStringLiteral("POWER"),
        QStringLiteral("REPLACE"),  QStringLiteral("RIGHT"),   QStringLiteral("ROUND"),
        QStringLiteral("RPAD"),     QStringLiteral("RTRIM"),   QStringLiteral("SIGN"),
        QStringLiteral("SQRT"),     QStringLiteral("SUBSTR"),  QStringLiteral("SUBSTRING"),
        QStringLiteral("SUM"),      QStringLiteral("TOTAL"),   QStringLiteral("TRIM"),
        QStringLiteral("TRUNCATE"), QStringLiteral("UCASE"),   QStringLiteral("UPPER"),
    };
    return names;
}

// Words of the language that an opening parenthesis may follow.
const QSet<QString>& keywords() {
    // To the scan "IN (" looks just like a call, so without IN here "WHERE a IN (1, 2)" would be
    // refused. Upper case, for the same reason as the function names.
    static const QSet<QString> words = {
        QStringLiteral("ALL"),    QStringLiteral("AND"),       QStringLiteral("ANY"),
        QStringLiteral("AS"),     QStringLiteral("ASC"),       QStringLiteral("BETWEEN"),
        QStringLiteral("BY"),     QStringLiteral("CASE"),      QStringLiteral("CROSS"),
        QStringLiteral("DESC"),   QStringLiteral("DISTINCT"),  QStringLiteral("ELSE"),
        QStringLiteral("END"),    QStringLiteral("EXCEPT"),    QStringLiteral("EXISTS"),
        QStringLiteral("FROM"),   QStringLiteral("HAVING"),    QStringLiteral("IN"),
        QStringLiteral("INNER"),  QStringLiteral("INTERSECT"), QStringLiteral("IS"),
        QStringLiteral("JOIN"),   QStringLiteral("LIKE"),      QStringLiteral("LIMIT"),
        QStringLiteral("NOT"),    QStringLiteral("NULL"),      QStringLiteral("OFFSET"),
        QStringLiteral("ON"),     QStringLiteral("OR"),        QStringLiteral("OUTER"),
        QStringLiteral("OVER"),   QStringLiteral("PARTITION"), QStringLiteral("RECURSIVE"),
        QStringLiteral("SELECT"), QStringLiteral("SOME"),      QStringLiteral("THEN"),
        QStringLiteral("UNION"),  QStringLiteral("USING"),     QStringLiteral("VALUES"),
        QStringLiteral("WHEN"),   QStringLiteral("WHERE"),     QStringLiteral("WITH"),
    };
    return words;
}

bool startsName(QChar c) {
    return c.isLetter() || c == u'_';
}

// A $ belongs to a name but does not start one, so "a$b(" is looked up whole as A$B and not as B.
bool inName(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Skips a quoted text or identifier that starts at i; the quote doubled stands for itself.
qsizetype pastQuoted(const QString& sql, qsizetype i) {
    // Expects i on the opening quote and returns the place just after the closing one: for 'a''b'
    // starting at 0 the pair at 2 and 3 is passed over and the result is 6.
    const QChar quote = sql.at(i);
    for (++i; i < sql.size(); ++i) {
        if (sql.at(i) == u'\\' && quote == u'\'') {
            ++i;
            continue;
        }
        if (sql.at(i) == quote) {
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    // A quote never closed runs to the end: the result is then at least the text's size, which
    // ends the caller's loop.
    return i;
}

} // namespace

QString refusedReportFunction(const QString& sql) {
    qsizetype i = 0;
    // True only while the character just before the current one is a dot, so that in "x.abs(" the
    // abs is seen as belonging to x.
    bool afterDot = false;
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"' || c == u'`') {
            // A quoted identifier before a parenthesis names a function too.
            const qsizetype end = pastQuoted(sql, i);
            qsizetype j = end;
            while (j < sql.size() && sql.at(j).isSpace())
                ++j;
            // A single-quoted text cannot name a function, so it is passed over. A name in the
            // other quotes is refused before any lookup, even an allowed one: `SUM`(a) gives back
            // `SUM` with its quotes.
            if (c != u'\'' && j < sql.size() && sql.at(j) == u'(')
                return sql.mid(i, end - i);
            i = end;
            afterDot = false;
            continue;
        }
        if (!startsName(c)) {
            afterDot = c == u'.';
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < sql.size() && inName(sql.at(i)))
            ++i;
        const QString name = sql.mid(start, i - start).toUpper();
        qsizetype j = i;
        // Spaces, tabs and line breaks may stand between name and parenthesis, so "SUM (a)" is
        // checked like "SUM(a)". Only j moves; i stays at the end of the name, where the scan goes
        // on.
        while (j < sql.size() && sql.at(j).isSpace())
            ++j;
        const bool call = j < sql.size() && sql.at(j) == u'(';
        const bool qualified = afterDot || (i < sql.size() && sql.at(i) == u'.');
        afterDot = false;
        // Columns, tables and aliases without a parenthesis pass unchecked. Whatever has one must
        // be in a set, and a name after a dot is refused even when its bare form is allowed; the
        // result keeps the query's own spelling.
        if (!call)
            continue;
        // A function of a schema is one a user defined.
        if (qualified || (!allowedFunctions().contains(name) && !keywords().contains(name)))
            return sql.mid(start, i - start);
    }
    return {};
}

QString refusedReportFunctionMessage(const QString& function) {
    return QStringLiteral("Rapor Sorgusunda Kullanılamayan Bir İşlev Var: ") + function;
}

int reportTimeLimitSeconds() {
    return g_timeLimitSeconds;
}

// Stored as given, with no range check; it counts for whoever reads the limit afterwards.
void setReportTimeLimitSeconds(int seconds) {
    g_timeLimitSeconds = seconds;
}

} // namespace ormo::db
