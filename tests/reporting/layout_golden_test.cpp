// Three shipped layouts read and written again give the text kept beside this test: a change of
// the layout reader or writer that would rewrite the users' files shows here as a diff. After a
// deliberate change of the format, ORMO_GOLDEN_WRITE=1 writes the kept texts anew.

#include "platform/report/layout_io.h"

#include "build_paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString kept(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(LayoutGolden, ShippedLayoutsReadAndWriteAsKept) {
    // The layouts live in the reporting library's resources.
    Q_INIT_RESOURCE(reporting_layouts);
    const bool write = qEnvironmentVariableIntValue("ORMO_GOLDEN_WRITE") == 1;
    for (const char* name : {"Bankaekstre", "Cariekstre", "Kasamakbuz"}) {
        SCOPED_TRACE(name);
        const QString file = QString::fromLatin1(name) + QStringLiteral(".frf");
        const QString written =
            ormo::report::writeLayout(ormo::report::loadLayoutFile(u":/raporlar/" + file));
        const QString golden = QDir(QStringLiteral(ORMO_GOLDEN_DIR)).filePath(file);
        if (write) {
            QFile f(golden);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(written.toUtf8());
        }
        const QString text = kept(golden);
        ASSERT_FALSE(text.isEmpty()) << golden.toStdString();
        EXPECT_EQ(written.toStdString(), text.toStdString());
        // What was written reads back as the same layout.
        EXPECT_EQ(ormo::report::writeLayout(ormo::report::parseLayout(text)).toStdString(),
                  text.toStdString());
    }
}
