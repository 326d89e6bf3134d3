#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Small databases of LKS (firm 5, period 1), Fet Okyanus and Vega Windows (firm 3, period 12)
// as SQL statements that build and fill their tables on a test server (MariaDB or SQL Server):
// what a newcomer tries the database takeovers on. The dates fall in the months before Bugun.
QStringList OrnekKaynakKomutlari(const QDate& Bugun);
// The same statements in one file, each ending with ";" on its own line's end.
void OrnekKaynaklariYaz(const QString& Dosya, const QDate& Bugun);
