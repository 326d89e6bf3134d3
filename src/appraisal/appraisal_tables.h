#pragma once

namespace ormo::db {
class Schema;
}

// The appraisal files (Degertalep) of the company database. Their lookups (Degertip,
// Degernitelik, Degerrapor) are the definition kinds 15 to 17 and are declared with them.
void DegerlemeTablolariTanimla(ormo::db::Schema& schema);
