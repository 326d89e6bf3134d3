#pragma once

namespace ormo::db {
class Schema;
}

// The staff area's tables of the company database: the cards (Personel), their movements
// (Perhar), the movement types (Phartip, with their rows) and the bonus groups (Tspirgr).
void PersonelTablosuTanimla(ormo::db::Schema& schema);
