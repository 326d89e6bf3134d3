#pragma once

#include "reporting/formlar.h"

class QWidget;

// What the form list does with a form's document: design it (invoice forms first pointed at a
// real invoice) and preview it with a sample document.

// Backs the file up as file + "1" and sets the document's FATURANO design value to the first
// invoice's key. False when there is no invoice (after the message), the document has no
// FATURANO parameter, or the file cannot be written.
bool FaturaFormuHazirla(const QString& Dosya);

// Opens the designer on the form's document, made from its template when missing.
void FormTasarla(const FormKaydi& Form, QWidget* Parent = nullptr);

// The first invoice (type 1) or delivery note (type 6) as a sample: key and amount.
bool DenemeBelgesiBul(int Formtip, int& Sirano, double& Tutar);

// Previews the form's document on a sample document (title "Ormo Form Tanımlama").
void FormOnizle(const FormKaydi& Form, QWidget* Parent = nullptr);
