#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of cash and bank (bank_tables.h): boxes, cash movements, cash movement types
// with the rows a new company starts with, the general expense and income lines and their types
// and kinds.
void KasaTablolariTanimla(ormo::db::Schema& schema);
