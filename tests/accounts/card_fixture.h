#pragma once

#include "support/company_fixture.h"

#include <QString>
#include <QVariant>

// A logged-in user "ALI" with every card right and a company database holding only the tables
// the card screens read, on one backend.
class CardTest : public CompanyTest {
protected:
    void SetUp() override;

    int count(const QString& table, const QString& where = {});
    void setting(const QString& column, const QVariant& value); // one column of Params
    void rights(const QString& cari, int level = 0);            // the user's User.Cari
    // A card with a code, title and the columns given; returns its key.
    int card(const QString& code, const QString& title, const QVariantMap& columns = {});
    // A movement of a card: Islem 1 credit, 2 debit.
    void movement(int card, int islem, double amount, double currencyAmount = 0);
    void group(int key, const QString& name, int colour = 0);
    void ledgerAccount(const QString& code);
};
