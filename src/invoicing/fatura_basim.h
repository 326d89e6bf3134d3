#pragma once

#include "platform/report_data/data_set.h"

#include <QString>
#include <QVariantMap>
#include <vector>

namespace ormo::db {
class Connection;
}

// Which saved invoices a print run of the invoice list covers, what each printed invoice hands
// to its form's document, and the data of the proforma invoice.

// Mode 1 the current invoice Sirano; 2 the sales invoices (type 2) of its date; 3 the sales
// invoices whose document number lies in [Basno, Bitno]; 4 the sales invoices of its date from
// its document number on.
struct FaturaBasimSecimi {
    int Mod = 1;
    int Sirano = 0;
    QString Basno, Bitno;
};

struct FaturaBasimBasligi {
    int Sirano = 0;
    double Ftutar = 0;
    double Fdoviz = 0;
};

// The headers to print, in document number order (then by key). Document numbers compare the
// Turkish way, as the list sorts them.
std::vector<FaturaBasimBasligi> FaturaBasimListesiAc(ormo::db::Connection& Baglanti,
                                                     const FaturaBasimSecimi& Secim);

// The document numbers of the delivery notes of the invoice, in their key order, joined with
// ", "; with Tarihli each followed by "-" and its date. Empty when there is none.
QString FaturaIrsaliyeNolari(ormo::db::Connection& Baglanti, int Sirano, bool Tarihli);

// The named values a form's document receives for one invoice: FATURANO, YAZIYLA, YAZIYLAENG,
// YAZIYLADOVIZ, YAZIYLADOVIZENG and IRSNO. The amounts in words use the form's unit names
// (Tamyazi, Krsyazi); the currency amount the default names.
QVariantMap FaturaBelgeDegerleri(ormo::db::Connection& Baglanti, const FaturaBasimBasligi& Fatura,
                                 const QString& Tamyazi, const QString& Krsyazi, bool Fatirstar);

// The proforma's data: the invoice with its account card (one row) and its lines with their
// stock cards, in line order.
struct ProformaVerileri {
    ormo::report::DataSet Baslik;
    ormo::report::DataSet Satirlar;
};
ProformaVerileri ProformaVerileriniAc(ormo::db::Connection& Baglanti, int Sirano);
