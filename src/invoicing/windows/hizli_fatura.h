#pragma once

class QWidget;

// A new invoice of type Tip (1 purchase, 2 sale) for account Crsirano (0: none) started from
// another area's window, in the one invoice window when the invoice list holds it (it stays
// there), else in one made for the call. The invoice is saved with all its postings without a
// list refresh; gives the account of the saved invoice, 0 when nothing was saved.
int HizliFatura(QWidget* parent, int Tip, int Crsirano);

// The inspection of invoice Sirano, modally.
void FaturaIncele(QWidget* parent, int Sirano);

// Invoice Sirano in the invoice window for inspection, with the type Tip (1 purchase, 2 sale)
// giving its captions and settings; "Faturaya Ait Bilgiler Bulunamadı !.." when it is gone.
void BelgeFaturasiniIncele(QWidget* parent, int Tip, int Sirano);
