#pragma once

#include "platform/messages/messages.h"

#include <QString>

namespace ormo::db {
class Query;
}

// The help topic of a code through the given query; empty without a row. Throws on errors.
QString YardimKonusu(ormo::db::Query& Sorgu, int YardimKodu);
