#pragma once

#include "accounts/carihar_record.h"
#include "accounts/filtre_kosulu.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ormo::db {
class Connection;
}

// The conditions of a movement filter (CariharFiltre, cleared by CariharFiltreTemizle) over
// Carihar joined to Carikart, in the order the list adds them; Bugun is the day the last days
// count back from. Slot i of the type arrays belongs to the i-th item of the dialog's type
// list; a slot whose flag is 0 and whose code is not 0 excludes that type. Dates compare whole
// days: the end day's movements are included whatever their time.
FiltreKosulu CariharFiltreKosulu(const CariharFiltre& Filtre,
                                 const QDate& Bugun = QDate::currentDate());

// The items of the dialog's type list: "code-name" of every movement type of this edition
// (Chartip.Progtip up to the series level), in code order.
QStringList CariharTipListesi(ormo::db::Connection& Baglanti);
// Chartip.Calistipi of a type (1 in, 2 out); 0 when the type does not exist.
int CariharTipYonu(ormo::db::Connection& Baglanti, int Carhartip);
