#pragma once

#include "platform/db/table_def.h"

// The declared tables of each database, in creation order. Each area adds its own
// declarations here as it arrives; creating a database runs them.
ormo::db::Schema GenelVeritabaniSemasi();
ormo::db::Schema SirketVeritabaniSemasi();
