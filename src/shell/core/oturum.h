#pragma once

#include "platform/db/connection.h"

#include <QString>

// The program's settings of the open company, loaded from Params at company selection.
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

// The session the record layers and services work for: who works, in which company, on which
// engine, with which of its settings. They read it from the connection they are handed
// (BaglantiOturumu), set on it by whoever opened the connection; the windows and the shell
// read the same values as the process-wide ones of process_values.h.
struct Oturum final : ormo::db::SessionValues {
    QString Kullanici;  // user code, 8 characters at most
    QString SirketKodu; // company code, 15 characters at most
    QString SirketAdi;
    int VeritabTipi = 1;         // Firma.Veritab of the open company
    bool DovizliCalisma = false; // currency groups and columns in entry dialogs and lists
    TProgramAyarlari Ayarlar;
};

// The session working over Baglanti. Throws std::logic_error when none was set: a save stamped
// with nobody would be lost to the change log.
const Oturum& BaglantiOturumu(const ormo::db::Connection& Baglanti);
