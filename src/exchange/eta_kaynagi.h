#pragma once

#include "exchange/aktarim_adimi.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The files of the DOS program Eta 7.x in its company folder: the card file "Cari.Dat" and the
// movement and stock lists the user prints into "Carihar.Txt" and "Stokkart.Txt".

struct EtaSecimi {
    QString Klasor;
    bool CariKart = false;
    bool CariHareket = false;
    bool StokKart = false;
};
// The VAT group of a rate ("" when no group has it).
using KdvGrubuBul = std::function<QString(int Oran)>;

// Why the page's choice cannot go on (the first fault, in the page's order), empty when it can.
QString EtaSecimiDenetle(const EtaSecimi& Secim);
std::vector<std::unique_ptr<AktarimAdimi>> EtaAdimlari(const EtaSecimi& Secim, KdvGrubuBul Kdv);

constexpr int kEtaKartBoyu = 2000;
// One record of the card file (the header is record 1).
KaynakSatiri EtaCariKartiAl(int No, const QByteArray& Kayit);
// One line of the movement list; its first line is the heading.
KaynakSatiri EtaCariHareketSatiriAl(int No, const QByteArray& Satir);
// The movement type of an Eta kind ("NAKİT" ...) on the debit (Islem 2) or credit side.
int EtaHareketTuru(const QString& Cins, int Islem);
// One line of the stock list.
KaynakSatiri EtaStokSatiriAl(int No, const QByteArray& Satir, const KdvGrubuBul& Kdv);
