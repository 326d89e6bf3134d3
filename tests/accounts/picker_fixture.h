#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"
#include "support/test_backends.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user with a company database of only the tables the account windows read, on
// one backend: cards, groups, movements and their types, boxes, settings, and the work table
// of the bulk passive assignment in the attached work database.
class PickerTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }

    struct Kart {
        int Crsirano;
        const char* Carikod;
        const char* Unvan;
        const char* Sehir = "";
        int Aktif = 0;
        int Yetkiseviye = 0;
        int Carigrup = 0;
        double Borc = 0;
        const char* Yetkili = "";
        const char* Not1 = "";
    };
    void kartEkle(const Kart& k);
    void grupEkle(int Sirano, const QString& Aciklama);
    // A user of the general database with its current-account rights and authority level.
    void kullaniciEkle(const QString& Kod, const QString& Cari, int Yetkiseviye);
    // Codes of the rows `sql` reads (its first column), in order.
    QStringList kodlar(const QString& sql, const QVariantMap& params = {});

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

#define PICKER_BACKENDS(Suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& info) { return backendName(info.param); })
