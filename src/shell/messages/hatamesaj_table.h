#pragma once

namespace ormo::db {
class Schema;
}

// Help codes of the message windows, in the general database.
void HatamesajTablosuTanimla(ormo::db::Schema& schema);
