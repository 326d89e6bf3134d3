#pragma once

#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_record.h"

#include <vector>

namespace ormo::db {
class Connection;
}

// The delivery-note lines in the work tables of the entry dialog: Dirssatir (the lines being
// edited), Dirsasil (the stored lines as they were when the dialog opened) and Drenksatir (their
// colour/size quantities). Baglanti is the company connection with the temporary database
// attached.

// Empties the three tables and fills them for dialog mode Mod (1 new, 2 edit, 3 copy,
// 4 inspect, 9 new template, 10 template edit) from note or template B: an edit or an
// inspection loads the stored lines as they are; a copy loads the source's lines as new ones
// (no stock movement, no loaded values, colour/size rows as new rows), so the source is never
// touched; a new note from a template (B.Sablon) and a template edit load the template's lines.
// Returns the number the next line gets.
int IrsSatirlariYukle(ormo::db::Connection& Baglanti, int Mod, const IrsaliyeKaydi& B);

// The lines of Dirssatir that carry a card, in line order, as the save takes them; a line that
// was loaded keeps its key and its values as loaded.
std::vector<IrssatirKaydi> IrsSatirlariniOku(ormo::db::Connection& Baglanti);
// The lines' colour/size quantities of the work table Drenksatir, as the save takes them.
std::vector<IrsRenkBeden> IrsRenkBedenleriniOku(ormo::db::Connection& Baglanti);
