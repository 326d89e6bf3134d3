#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ormo::db {
class Connection;
}

// The layouts that come with the program, one or more per report kind, so that a new
// installation prints at once. Each area adds the layouts of its kinds here.
struct SunulanRapor {
    const char* Raporadi; // file "Raporlar/<Raporadi>.frf"
    const char* Rapacik;
    int Raportip;
};
const std::vector<SunulanRapor>& SunulanRaporlar();

// The layouts a window loads by their file name alone, in no catalogue ("RMuskal").
const QStringList& SunulanDosyaRaporlari();

// The account statement's layouts, listed in their own catalogue (Rapor2, Doviz 0).
struct SunulanEkstreSablonu {
    const char* Raporadi; // file "Raporlar/<Raporadi>.frf"
    const char* Rapacik;
};
const std::vector<SunulanEkstreSablonu>& SunulanEkstreSablonlari();

// Writes the shipped layouts into "Raporlar" of the program folder (a file already there is
// kept: it may hold the user's changes), those of the catalogues with their rows with Default 1
// where missing (the statement's in Rapor2 after the rows already there), in one transaction.
void SunulanRaporlariKur(ormo::db::Connection& Genel, const QString& ProgramKlasoru);

// Makes sure the layout "Raporlar/<Ad>.frf" exists: the program's own layout of that name is
// written when it is missing (a file already there is kept). False when it still does not exist.
bool SunulanRaporDosyasiKur(const QString& Ad);
