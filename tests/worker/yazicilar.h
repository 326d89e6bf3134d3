#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// The writers of documents that carry a unique number or code, as the several-users test drives
// them: each registers how it saves one document, and the test runs every registered writer in
// several processes at once on one company. A writer added later joins by registering here.
struct Yazici {
    QString Ad;
    QString Tablo, Anahtar, Numara; // the document table, its key and its number column
    // Whether the number is one the program proposed (every save stands, each number apart) or
    // one the user typed (of the processes saving one number, one saves and the others are
    // refused with Mesaj).
    bool Onerilen = false;
    QString Mesaj;
    // Saves document I: its number is I's own, the same in every process. Leaves the key and
    // the number saved; throws what the writer refuses with.
    std::function<std::pair<QVariant, QString>(ormo::db::Connection&, int I)> Kaydet;
};

const std::vector<Yazici>& Yazicilar();

// Saves delivery note I numbered Onek + I, and deletes it again when I is odd; true when it
// was deleted. The key and number saved in Anahtar and Numara.
// Delivery notes without a number for numbering by account group: Adet notes of one day and
// an "S" counter row starting at Baslangic with six digits.
void NumarasizIrsaliyeler(ormo::db::Connection& Baglanti, int Adet, int Baslangic);
// Numbers that day's notes by account group once; how many it numbered.
int IrsaliyeleriNumarala(ormo::db::Connection& Baglanti);

// Adet sales notes of each of accounts 1 and 2 on the writers' day (their stock movements
// dropped, the cards recounted), and one bulk invoicing run over that day; how many invoices it
// made.
void TopluFaturaIrsaliyeleri(ormo::db::Connection& Baglanti, int Adet);
int TopluFaturala(ormo::db::Connection& Baglanti);

bool IrsaliyeKaydetVeSil(ormo::db::Connection& Baglanti, int I, const QString& Onek,
                         QVariant& Anahtar, QString& Numara);
// Saves transfer I numbered Onek + I, edits it when I % 3 is 1 (another card, a line fewer,
// another destination) and deletes it when I % 3 is 2; true when it was deleted.
bool DepofisKaydetVeDegistir(ormo::db::Connection& Baglanti, int I, const QString& Onek,
                             QVariant& Anahtar, QString& Numara);
// Delivery note I numbered Onek + I: one piece of the card of order line SsSirano delivered to
// the order's account.
std::pair<QVariant, QString> SiparisSatiriniTeslimEt(ormo::db::Connection& Baglanti, int I,
                                                     const QString& Onek, int SsSirano);
// A sales invoice numbered Belgeno of the lines of delivery note Irsaliye, marking it invoiced;
// throws what the save refuses.
std::pair<QVariant, QString> IrsaliyeyiFaturala(ormo::db::Connection& Baglanti, int Irsaliye,
                                                const QString& Belgeno);
// The same for order I.
bool SiparisKaydetVeSil(ormo::db::Connection& Baglanti, int I, const QString& Onek,
                        QVariant& Anahtar, QString& Numara);
// The same for cheque I, given and received in turn, each edited once before the delete.
bool CekKaydetVeSil(ormo::db::Connection& Baglanti, int I, const QString& Onek, QVariant& Anahtar,
                    QString& Numara);
const Yazici* YaziciBul(const QString& Ad);

// A fresh company database for the writers: every company table, the cards, accounts, cash box
// and bank every writer's document points at.
void YaziciSirketiniKur(ormo::db::Connection& Baglanti);

// Running totals that differ from their movements: stock cards against stock movements and
// transfers, accounts against their movements. Empty when every total holds.
QStringList TutarsizToplamlar(ormo::db::Connection& Baglanti);
