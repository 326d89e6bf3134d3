#pragma once

namespace ormo::db {
class Schema;
}

// Company tables the invoice save writes beside the invoice itself: the colour/size movements of
// documents (Stokrenk) and the delivery-note text of an invoice (Fatirsno).
void FaturaBaglantiTablolariTanimla(ormo::db::Schema& schema);
