#pragma once

#include "invoicing/fatura_kayit_girdisi.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/row_writer.h"
#include "support/db/test_backends.h"

#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A company database on one backend with the tables an invoice save touches, a temporary
// database with the invoice window's work tables, three stock cards and two accounts.
class FaturaKayitTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return *c_; }

    // A cleared header of invoice type Tur as the window fills it.
    FaturaBilgi baslik(int Tur, int Crsirano = 1, int Depo = 1);
    // A line appended to Dfatsatir and calculated by the line arithmetic; its work-table key.
    int satir(int Stsirano, double Miktar, double Fiyat, double Kdv = 18, double Iskonto = 0,
              const ormo::db::RowValues& Diger = {});
    void satirGuncelle(int Sirano, const ormo::db::RowValues& Degerler);
    void satirSil(int Sirano);
    // The header totals from the lines, with an invoice-level discount rate.
    void toplamla(FaturaBilgi& f, double SonIskonto = 0);
    // What the window hands over, read from the work tables.
    FaturaKayit kayit(int KayitTipi);
    void kaydet(FaturaBilgi& f, const FaturaKayit& k);
    // Invoice Sirano read and its lines and colour/size rows put into the work tables, as the
    // window loads an invoice for editing. The work-table key of line FsSatirno is satirKey().
    FaturaBilgi duzenle(int Sirano);
    int satirKey(int Dfsatirno);

    QVariant deger(const QString& sql, const QVariantMap& p = {});
    double sayi(const QString& sql, const QVariantMap& p = {}) { return deger(sql, p).toDouble(); }
    int satirSayisi(const QString& tablo, const QString& kosul = QStringLiteral("1 = 1"),
                    const QVariantMap& p = {});
    double kart(const QString& sutun, int Stsirano);
    double cari(const QString& sutun, int Crsirano);
    // A card's totals and warehouse columns against its movements; an account's against its
    // movements.
    void kartTutarli(int Stsirano);
    void cariTutarli(int Crsirano);

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

// The tables an invoice save touches, to create on a fresh database.
void FaturaTablolariniKur(ormo::db::Connection& c);

#define FATURA_BACKENDS(Suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
