#pragma once

#include <QString>

namespace ormo::db {
class Schema;
struct TableDef;
} // namespace ormo::db

// Version the build writes; a temporary database reading less is built again.
inline constexpr int GeciciVeritabaniSurumu = 282;

// The tables of the temporary database in creation order (the version table first), with the
// one row the build writes into RaporParams: the title of the open company. A declared table
// that has no place in the creation order, or a table of the order that no area declares, is a
// programming error and raises one.
ormo::db::Schema GeciciVeritabaniSemasi(const QString& FirmaUnvani);
// A declared table of the temporary database, its columns and indexes; a name no area declares
// is a programming error and raises one.
const ormo::db::TableDef& GeciciTablo(const QString& Ad);

// Declarations of the work tables, one call per owning area; the order of the calls does not
// matter, the creation order does.
void VersiyonTablosuTanimla(ormo::db::Schema& schema);
void CariCalismaTablolariTanimla(ormo::db::Schema& schema);
void StokCalismaTablolariTanimla(ormo::db::Schema& schema);
void FaturaCalismaTablolariTanimla(ormo::db::Schema& schema);
void DegerlemeKasaCekCalismaTablolariTanimla(ormo::db::Schema& schema);
void MuhasebeCalismaTablolariTanimla(ormo::db::Schema& schema);
void SiparisIrsaliyeCalismaTablolariTanimla(ormo::db::Schema& schema);
void DepoUretimCalismaTablolariTanimla(ormo::db::Schema& schema);
void PersonelRaporlamaCalismaTablolariTanimla(ormo::db::Schema& schema);
void DigerTurlerBirinciGrupTanimla(ormo::db::Schema& schema);
void DigerTurlerIkinciGrupTanimla(ormo::db::Schema& schema);
