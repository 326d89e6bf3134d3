/*
 * Checks the export dialog and the two routines that write the files. The dialog tests set a mode,
 * a file type, a name and a folder, then check which path HedefDosya() makes of them and when an
 * existing file there is deleted. The route tests call TabloDisaAktar and GridDisaAktar directly
 * on small data and look at the files, the messages and the mail draft that result. Files go into
 * temporary folders, and messages are queued before the call that shows them.
 */
#include "platform/report_data/data_set.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Stands in for the mail program: registered as the handler of "mailto", it records the addresses
// QDesktopServices would otherwise hand to the desktop. The handler is called by its slot name, so
// the class needs Q_OBJECT and the .moc include at the end of the file.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

// Creates a small file whose presence is what the tests look at. ASSERT_TRUE returns from this
// function alone, so a caller goes on after a failed open, with the failure recorded.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
}

// Opens the export dialog ready to save as "RCarihar" in the given folder. The mode is set before
// show(), the texts after it, so that whatever the dialog fills in while opening cannot replace
// them.
struct Dialog {
    explicit Dialog(int mode, const QString& folder) {
        d.AktarimModu = mode;
        d.show();
        d.EDosyaadi->setText(QStringLiteral("RCarihar"));
        d.EDizinadi->setText(folder);
    }
    TFdosyaaktar d;
};

TEST(ExportDialog, StartsOnExcelInTheProgramFolder) {
    ProgramFolderFixture folder;
    TFdosyaaktar d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dosyaya Aktarım"));
    EXPECT_EQ(d.EDosyatipi->currentItem()->text(), QStringLiteral("Excel 8.0"));
    // programFolder() ends with a slash and the dialog's folder text does not, hence the added
    // one.
    EXPECT_EQ(d.EDizinadi->text() + u'/', folder.programFolder());
    EXPECT_EQ(d.Etabloadi->text(), QStringLiteral("Tablo-1"));
    EXPECT_TRUE(d.Grtip1->isVisible());
    EXPECT_FALSE(d.GrTip2->isVisible());
}

TEST(ExportDialog, TheFileActuallyWrittenIsTheOneChecked) {
    QTemporaryDir dir;
    // Mode 1 takes its type from EDosyatipi and mode 2 from EDosyatipi2, so the same row number
    // can mean different files: row 1 in mode 2 gives .html, and row 4 gives .htm in mode 1 but
    // .csv in mode 2. Several rows may share an extension, as 0 and 3 do in mode 1.
    const struct {
        int mode;
        int type;
        const char* file;
    } cases[] = {{1, 0, "RCarihar.xlsx"}, {1, 3, "RCarihar.xlsx"}, {1, 4, "RCarihar.htm"},
                 {1, 5, "RCarihar.txt"},  {1, 7, "RCarihar.dbf"},  {2, 0, "RCarihar.xlsx"},
                 {2, 1, "RCarihar.html"}, {2, 2, "RCarihar.html"}, {2, 3, "RCarihar.rtf"},
                 {2, 4, "RCarihar.csv"}};
    for (const auto& c : cases) {
        Dialog w(c.mode, dir.path());
        (c.mode == 1 ? w.d.EDosyatipi : w.d.EDosyatipi2)->setCurrentRow(c.type);
        EXPECT_EQ(w.d.HedefDosya(), QDir(dir.path()).filePath(QString::fromLatin1(c.file)));
    }
    // A typed name cannot leave the chosen folder.
    Dialog w(1, dir.path());
    w.d.EDosyaadi->setText(QStringLiteral("../../etc/Rapor"));
    EXPECT_TRUE(w.d.HedefDosya().startsWith(dir.path() + u'/'));
    // The folder's own path is cut off first, so the search for ".." covers just the part that was
    // built from the typed name.
    EXPECT_FALSE(w.d.HedefDosya().mid(dir.path().size()).contains(QLatin1String("..")));
}

TEST(ExportDialog, AnExistingFileIsDeletedOnlyOnYes) {
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).filePath(QStringLiteral("RCarihar.xlsx"));
    // The target has to exist before the button is clicked, since the question depends on it.
    touch(target);
    const QString question =
        QStringLiteral("Bu isimde bir dosya mevcut !.. Silmek İstiyormusunuz ?..");
    Dialog w(1, dir.path());
    for (int answer : {2, 3}) { // "Hayır", "İptal": stays open with the same values
        ScriptedMessages m;
        m.expect(question, answer);
        QTest::mouseClick(w.d.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(w.d.isVisible());
        EXPECT_TRUE(QFile::exists(target));
        EXPECT_EQ(w.d.EDosyaadi->text(), QStringLiteral("RCarihar"));
        ASSERT_FALSE(m.shown().empty());
        // Button 2 is the default, so pressing Enter without reading keeps the file.
        EXPECT_EQ(m.shown()[0].defaultButton, 2);
    }
    ScriptedMessages m;
    m.expect(question, 1);
    QTest::mouseClick(w.d.BitBtn1, Qt::LeftButton);
    // Answer 1 deletes the old file and closes the dialog with result 1. The dialog itself writes
    // nothing, so the target is gone afterwards until an export routine creates it.
    EXPECT_FALSE(w.d.isVisible());
    EXPECT_EQ(w.d.result(), 1);
    EXPECT_FALSE(QFile::exists(target));
}

