#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// Process-wide values of the open session, set at company selection and read everywhere.
inline QString Kullanici;  // logged-in user code, 8 characters at most
inline QString SirketKodu; // open company code, 15 characters at most
inline QString SirketAdi;
inline int VeritabTipi = 1; // Firma.Veritab of the open company

// The user's allowed date range (User.Bastar, User.Bittar), both days included.
inline QDate IzinBastar;
inline QDate IzinBittar;

// Colours are 32-bit colour values; system colours carry the high byte 0xFF.
struct TKullaniciAyarlari {
    QString Gridfont; // 15 characters at most
    int Gridfontsize = 0;
    quint32 Gridcol = 0;
    quint32 Gridcol1 = 0;     // odd rows
    quint32 Gridcol2 = 0;     // even rows
    quint32 Gridhcol = 0;     // font of the selected cell
    quint32 GridhBackcol = 0; // background of the selected cell
};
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
inline bool DovizliCalisma = false;

// The incremental-search key map every list starts with: each entry is a character, the
// virtual-key code of the key that gives it, and ";".
QString VarsayilanTusHaritasi();

struct TProgramAyarlari {
    bool Depo = false;
    bool Stokliste = false;
    bool RenkBeden = false;
    bool Otvvaryok = false;
    bool IsTakibi = false;
    bool SiparisSec = false;
    bool IrsaliyeSec = false;
    int ProgramTipi = 0;  // 35 while a company is open
    int SeriSeviyesi = 0; // 3 while a company is open
    int BankaTaraf = 0;
    int CariTaraf = 0;
    int Defkasa = 0;
    QString Tuslar; // 75 characters at most
    bool YetkiliKullanici = false;
    bool TarihKilidi = false;
};
inline TProgramAyarlari ProgramAyarlari = [] {
    TProgramAyarlari a;
    a.Tuslar = VarsayilanTusHaritasi();
    return a;
}();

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
