#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace ormo::db {
class Connection;
}

// The columns the logged-in user shows on each screen (EkranAlan): one row per user, screen
// (Modul) and shown column caption.

bool EkranAlaniVar(ormo::db::Connection& Baglanti, const QString& Modul, const QString& Alan);

// The user's choice of the column window, one entry per column with whether it is ticked: a
// ticked column without its row gets one, an unticked one loses its row. One transaction.
void EkranAlanSecimiKaydet(ormo::db::Connection& Baglanti, const QString& Modul,
                           const std::vector<std::pair<QString, bool>>& Secim);

// The rows of a screen's first use: one per column, a caption that repeats only once. One
// transaction.
void EkranAlanlariEkle(ormo::db::Connection& Baglanti, const QString& Modul,
                       const QStringList& Alanlar);
