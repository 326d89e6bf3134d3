#pragma once

class QLabel;
class QWidget;

namespace ormo::db {
class Connection;
}

// The labels with a card's key, code and name that the windows for one card show above their
// fields or grid.
struct StokKartEtiketleri {
    QLabel* LStsirano = nullptr;
    QLabel* LStokkod = nullptr;
    QLabel* LStokadi = nullptr;

    // A row with the three labels, named as above.
    QWidget* olustur(QWidget* parent);
    // The card with that key; a missing card leaves the code and name empty.
    void doldur(ormo::db::Connection& Baglanti, int Stsirano) const;
};
