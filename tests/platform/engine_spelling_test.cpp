/*
 * Two tests share one small scanner over source text. A source goes through withoutComments, which
 * blanks its comments but keeps its length and line breaks, and engineWordsIn then looks for the
 * listed words line by line. The first test pins the scanner on short snippets, and the second
 * runs it over the files of src, app and tools. String literals must survive the blanking, since
 * SQL lives in them.
 */
#include "build_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// Engine differences live in src/platform/db alone: no other code tests the engine or spells
// SQL that only one engine reads. This scans the program's code for such words.

namespace {

// Matched case-sensitively as plain substrings, so a word also counts inside a longer one:
// GROUP_CONCAT( is a hit for both CONCAT( and GROUP_CONCAT. A trailing bracket or space narrows a
// word to its use as a call or a statement.
const char* const kEngineWords[] = {
    // tests of the engine
    "isSqlite(", "isMariaDb(", "Backend::Sqlite", "Backend::MariaDb", "QSQLITE", "QMYSQL",
    "sqlite3",
    // locks and transactions
    "FOR UPDATE", "GET_LOCK", "BEGIN IMMEDIATE",
    // collations and text
    "COLLATE", "TRCI", "NOCASE", "utf8mb4", "GLOB", "REGEXP", "CONCAT(", "GROUP_CONCAT", "IFNULL(",
    "jround(",
    // numbers and dates
    "AS UNSIGNED", "strftime(", "julianday(", "DATE_ADD(", "CURDATE(",
    // statements and catalogues of one engine
    "INSERT OR ", "INSERT IGNORE", "ON DUPLICATE KEY", "LAST_INSERT_ID", "AUTO_INCREMENT",
    "AUTOINCREMENT", "InnoDB", "PRAGMA", "VACUUM", "sqlite_", "information_schema",
    "ATTACH DATABASE", "DETACH DATABASE", "CREATE DATABASE", "DROP DATABASE"};

// The source with its comments blanked out; strings and line numbers stay.
QString withoutComments(const QString& source) {
    // Decisions read source and blanks go into out; both keep the same length, so one index serves
    // both.
    QString out = source;
    const qsizetype n = source.size();
    qsizetype i = 0;
    const auto blank = [&out](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            if (out[k] != u'\n')
                out[k] = u' ';
    };
    // Expects i on the opening quote and leaves it past the closing one. A backslash skips the
    // character after it, so \" does not end the string. Without a closing quote i runs to the end
    // or just beyond, which ends the outer loop.
    const auto skipQuoted = [&](QChar quote) {
        for (++i; i < n && source[i] != quote; ++i)
            if (source[i] == u'\\')
                ++i;
        ++i;
    };
    while (i < n) {
        const QChar c = source[i];
        const QChar next = i + 1 < n ? source[i + 1] : QChar();
        if (c == u'/' && next == u'/') {
            const qsizetype end = source.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? n : end;
            blank(i, stop);
            i = stop;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == u'R' && next == u'"' && (i == 0 || !source[i - 1].isLetterOrNumber())) {
            // A raw string has no escapes and ends only at its own delimiter: for R"x(a)x" the
            // text between quote and bracket is x, so the search is for )x".
            const qsizetype open = source.indexOf(u'(', i + 2);
            const QString close = u')' + source.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = source.indexOf(close, open);
            i = end < 0 ? n : end + close.size();
        } else if (c == u'\'' && i > 0 && source[i - 1].isDigit() &&
                   !QStringView(source).left(i).endsWith(QLatin1String("u8"))) {
            // In 99'999 the quote follows a digit and opens nothing; taken as a character literal,
            // it would swallow the code after it. In u8'a' the 8 is part of a prefix, hence the
            // exception.
            ++i; // a digit separator
        } else if (c == u'"' || c == u'\'') {
            skipQuoted(c);
        } else {
            ++i;
        }
    }
    return out;
}

// (line, word) for every engine word in the code of a source.
std::vector<std::pair<int, QString>> engineWordsIn(const QString& source) {
    std::vector<std::pair<int, QString>> hits;
    const QStringList lines = withoutComments(source).split(u'\n');
    for (qsizetype l = 0; l < lines.size(); ++l)
        for (const char* word : kEngineWords)
            if (lines[l].contains(QLatin1String(word)))
                hits.emplace_back(static_cast<int>(l + 1), QString::fromLatin1(word));
    // Ordered by line, then by place in the word list; a word repeated on one line gives one hit.
    return hits;
}

TEST(EngineSpelling, WordsInCodeCountAndWordsInCommentsDoNot) {
    using Hits = std::vector<std::pair<int, QString>>;
    struct Case {
        const char* source;
        Hits expected;
    };
    const Case cases[] = {
        {"sql + QStringLiteral(\" FOR UPDATE\");", {{1, QStringLiteral("FOR UPDATE")}}},
        {"if (c.dialect().isSqlite())", {{1, QStringLiteral("isSqlite(")}}},
        {"// FOR UPDATE comes from the dialect", {}},
        {"x = 1; /* GLOB\n REGEXP */ y = 2;\nz = \"PRAGMA x\";", {{3, QStringLiteral("PRAGMA")}}},
        {"a = \"http://host\" + b.isMariaDb();", {{1, QStringLiteral("isMariaDb(")}}},
        {"c = '\"'; d = \"\\\" // \" \" AS UNSIGNED\";", {{1, QStringLiteral("AS UNSIGNED")}}},
        {"s = R\"(a // b)\" \" VACUUM\";", {{1, QStringLiteral("VACUUM")}}},
        {"n = 99'999; s = \"GLOB\";", {{1, QStringLiteral("GLOB")}}},
        {"QStringLiteral(\"Sirano DESC LIMIT 1\")", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engineWordsIn(QString::fromUtf8(c.source)), c.expected) << c.source;
}

TEST(EngineSpelling, StaysInThePlatformDatabaseLayer) {
    const QDir root(QStringLiteral(ORMO_SOURCE_DIR));
    QStringList found;
    int scanned = 0;
    for (const QString& top :
         {QStringLiteral("src"), QStringLiteral("app"), QStringLiteral("tools")}) {
        QDirIterator it(root.filePath(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = root.relativeFilePath(path);
            // The closing slash keeps the exemption to this folder and what lies under it.
            if (relative.startsWith(QLatin1String("src/platform/db/")))
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++scanned;
            for (const auto& [line, word] : engineWordsIn(QString::fromUtf8(file.readAll())))
                found << QStringLiteral("%1:%2: %3").arg(relative).arg(line).arg(word);
        }
    }
    // A missing folder yields no files and so no hits, which would pass unnoticed without this
    // lower bound.
    EXPECT_GT(scanned, 100) << "source tree not found at " << ORMO_SOURCE_DIR;
    EXPECT_TRUE(found.isEmpty()) << "engine words outside src/platform/db:\n"
                                 << found.join(u'\n').toStdString();
}

} // namespace
