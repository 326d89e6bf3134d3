#pragma once

#include "exchange/aktarim_adimi.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// The stock card file of Link, "stk" + the company number + "001.cur" in its folder: records of
// 2,520 bytes, the first one already a card.

struct LinkSecimi {
    QString Klasor;
    QString Sirket; // as typed
    bool StokKart = false;
};

constexpr int kLinkKartBoyu = 2520;
QString LinkStokDosyasi(const LinkSecimi& Secim);
QString LinkSecimiDenetle(const LinkSecimi& Secim);
std::vector<std::unique_ptr<AktarimAdimi>> LinkAdimlari(const LinkSecimi& Secim);
// One record; a record of 2,500 bytes or fewer is no card (and, after a card, a short record).
KaynakSatiri LinkStokKartiAl(int No, const QByteArray& Kayit);
