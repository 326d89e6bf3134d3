#pragma once

#include "support/company_fixture.h"

#include <QString>
#include <QVariantMap>

// A logged-in user "ALI" with every stock right, a company database with the tables of the stock
// movement screens and of the documents that own movements, on one backend, and scripted stock
// and account pickers that choose the card and account named by pick().
class StokHareketTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"),
              const QVariantMap& params = {});
    double number(const QString& sql, const QVariantMap& params = {});

    // A card of base unit "Adet" with "Koli" of 12 as its second unit.
    void card(int Stsirano, const QString& Stokkod, int Stokgrup = 0);
    void account(int Crsirano, const QString& Carikod);
    int box(const QString& Kasakod); // returns its Sirano
    void group(int Sirano, const QString& Aciklama);
    // Group 1 "Boya" with card A in it, card B without a group, account 1 "S001".
    void cardsAndAccount();
    // A movement as another area writes it, through the writer; returns its key.
    int movement(int Stsirano, int Sttur, double Miktar, const QString& Stfisno = {},
                 const QDate& Sttarih = QDate::currentDate(), const QVariantMap& extra = {});
    double onHand(int Stsirano); // Alinan - Satilan
    double alacak(int Crsirano);
    double borc(int Crsirano);
    void pick(const QString& Stokkod, int Crsirano) {
        pickedCard_ = Stokkod;
        pickedAccount_ = Crsirano;
    }

    QString pickedCard_;
    int pickedAccount_ = 0;
};
