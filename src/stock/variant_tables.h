#pragma once

namespace ormo::db {
class Schema;
}

// Colours (Renkler), size sets with their ordered sizes (Bedenler, Bedensatir) and the colour x
// size variants of the stock cards (Renkbeden).
void RenkBedenTablolariTanimla(ormo::db::Schema& schema);
