#pragma once

#include "orders/irsaliye_basim.h"

class QWidget;
struct FormKaydi;

// Prints the notes of the selection on a delivery-note form, one run of the document each, in
// document number order: modes 4 and 5 print pages 1 to 99 of each straight to the printer,
// the others preview first (Onizleme) or ask the print dialog. A missing document file stops
// before anything prints ("İrsaliye Formu Bulunamadı !.."), as does a document without
// IRSALIYENO or YAZIYLA (the report engine's error).
void IrsaliyeFormaBas(QWidget* Pencere, const FormKaydi& Form, const IrsaliyeBasimSecimi& Secim,
                      bool Onizleme);
