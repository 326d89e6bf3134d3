#pragma once

#include "support/company_fixture.h"
#include "warehouse/recete_satirlari.h"
#include "warehouse/uretim_data.h"

#include <QString>
#include <string>
#include <vector>

// A company with the production tables, the recipe work tables of the seat, stock cards 1
// "BRT" Baret, 2 "YLK" Reflektörlü Yelek and 3 "SET" Saha Ekipman Seti, and the expense types
// 1 "ISC" İşçilik and 2 "NAK" Nakliye.
class ProductionTest : public CompanyTest {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return db(); }
    // An incoming (Stislem 1) or outgoing (2) movement of a card at a net unit price.
    void hareket(int Stharkod, int Stsirano, int Stislem, double Stnetfiy);
    // A new stored recipe of the lines (Durum 1), its key.
    int recete(const QString& Kod, const std::vector<ReceteCalismaSatiri>& Satirlar,
               const QStringList& Resimler = {});
    // "SET-01": inputs Baret 1 and Yelek 2, output the set 1, İşçilik 25.
    int set01(const QStringList& Resimler = {});
    // Every row of the recipe tables and the reserved codes, to compare before and after.
    std::string goruntu();
    // The stored lines of a recipe as "Satirno:Tur:Stsirano:Gidersira:Miktar", in line order.
    QStringList satirlar(int USirano);
};

// A line as the work table hands it to the save.
ReceteCalismaSatiri satir(int Satirno, int Tur, int Stsirano, double Miktar, int Durum = 1,
                          int Sirano = 0);