TEST(ExportDialog, InTheGridModeTheGridTypesFileIsChecked) {
    QTemporaryDir dir;
    touch(QDir(dir.path()).filePath(QStringLiteral("RCarihar.xlsx"))); // not what HTML writes
    Dialog w(2, dir.path());
    // No grid type is chosen at the start; -1 is the value GridDisaAktar is also given further
    // down, where it writes nothing.
    EXPECT_EQ(w.d.EDosyatipi2->currentRow(), -1);
    w.d.EDosyatipi2->setCurrentRow(1);
    ScriptedMessages m; // no question: RCarihar.html is new
    QTest::mouseClick(w.d.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(w.d.result(), 1);
    EXPECT_TRUE(m.shown().empty());
}

TEST(ExportRoutes, TheTableRouteRefusesHtmlAndText) {
    QTemporaryDir dir;
    ormo::report::DataSet ds({QStringLiteral("Kod")});
    ds.addRow({QStringLiteral("A")});
    // The path carries no extension: the routine adds the one that belongs to the type, such as
    // .dbf for 8 and .xlsx for 0.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Rapor"));
    for (const auto& [type, warning] : {std::pair{4, "Bu Raporu Html Olarak Kaydedemezsiniz"},
                                        std::pair{5, "Bu Raporu Txt Olarak Kaydedemezsiniz"}}) {
        ScriptedMessages m;
        m.expect(QString::fromUtf8(warning));
        EXPECT_FALSE(TabloDisaAktar(ds, path, type, 1, QStringLiteral("Ekstre")));
        EXPECT_TRUE(m.allAnswered());
    }
    // Checked before the exports that succeed, so the folder is still empty unless a refused type
    // left a file behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // dBase with the delete flag clears the table's old companion files first.
    touch(path + QStringLiteral(".mdx"));
    EXPECT_TRUE(TabloDisaAktar(ds, path, 8, 1, QString()));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".dbf")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".mdx")));
    EXPECT_TRUE(TabloDisaAktar(ds, path, 0, 1, QStringLiteral("Ekstre")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".xlsx")));
}

// The file is written whole; what it could not hold as it is the user is told afterwards.
TEST(ExportRoutes, WhatTheFileCouldNotHoldIsToldAfterItIsWritten) {
    QTemporaryDir dir;
    ormo::report::DataSet ds({QStringLiteral("Açıklama")});
    // 40000 characters are over both limits, 32,767 for .xlsx and 254 for .dbf, so each note
    // counts 1 cut cell. The letter "ş" exists in the Turkish Windows code page, so the count of
    // replaced characters comes from "中" in the next row alone.
    ds.addRow({QString(40000, u'ş')});
    ds.addRow({QStringLiteral("Çin 中 işi")});
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Rapor"));
    const struct {
        int type;
        const char* ext;
        const char* note;
    } cases[] = {
        {0, ".xlsx", "1 hücredeki metin 32.767 karakterden uzun olduğu için kesildi."},
        {8, ".dbf",
         "1 hücredeki metin 254 karakterden uzun olduğu için kesildi.\nTürkçe Windows kod "
         "sayfasında karşılığı olmayan 1 karakter \"?\" olarak yazıldı."},
    };
    for (const auto& c : cases) {
        ScriptedMessages m;
        m.expect(QString::fromUtf8(c.note));
        // The note does not make the export fail: the result is true and the file exists, with the
        // text cut or replaced.
        EXPECT_TRUE(TabloDisaAktar(ds, path, c.type, 1, QStringLiteral("Ekstre"))) << c.ext;
        EXPECT_TRUE(m.allAnswered()) << c.ext;
        EXPECT_TRUE(QFile::exists(path + QString::fromLatin1(c.ext)));
    }
}

TEST(ExportRoutes, HtmlMailOpensADraftWithoutRecipientOrAttachment) {
    QTemporaryDir dir;
    ProgramFolderFixture folder;
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Kod"), QStringLiteral("Gizli"), QStringLiteral("Ünvan")});
    // The model takes ownership of the items. The second row and the hidden column's cells get
    // none, so the export also meets cells without an item.
    model.setItem(0, 0, new QStandardItem(QStringLiteral("120.01")));
    model.setItem(0, 2, new QStandardItem(QStringLiteral("Işık Ltd.")));
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnHidden(1, true);
    MailCatcher mail;
    // The handler must be in place before the export and removed before `mail` goes out of scope,
    // since it is registered for the whole process.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
    const QString path = QDir(dir.path()).filePath(QStringLiteral("RSthartop"));
    EXPECT_TRUE(GridDisaAktar(grid, QStringLiteral("Stok Hareket Toplamları"), 2, path));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QFile html(path + QStringLiteral(".html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<th>Ünvan</th>")));
    EXPECT_FALSE(page.contains(QStringLiteral("Gizli"))); // only the columns the grid shows
    // Exactly one draft is opened. Its empty path means that no recipient is filled in, and the
    // decoded query holds the subject and the body.
    ASSERT_EQ(mail.opened.size(), 1);
    const QUrl url = mail.opened[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(url.path().isEmpty());
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Ormo Rapor Dosyası"));
    EXPECT_TRUE(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("Rapor ekte bilginize sunulmuştur.")));
    EXPECT_FALSE(q.hasQueryItem(QStringLiteral("attach")));
    // Without a chosen grid type nothing is written.
    EXPECT_FALSE(GridDisaAktar(grid, QString(), -1, path + QStringLiteral("2")));
    // The one file is the .html of the first call; the call with type -1 added none.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

} // namespace

#include "export_dialog_test.moc"
