#pragma once

#include "platform/db/connection.h"
#include "platform/db/row_writer.h"
#include "stock/belge_satir_girisi.h"
#include "support/db/test_backends.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A company database on one backend with the named company tables and the temporary database of
// the invoice window's line work tables attached.
class SatirTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void kur(const QStringList& SirketTablolari);

    ormo::db::Connection& c() { return *c_; }
    // A stock card with key Stsirano, code Stokkod and the given columns.
    void kart(int Stsirano, const QString& Stokkod, const ormo::db::RowValues& Diger = {});
    void ekle(const QString& Tablo, const ormo::db::RowValues& Degerler);
    // An empty line numbered Dfsatirno; its key.
    int satir(int Dfsatirno, const ormo::db::RowValues& Degerler = {});
    QVariant sutun(int Sirano, const QString& Sutun);
    int satirSayisi(const QString& CalismaTablosu, const QString& Kosul = QStringLiteral("1 = 1"));
    // Dfsatirno -> Dfstokkod in line order.
    QStringList satirKodlari();

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

#define SATIR_BACKENDS(Suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
