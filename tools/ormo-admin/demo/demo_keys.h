#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

namespace ormo::admin {

// The keys the demo's parts hand on to the parts after them.
struct DemoAnahtarlari {
    QDate Bugun;
    int Kasasira = 0;
    QString Kasakod;
    std::vector<int> Personel;     // staff; the first ones are experts
    std::vector<int> Musteriler;   // customers; the first ones are banks ordering appraisals
    std::vector<int> Tedarikciler; // suppliers
    std::vector<int> Eksperler;    // external experts (account cards)
    std::vector<int> Hizmetler;    // service cards
    std::vector<int> Mallar;       // goods with barcodes
    int AciklamaKarti = 0;         // the card appraisal invoices are written against
    std::vector<int> Giderler;     // expense types
    std::vector<int> Gelirler;     // income types
};

// One part each: the chart of accounts (the general database's standard chart), definitions and
// settings, account cards, stock cards, the bank account with its movements, expense and income
// types and currency rates, invoices and cash, appraisal files.
void DemoHesapPlaniYaz(ormo::db::Connection& Sirket, ormo::db::Connection& Genel);
void DemoTanimlariYaz(ormo::db::Connection& c, DemoAnahtarlari& k);
void DemoCarileriYaz(ormo::db::Connection& c, DemoAnahtarlari& k);
void DemoStoklariYaz(ormo::db::Connection& c, DemoAnahtarlari& k);
// The web shop's settings and two menus, the goods filed under them.
void DemoWebAyarlariniYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
void DemoBankaVeTurleriYaz(ormo::db::Connection& c, DemoAnahtarlari& k);
void DemoBelgeleriYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
void DemoDegerlemeleriYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// A recipe: a field kit of goods the office has, its card and the labour's expense type.
void DemoUretimYaz(ormo::db::Connection& c, DemoAnahtarlari& k);
// Salaries and a branch on the staff cards, advances paid from the cash box and one handed back.
void DemoPersonelYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// Meetings held with customers by the staff.
void DemoGorusmeleriYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// A bank account, cheques received and given in the portfolio, carried-over cheques, and
// cheques moved on to each status that posts; promissory notes received and given.
void DemoCekleriYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// Cheque bordereaux over the demo cheques' bank account.
void DemoBordrolariYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// Special prices, an extra barcode, a price-history line and the extra fields of a card.
void DemoKartEkleriniYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// The opening voucher and two manual vouchers; outside the other parts' transaction (the draft
// they are typed on needs a work database attached).
void DemoMuhasebeFisleriniYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// A balance sheet and a summary income statement of the general database, from their templates.
void DemoMaliTablolariYaz(ormo::db::Connection& Genel);
// A shelf label definition "RAF" of the general database with its template in the program
// folder's "Raporlar".
void DemoBarkodEtiketiYaz(ormo::db::Connection& Genel, const QString& ProgramKlasoru);
// Serial numbers of goods bought and sold on the demo's invoices.
void DemoSeriNumaralariniYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// Three transfers between the main depot and the two branches, one of two lines.
void DemoDepoFisleriniYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// A finished work order of five field kits, over the goods the documents bought.
void DemoUretimEmriYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// A count of the warehouse ANK with one shortage and one surplus.
void DemoSayimYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// A second card of the copy paper with a movement of its own, to try the card merge on.
void DemoCiftKartYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// The vehicle 34AB123 with two fills of diesel from stock and an odometer reading, and a route
// to three customers.
void DemoAraclariYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// A sales representative with the van warehouse "PLS": a loading from the main depot, one
// day's sale SAT1 with a return and the day's settlement into the cash box.
void DemoPlasiyerYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// The first two staff members planned in the agenda, with six appointments this week.
void DemoAjandaYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);
// Three instalment customers (one with guarantors), a cash sale and an instalment sale with
// two cash collections and a partial one, and an instalment sale of two goods.
void DemoTaksitliSatislariYaz(ormo::db::Connection& c, const DemoAnahtarlari& k);

} // namespace ormo::admin
