#pragma once

struct TProgramAyarlari;

namespace ormo::db {
class Query;
}

// The settings load of every company opening and of the closing of the parameters window:
// copies the fields of Params that windows follow into the process-wide values, and replaces
// a default cash box the user may not use by the user's first own box. What comes from the
// user (key map, authorised user) is left as the user settings load set it. A missing settings
// row or field raises the engine's error.
void ParametreleriYukle(ormo::db::Query& Sorgu, TProgramAyarlari& Ayarlar);
