#pragma once

#include <QString>
#include <initializer_list>

class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ormo::db {
class Connection;
}

// The stock fields of the report filters: a code or name field whose ellipsis (or F10) opens
// the stock picker and takes the picked card's code (or name).
struct StokRaporAlani {
    QLineEdit* Alan = nullptr;
    QToolButton* Dugme = nullptr;
    bool Ad = false;

    // The field and its button, named Ad and "Sb" + Ad, side by side in the returned widget.
    QWidget* olustur(QWidget* parent, const QString& Adi, bool StokAdi);
    // The picker over `parent`; nothing changes when no card is chosen.
    void sec(QWidget* parent) const;
};

// F10 in one of a report's stock fields: its picker; false for another field.
bool StokAlaniSec(std::initializer_list<const StokRaporAlani*> Alanlar, const QWidget* Alan,
                  QWidget* parent);

// The first choice of a report's " Sıralama " group checked again.
void SiralamaIlki(QWidget* Siralama);

// The stock-group lookup of the reports and the count: every card first ("___TÜM KAYITLAR___",
// key -2), then each group with its card count, none chosen. A group condition applies only to
// a key above 0.
void StokGrupKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu);

// A lookup of the warehouses showing `Gosterilen` (Depokod or Depoadi), key 0 first.
void DepoKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu, const QString& Gosterilen);
