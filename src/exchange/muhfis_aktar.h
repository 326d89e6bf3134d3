#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// The ledger voucher lines of a date range handed to other accounting programs: gathered in the
// work table Dfistemp, then written as Eta's fixed-width text file "Muhfis.txt" or as TeknoMax's
// XML file "Muhfis.xml" in a folder. A file is written under a temporary name and takes its own
// name only when it is whole.

// Empties Dfistemp and fills it with one statement: every line of every voucher dated from Bas
// to Son whose account is in the chart, with the account's key (the list and the files take its
// code and name from the chart). Returns the lines.
int MuhfisSatirlariniGetir(ormo::db::Connection& Baglanti, const QDate& Bas, const QDate& Son);

// Every "." of Metin as a blank.
QString NoktalariBoslukYap(const QString& Metin);

// The line numbers of the text file: from 0 in every voucher, in the order of the lines.
class FisSatirNoVer {
public:
    int operator()(int Fis);

private:
    int fis_ = 0;
    int no_ = -1;
};

enum class MuhfisSonucu { Bos, Yazildi, Yazilamadi };
// Remove the file of their name in Klasor first; write nothing when Dfistemp is empty.
MuhfisSonucu MuhfisMetinYaz(ormo::db::Connection& Baglanti, const QString& Klasor);
MuhfisSonucu MuhfisXmlYaz(ormo::db::Connection& Baglanti, const QString& Klasor);
