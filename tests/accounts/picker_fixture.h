#pragma once

#include "support/company_fixture.h"

#include <QStringList>
#include <QVariant>

// A logged-in user with a company database of only the tables the account windows read, on
// one backend: cards, groups, movements and their types, boxes, settings, and the work table
// of the bulk passive assignment in the attached work database.
class PickerTest : public CompanyTest {
protected:
    void SetUp() override;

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
};
