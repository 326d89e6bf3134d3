#pragma once

// The process-wide values are the windows' and the shell's. The record layers and services of
// the areas take their session from the connection they are handed (shell/core/oturum.h): the
// build gives their libraries a header of this name that refuses to compile.

#include "shell/core/kullanici_ayarlari.h"
#include "shell/core/oturum.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The incremental-search key map every list starts with: each entry is a character, the
// virtual-key code of the key that gives it, and ";".
QString VarsayilanTusHaritasi();

// The session of this process, set at company selection; the data module sets it on its
// connections, so the services over them work for it.
inline Oturum SurecOturumu = [] {
    Oturum o;
    o.Ayarlar.Tuslar = VarsayilanTusHaritasi();
    return o;
}();

// Process-wide values of the open session, read by the windows and the shell: the session's own.
inline QString& Kullanici = SurecOturumu.Kullanici;
inline QString& SirketKodu = SurecOturumu.SirketKodu;
inline QString& SirketAdi = SurecOturumu.SirketAdi;
inline int& VeritabTipi = SurecOturumu.VeritabTipi;

// The user's allowed date range (User.Bastar, User.Bittar), both days included.
inline QDate IzinBastar;
inline QDate IzinBittar;

inline TKullaniciAyarlari KullaniciAyarlari;

inline constexpr quint32 DugmeYuzuRengi = 0xFF00000F; // the platform's button face
inline constexpr quint32 AcikSariRenk = 0x0080FFFF;   // default focused-field colour

struct TEkranRenkleri {
    quint32 Tahekrrenk = DugmeYuzuRengi; // entry dialogs of the collecting side
    quint32 Odeekrrenk = DugmeYuzuRengi; // entry dialogs of the paying side
    quint32 Aktedrenk = AcikSariRenk;    // the edit field that has the focus
};
inline TEkranRenkleri EkranRenkleri;

// Currency groups and columns in entry dialogs and lists.
inline bool& DovizliCalisma = SurecOturumu.DovizliCalisma;

inline TProgramAyarlari& ProgramAyarlari = SurecOturumu.Ayarlar;

// Program type of appraisal firms and the series level of this product.
inline constexpr int DegerlemeProgramTipi = 35;
inline constexpr int UrunSeriSeviyesi = 3;

// Set by the dialogs of their areas while an instance exists, so callers reuse it.
inline bool FaturaGirisAcik = false;
inline bool RenkBedenFormuAcik = false;
inline bool CariHarFormuAcik = false;
inline bool CekFormuAcik = false;
inline bool SenetFormuAcik = false;

// The user's rights text User.Genel: the n-th character "1" grants right n. Empty for a user
// barred from the open company.
inline QString GenelYetkiler;

// Back to the state before any login (start of a run, and between tests).
void SurecDegerleriniSifirla();
