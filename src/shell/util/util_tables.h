#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of the shared routines: the counter row Msiranum, the key counters
// Anahtarsayac and the exchange rates Dovkur.
void OrtakRutinTablolariTanimla(ormo::db::Schema& schema);
// The key counters alone, for a database whose tables take keys but has no other shared
// routine tables (the general database).
void AnahtarSayacTablosuTanimla(ormo::db::Schema& schema);
