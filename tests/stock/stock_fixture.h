#pragma once

#include "platform/db/connection.h"
#include "stock/stokhar_record.h"
#include "support/db/test_backends.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A fresh company database on one backend with only the tables the stock writer touches.
class StockTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return *c_; }

    // A card written through the card insert, totals 0.
    void kartEkle(int Stsirano, const QString& Stokkod);
    void cariEkle(int Crsirano);
    int kasaEkle(const QString& Kasakod);
    // A cleared movement of one type, with the type's settings loaded as the dialog does.
    StokHarBilgi hareket(int Stsirano, int Sttur, double Miktar, double Fiyat, int Depono = 0,
                         int Crsirano = 0);

    double sayi(const QString& sql, int anahtar = 0);
    int satirSayisi(const QString& tablo, const QString& kosul = QStringLiteral("1 = 1"));
    double kart(const QString& sutun, int Stsirano);

    // The card's quantity, amount and warehouse totals against the sums of its movements.
    void kartTutarli(int Stsirano);
    // The account's totals against the sums of its movements.
    void cariTutarli(int Crsirano);
    // Each movement's linked current-account movement carries its amount, side and type.
    void baglantilarTutarli();

    QStringList goruntu();

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

#define STOCK_BACKENDS(Suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
