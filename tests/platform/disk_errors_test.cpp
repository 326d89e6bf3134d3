// A save the disk refuses: a full disk and a database that may not be written are told with a
// Turkish headline, the engine's text after it as detail, and the company stays whole.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/file_check.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "support/db/test_backends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ormo::db;

namespace {

class DiskErrors : public ::testing::Test {
protected:
    void SetUp() override {
        c_ = db_.connect();
        TableDef t;
        t.name = QStringLiteral("Ornek");
        t.integer(QStringLiteral("Sirano")).memo(QStringLiteral("Metin"));
        createTable(*c_, t);
        c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Metin) VALUES (1, 'ilk')"));
    }

    // A save of many rows of text, far more than a few pages.
    void saveMany() {
        runSave(*c_, [&] {
            for (int i = 2; i < 400; ++i)
                c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Metin) VALUES (:S, :M)"),
                         {{QStringLiteral("S"), i}, {QStringLiteral("M"), QString(2000, u'x')}});
        });
    }

    TestDatabase db_{TestBackend::Sqlite};
    std::unique_ptr<Connection> c_;
};

TEST_F(DiskErrors, FullDiskAndReadOnlyDatabaseAreToldInTurkishAndLeaveTheCompanyWhole) {
    struct Case {
        const char* ad;
        const char* inject; // makes the engine meet the condition
        const char* lift;
        DbFailure failure;
        const char* headline;
    };
    const Case cases[] = {
        // The file may grow by no page more: the engine's own "disk is full".
        {"full", "PRAGMA max_page_count = 1", "PRAGMA max_page_count = 1073741823",
         DbFailure::DiskFull,
         "Diskte Yer Kalmadı !.. Kayıt Yapılamadı; Diskte Yer Açıp Tekrar Deneyin."},
        {"read-only", "PRAGMA query_only = 1", "PRAGMA query_only = 0", DbFailure::ReadOnly,
         "Veri Dosyasına Yazılamıyor !.. Dosya Ya Da Klasörü Salt Okunur; Kayıt Yapılabilmesi "
         "İçin Yazma İzni Verin."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ad);
        c_->exec(QString::fromUtf8(k.inject));
        try {
            saveMany();
            ADD_FAILURE() << "the save went through";
        } catch (const DbError& e) {
            EXPECT_EQ(e.failure(), k.failure);
            EXPECT_EQ(e.headline(), QString::fromUtf8(k.headline));
            EXPECT_FALSE(e.detail().isEmpty());
            EXPECT_TRUE(e.message().contains(QStringLiteral("\nAyrıntı: ") + e.detail()));
        }
        c_->exec(QString::fromUtf8(k.lift));
        EXPECT_EQ(c_->scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
        EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 1);
    }
    saveMany();
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 399);
}

TEST_F(DiskErrors, ReadOnlyFolderIsToldAsReadOnlyNotAsDamage) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    const QString path = db_.target().path;
    c_.reset();
    const QString folder = QFileInfo(path).absolutePath();
    // The log files beside it go with the last connection; the folder then admits no new file.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const FileCheck check = checkDatabaseFile(path, 0);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(check.state, FileState::ReadOnly) << check.detail.toStdString();
}

} // namespace
