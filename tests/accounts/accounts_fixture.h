#pragma once

#include "accounts/carihar_record.h"
#include "platform/db/connection.h"
#include "support/db/test_backends.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A fresh company database with the declared tables on one backend, a few cards and boxes, and
// the checks the current-account tests share.
class AccountsTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return *c_; }

    void kartEkle(int Crsirano, const QString& Carikod);
    // A box with its currency (0 home); returns its engine key.
    int kasaEkle(const QString& Kasakod, int Dovsira);
    // Bank accounts with these keys and an empty block balance.
    void bankaTablosu(const QList<int>& Bankalar);
    double kkartbak(int Banka);

    // A cleared movement of one account, type and amount; Islem follows the type's direction.
    CariHareket hareket(int Crsirano, int Tur, double Miktar, int Kasasira = 0);

    double sayi(const QString& sql, int anahtar);
    int satirSayisi(const QString& tablo, const QString& kosul = QStringLiteral("1 = 1"));

    // Card totals against the sums of the card's movements, compared after rounding.
    void toplamlarTutarli(int Crsirano);

    // Every row of the money tables as text, to compare a database before and after a failure.
    QStringList goruntu();

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

#define ACCOUNTS_BACKENDS(Suite)                                                                   \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
