#pragma once

#include "orders/irsaliye_record.h"

#include <QDate>
#include <vector>

namespace ormo::db {
class Connection;
}

// The one writer of delivery-note templates (Irssabbas and their lines Irssabsat): a stored
// note without a number from which ready notes are made. Each save and delete is one
// transaction, retried whole on another user's lock; keys are the table's next key.
class IrsaliyeSablonServisi {
public:
    explicit IrsaliyeSablonServisi(ormo::db::Connection& Baglanti);

    // Mod 9 a new template, 10 an edit of template B.Sirano. The number is emptied. Satirlar are
    // the lines as entered (a line without a card is none): a line without a key gets a new one,
    // a line on the card it was loaded with is updated, a line whose card changed is written
    // again under its key; a loaded line (Yuklenenler, the keys the dialog loaded) no longer
    // among them goes. A line keeps its expense, currency and lot; it carries no order. On
    // return B holds the key.
    void SablonKaydet(IrsaliyeKaydi& B, const std::vector<IrssatirKaydi>& Satirlar, int Mod,
                      const std::vector<int>& Yuklenenler);
    // The template's lines, then its header. False when it is gone.
    bool SablonSil(int Sirano);
    // False when the template is gone.
    bool SablonGetir(int Sirano, IrsaliyeKaydi& B);

    // A template for every account with invoices (cancelled ones left out) and no template yet:
    // dated Bugun, of sales type, one line per card of its sales invoice lines with the line
    // number of the card's first line, the price, quantity, base quantity and unit of its last
    // line (the highest key) and the first VAT rate; an account with purchases only gets a
    // template without lines. Existing templates stay. Returns how many were made.
    int SonFaturalardanOlustur(const QDate& Bugun);

private:
    ormo::db::Connection& baglanti_;
};

// The keys of the lines the entry dialog loaded (its work table Dirsasil; 0 left out).
std::vector<int> IrsYuklenenSatirKeyleri(ormo::db::Connection& Baglanti);
