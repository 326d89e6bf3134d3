#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ormo::db {
class Connection;
}

// The report catalogue (table Rapors of the general database, reached through the connection
// Genel) and its layout files in the "Raporlar" folder of the program folder. Layout names are
// plain file names: a name with a folder separator or ".." never reaches the file system.

struct RaporKaydi {
    QString Raporadi;
    QString Rapacik;
    int Raportip = 0;
    int Default = 0; // 1 shipped, 2 the user's own
};

QString RaporlarKlasoru(); // the program folder + "Raporlar/"
bool RaporAdiGecerli(const QString& Ad);
// Folder + name + extension, empty for a name that is not plain.
QString RaporDosyaYolu(const QString& Ad, const QString& Uzanti = QStringLiteral(".frf"));

// The rows of a kind in the order the database returns them.
std::vector<RaporKaydi> RaporlariOku(ormo::db::Connection& Genel, int Raportip);
QStringList RaporAciklamalari(ormo::db::Connection& Genel, int Raportip);

// The layout file of a description (the first row whose Rapacik equals it, case ignored);
// empty when there is no row or its file is missing. Uyar: a missing row is told.
QString RaporDosyasiBul(ormo::db::Connection& Genel, const QString& Aciklama, bool Uyar);
// A user layout of the kind: the kind's shipped layout is copied to the new name when no file
// of that name exists yet (an existing file is reused), then the row is added with Default 2.
// False (after "Rapor Dosyası Oluşturulamadı !..") when the file cannot be made.
bool RaporKaydiEkle(ormo::db::Connection& Genel, int Raportip, const QString& Dosyaadi,
                    const QString& Rapaciklama);
void RaporAciklamasiDegistir(ormo::db::Connection& Genel, const RaporKaydi& Kayit,
                             const QString& YeniAciklama);
// Deletes a user row (Default 2); shipped rows stay. The file stays on disk either way.
bool RaporKaydiSil(ormo::db::Connection& Genel, const RaporKaydi& Kayit);
