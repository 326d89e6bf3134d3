#pragma once

namespace ormo::db {
class Schema;
}

// The staff area's tables of the company database: the cards (Personel), their movements
// (Perhar), the movement types (Phartip, with their rows), the bonus groups (Tspirgr), and the
// vehicles and routes.
void PersonelTablosuTanimla(ormo::db::Schema& schema);
