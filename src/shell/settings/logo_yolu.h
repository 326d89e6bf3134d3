#pragma once

#include <QString>

namespace ormo::db {
class Query;
}

// The file of the company's logo picture (Params.Logoresim), written on Sorgu (closed first);
// an empty path clears it. Database errors reach the caller.
void LogoYoluYaz(ormo::db::Query& Sorgu, const QString& Yol);
