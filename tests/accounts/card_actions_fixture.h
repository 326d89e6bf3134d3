#pragma once

#include "card_fixture.h"

#include <QDate>
#include <QString>

// The card screens' tables with those the card list's actions read and write: cheques and
// notes, stock cards and their special prices, meetings, movement types and boxes, the price
// template's work table; the user "ALI" holds every right of every area.
class CardActionsTest : public CardTest {
protected:
    void SetUp() override;

    // Every area's rights field of the user, the given one with `rights`.
    void areaRights(const QString& field, const QString& rights);
    void cheque(int card, int kind, int state, double amount, const QDate& due = {});
    void note(int card, int kind, int state, double amount);
    void stockCard(int key, const QString& code, const QString& name);
    void specialPrice(int card, int stock, double price);
    int box(const QString& code);
};
