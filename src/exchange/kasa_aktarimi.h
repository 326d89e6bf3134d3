#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// A cash amount sent from a box of the open company to a box of another company: an incoming
// movement (93) in the other company's box and an outgoing one (92) in ours, under one key.
struct KasaAktarimi {
    QString SirketKodu; // the open company
    int Kasasira = 0;
    QString Kasakod;
    QString Kasaadi;
    QString KarsiSirketKodu;
    int KarsiKasasira = 0;
    QString KarsiKasakod;
    double Miktar = 0; // held to the kuruş
    QString Kullanici;
    QDateTime Zaman;
};

// The descriptions of the incoming and the outgoing movement (50 characters at most).
QString GelenAktarimAciklamasi(const KasaAktarimi& A);
QString GidenAktarimAciklamasi(const KasaAktarimi& A);

enum class KasaAktarimSonucu {
    Gonderildi,
    GelenYazilamadi, // nothing was written
    GidenYazilamadi, // the incoming movement was deleted again: nothing stays
    GeriAlinamadi    // the incoming movement stays in the other company alone
};

// Writes the incoming movement into the other company and then the outgoing one into ours,
// each in its own transaction retried whole on another user's lock. When ours cannot be
// written the other company's movement is deleted again by the key. Anahtar gets the key, Hata
// the engine's reason of a failure.
struct KasaAktarimServisi {
    KasaAktarimSonucu Gonder(ormo::db::Connection& Bizim, ormo::db::Connection& Karsi,
                             const KasaAktarimi& A, QString& Anahtar, QString& Hata);
    // Tests only: runs between the two writes.
    std::function<void()> ArayaGir;
};

// What the user is told of an unfinished transfer: the key and both companies.
QString KasaAktarimiYarimKaldiMesaji(const KasaAktarimi& A, const QString& Anahtar);
