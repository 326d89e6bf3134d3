#pragma once

#include "platform/report_data/data_set.h"

#include <QVariant>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// What a printed ledger voucher reads: its header row and its lines in line order, each line
// with the code and name of its account (blank when the account is no longer in the chart).
struct MuhFisBasimVerisi {
    ormo::report::DataSet Baslik;   // frDbmuhfisbaslik: the Fishead row, none for a missing key
    ormo::report::DataSet Satirlar; // frDbmuhfissatir
};
MuhFisBasimVerisi MuhFisBasimVerisiOku(ormo::db::Connection& Baglanti, int FisSirano);

// The running totals of the printed lines: Sayfaborctoplami, Sayfaalatoplami and Sayfatoplami
// (credit minus debit) up to and including the line being printed, over the whole voucher.
// A line the report engine visits again is counted once. All it carries from line to line is
// in the report's variables, so that a page laid out again alone counts as the first time.
class MuhFisSayfaToplami {
public:
    // At the start of every run: the totals at 0 and SatirSayisi.
    void Basla(QVariantMap& Degiskenler, int SatirSayisi);
    // The row hook of the lines.
    void Satir(const ormo::report::DataSet& Satirlar, int Sira, QVariantMap& Degiskenler);
};
