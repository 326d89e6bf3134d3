#pragma once

#include "platform/db/connection.h"
#include "shell/core/kullanici_ayarlari.h"
#include "shell/login/firma_listesi.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace ormo::db {
class Query;
}

// What a confirmed login sets. The checks gather it; nothing takes effect before all passed.
struct TGirisBilgileri {
    QString Kullanici;
    QDate Bastar;
    QDate Bittar;
    TKullaniciAyarlari Ayarlar;
    int VeritabTipi = 1;
    QString SirketAdi;
    QString SirketKodu;
    // Kinds 1 and 2: the company file; kind 3: the database name. Kept whole: Dizin holds up
    // to 255 characters.
    QString SirketDosyasi;
    ormo::db::ConnectionTarget SirketHedefi;
    ormo::db::ConnectionTarget GeciciHedef; // the user's temporary database
};

// The checks of a login confirmation, in their order. A refusal shows its warning and returns
// false. K_Users reads User from the general database; DBSirket is connected to the chosen
// company for the barred-user test and let go again, after its file (kinds 1 and 2) was found
// usable; KilitBekleniyor runs with true when the login begins to wait for a file another program
// holds and with false when the wait ends.
// Engine errors travel to the caller.
bool GirisDenetle(ormo::db::Query& K_Users, ormo::db::Connection& DBSirket,
                  const std::vector<TFirmaKaydi>& Firmalar, const QString& KullaniciKodu,
                  const QString& Sifre, const QString& FirmaKodu, TGirisBilgileri& Sonuc,
                  const std::function<void(bool)>& KilitBekleniyor = {});

// Whether the company database behind DBSirket bars the user (lists it in Users).
// EskiVeritabani: the database is too old to have that table (then nobody is barred).
bool SirketteEngelliKullanici(ormo::db::Connection& DBSirket, const QString& KullaniciKodu,
                              bool& EskiVeritabani);

// The process-wide values of a confirmed login.
void GirisiUygula(const TGirisBilgileri& Bilgi);
