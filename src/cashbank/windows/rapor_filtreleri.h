#pragma once

#include "platform/report_data/data_set.h"
#include "reporting/windows/tur_listesi.h"

#include <QDate>
#include <QList>
#include <QString>

class QComboBox;
class QFormLayout;
class QListWidget;
class QTableView;

namespace ormo::ui {
class DateEdit;
}

// Fields the cash, bank, income and expense reports share.

// "Tümü", "Ocak" ... "Aralık".
QComboBox* ayListesi(QWidget* parent);
// A month chosen: its last day of Bugun's year as the last date, and as the first date its first
// day (SadeceAy) or 1 January; "Tümü" or nothing: the whole year.
void aySecildi(int Ay, bool SadeceAy, ormo::ui::DateEdit* Bas, ormo::ui::DateEdit* Bit,
               const QDate& Bugun);

// The cash boxes by code, showing the name; the empty entry is every box.
void kasaKutusuDoldur(QComboBox* Kutu);

// A data set shown in a read-only grid with the columns' captions.
void veriyiGoster(QTableView* Grid, const ormo::report::DataSet& Veri);

// The running balance of a cash list while a layout prints it: from the first row on, each row
// whose key differs from the one before adds Giren - Cikan (SatirBakiye) and its currency
// amount, signed by the side (SatirDovBakiye, with currency work).
void yuruyenBakiye(const ormo::report::DataSet& d, int Satir, QVariantMap& v, bool Dovizli);
