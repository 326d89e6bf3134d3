#pragma once

#include "platform/db/table_def.h"

#include <vector>

// The declared tables of each database, in creation order. Each area declares its own tables
// (`declareTables`, `declareGeneralTables`); the program's wiring installs them here once, and
// creating or reading a database runs them.
using TabloTanimlari = void (*)(ormo::db::Schema& schema);
void VeritabaniKatalogunuKur(std::vector<TabloTanimlari> Genel, std::vector<TabloTanimlari> Sirket);

ormo::db::Schema GenelVeritabaniSemasi();
ormo::db::Schema SirketVeritabaniSemasi();
