#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of the bank: the account cards, the movements and the movement types with the
// rows a new company starts with.
void BankaTablolariTanimla(ormo::db::Schema& schema);
