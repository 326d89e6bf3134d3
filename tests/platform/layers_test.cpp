#include "build_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// The layers of the source tree, as the libraries build them: the platform stands alone, the
// shell includes no area, no core library reaches into a windows library, and windows leave
// their writes to the core libraries.
namespace {

const QString kSource = QStringLiteral(ORMO_SOURCE_DIR "/src/");

bool under(const QString& path, const QStringList& folders) {
    for (const QString& f : folders)
        if (path.startsWith(f + u'/'))
            return true;
    return false;
}

// The folders whose files go into windows libraries.
bool windowsFile(const QString& path) {
    return path.contains(QStringLiteral("/windows/")) ||
           under(path, {QStringLiteral("platform/ui"), QStringLiteral("platform/report"),
                        QStringLiteral("shell/ui"), QStringLiteral("shell/mainform"),
                        QStringLiteral("shell/startup"), QStringLiteral("shell/messages/ui")});
}

struct Include {
    QString file;
    int line;
    QString target;
};

// Every line of every source file, with the file's path below src/ and the line's number.
template <class Visit> void eachSourceLine(Visit visit) {
    QDirIterator it(kSource, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString rel = path.mid(kSource.size());
        int n = 0;
        while (!f.atEnd())
            visit(rel, ++n, QString::fromUtf8(f.readLine()));
    }
}

std::vector<Include> projectIncludes() {
    static const QRegularExpression re(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    std::vector<Include> found;
    eachSourceLine([&found](const QString& file, int line, const QString& text) {
        const auto m = re.match(text);
        if (m.hasMatch())
            found.push_back({file, line, m.captured(1)});
    });
    return found;
}

std::string report(const std::vector<Include>& hits) {
    std::string out;
    for (const Include& i : hits) {
        const QString line = i.file + u':' + QString::number(i.line) +
                             QStringLiteral(" includes ") + i.target + u'\n';
        out += line.toStdString();
    }
    return out;
}

template <class Rule> std::vector<Include> breaking(Rule breaks) {
    std::vector<Include> hits;
    for (const Include& i : projectIncludes())
        if (breaks(i))
            hits.push_back(i);
    return hits;
}

} // namespace

TEST(Layers, TheSourceTreeIsThere) {
    EXPECT_GT(projectIncludes().size(), 100u) << kSource.toStdString();
}

TEST(Layers, ThePlatformIncludesOnlyThePlatform) {
    const auto hits = breaking([](const Include& i) {
        return i.file.startsWith(QStringLiteral("platform/")) &&
               !i.target.startsWith(QStringLiteral("platform/"));
    });
    EXPECT_TRUE(hits.empty()) << report(hits);
}

TEST(Layers, TheShellIncludesNoArea) {
    // Opening a company builds the user's work database: the login stands on it.
    const auto hits = breaking([](const Include& i) {
        if (!i.file.startsWith(QStringLiteral("shell/")))
            return false;
        if (i.target.startsWith(QStringLiteral("platform/")) ||
            i.target.startsWith(QStringLiteral("shell/")))
            return false;
        return !(i.file.startsWith(QStringLiteral("shell/login/")) &&
                 i.target.startsWith(QStringLiteral("workdb/")));
    });
    EXPECT_TRUE(hits.empty()) << report(hits);
}

TEST(Layers, CoreLibrariesIncludeNoWindows) {
    const auto hits =
        breaking([](const Include& i) { return !windowsFile(i.file) && windowsFile(i.target); });
    EXPECT_TRUE(hits.empty()) << report(hits);
}

TEST(Layers, WindowsWriteNoRows) {
    // A window reads through queries; what it saves goes through the record layer or a service
    // of the area that owns the table.
    static const QRegularExpression writing(
        QStringLiteral("\"\\s*(insert\\s+into|update\\s|delete\\s+from)|"
                       "\\b(insertRow|updateRows|deleteRows)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    std::string hits;
    eachSourceLine([&hits](const QString& file, int line, const QString& text) {
        if (windowsFile(file) && writing.match(text).hasMatch())
            hits += QString(file + u':' + QString::number(line) + u' ' + text.trimmed() + u'\n')
                        .toStdString();
    });
    EXPECT_TRUE(hits.empty()) << hits;
}

TEST(Layers, CoreLibrariesTakeTheirConnectionsFromTheirCallers) {
    // The data module owns the session's connections; services get them as parameters, so only
    // windows (and the data module itself) reach it.
    const auto hits = breaking([](const Include& i) {
        return !windowsFile(i.file) && !i.file.startsWith(QStringLiteral("shell/data/")) &&
               i.target == QLatin1String("shell/data/tdm.h");
    });
    EXPECT_TRUE(hits.empty()) << report(hits);
}

TEST(Layers, AreaCoreLibrariesTakeTheirSessionFromTheirConnections) {
    // The process-wide values are the windows' and the shell's; a record layer or service of an
    // area reads the session of the connection it is handed (the build refuses the header there
    // also when another header brings it).
    const auto hits = breaking([](const Include& i) {
        return !windowsFile(i.file) && !i.file.startsWith(QStringLiteral("shell/")) &&
               i.target == QLatin1String("shell/core/process_values.h");
    });
    EXPECT_TRUE(hits.empty()) << report(hits);
}
