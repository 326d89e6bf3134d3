#pragma once

#include "support/company_fixture.h"

#include <QString>
#include <QVariantMap>

// A logged-in user "ALI" with every current-account right, a company database with the tables
// of the movement screens on one backend, its work database attached, and a scripted account
// picker that chooses the card named by pick().
class MovementTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"),
              const QVariantMap& params = {});
    double number(const QString& sql, const QVariantMap& params = {});

    void card(int Crsirano, const QString& Carikod, const QString& Unvan, double Borc = 0,
              double Alacak = 0);
    int box(const QString& Kasakod); // returns its Sirano
    void rights(const QString& Cari);
    // A stored movement as another screen would have written it; returns its key.
    int movement(int Crsirano, int Tur, double Miktar, const QString& Carifisno = {},
                 const QVariantMap& extra = {});
    void pick(int Crsirano) { picked_ = Crsirano; }

    int picked_ = 0;
};
