#pragma once

#include <QString>

// Process-wide values of the open session, set at company selection and read everywhere.
inline QString Kullanici;  // logged-in user code, 8 characters at most
inline QString SirketKodu; // open company code, 15 characters at most
inline QString SirketAdi;
inline int VeritabTipi = 1; // Firma.Veritab of the open company

// Back to the state before any login (start of a run, and between tests).
void SurecDegerleriniSifirla();
