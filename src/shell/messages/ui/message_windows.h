#pragma once

#include <QString>

namespace ormo::db {
class Query;
}

namespace ormo::ui {

// Puts the message windows (TFOrmoMesaj, TFMesaj, THataGoster) behind the message layer and the
// lock wait window (TFKilitBekleme) behind the database layer's waits, once for the run; a
// scripted sink installed later still answers first.
void installMessageWindows();

} // namespace ormo::ui

// The help topic of a code in the general database of the data module, empty without a data
// module, without a row or when the lookup fails: what the message window offers as help.
QString YardimMetniBul(int YardimKodu);
// Opens the help page of a code when table Hatamesaj has a row for it.
void HataKoduGoster(ormo::db::Query& Sorgu, int YardimKodu);
void YardimSayfasiAc(const QString& YardimMetni);
