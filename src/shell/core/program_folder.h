#pragma once

#include <QString>

// The folder the original kept beside its executable ("Common", "Dedozaz", "Raporlar").
// ORMO_DATA_DIR names another one for tests and packaged installs. Ends with a separator.
QString ProgramKlasoru();

// The application's end as the original asked for it: the request is remembered so that a
// message loop that has not started yet is never entered.
void UygulamaSonlandir();
bool UygulamaSonlandirilacak();
void UygulamaSonlandirmaIsteginiSil();
