#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/company_fixture.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user with a company database holding the tables the stock picker, the
// colour/size, batch and warehouse windows read, on one backend, with the work tables attached.
// The colour/size movements, transfer lines and delivery-note lines of areas not built here are
// stood in for by small tables of the columns these windows read.
class StokPencereTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Kart {
        int Stsirano;
        const char* Stokkod;
        const char* Stokadi;
        const char* Barkod = "";
        int Stokgrup = 0;
        int Stokaltgr = 0;
        int Aktif = 0;
        double Alinan = 0;
        const char* Kdvorani = "";
        int Bedentip = 0;
    };
    void kartEkle(const Kart& k);
    void grupEkle(int Sirano, const QString& Aciklama);
    void altGrupEkle(int Sirano, int Grupsira, const QString& Aciklama);
    void renkEkle(int Sirano, const QString& Kod);
    // A size set with its lines 1..n.
    void bedenEkle(int Sirano, const QString& Kod, const QStringList& Adlar);
    void kullaniciEkle(const QString& Kod, const QString& Stok);

    // The rows `sql` reads, each row's columns joined with " ".
    QStringList satirlar(const QString& sql, const QVariantMap& params = {});
    double sayi(const QString& sql, const QVariantMap& params = {});
};
