#pragma once

#include "invoicing/fatura_basim.h"

class QMenu;
class QWidget;

// Printing saved invoices on the company's invoice forms (form type 1), and the proforma
// invoice, for the invoice list.

struct FaturaBasimIstegi {
    FaturaBasimSecimi Secim;
    bool Onizleme = true;   // modes 1 to 3 preview first (Fatonizleme 0)
    bool Fatirstar = false; // the delivery-note numbers carry their dates
};

// Chooses the form and prints: without an invoice form "Tanımlı Form Bulunamadı !.."; with one,
// at once; with several, Menu lists them (then a line and the hint) and pops up 60 pixels left
// of and 50 below the centre of Pencere, a click printing on that form.
void FaturaFormSec(QWidget* Pencere, QMenu& Menu, const FaturaBasimIstegi& Istek);

// Prints the invoices of the request on form FormSirano, one run of the document each, in
// document number order. Mode 4 prints pages 1 to 99 of each straight to the printer. A missing
// form or document file stops before anything prints, as does a document without FATURANO or
// YAZIYLA (the report engine's error).
void FaturaYazdir(QWidget* Pencere, int FormSirano, const FaturaBasimIstegi& Istek);

// The proforma of invoice Sirano on "Raporlar/Proforma.frf" (the program's own layout is written
// there when the file is missing): previewed, or opened in the designer.
void ProformaFaturaBas(QWidget* Pencere, int Sirano);
void ProformaFaturaTasarla(QWidget* Pencere, int Sirano);
