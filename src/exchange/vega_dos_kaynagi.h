#pragma once

#include "exchange/aktarim_adimi.h"
#include "exchange/eta_kaynagi.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The list reports of the DOS program Vega 7.x that the user prints into the folder "Vegatext"
// of its company folder: the credit customers, their remaining instalments and the stock cards.
// Amounts are in the old lira and come in divided by 1,000,000.

struct VegaSecimi {
    QString Klasor;
    bool Musteri = false;
    bool Taksit = false;
    bool StokKart = false;
};
// Whether an instalment customer has that source number already.
using MusteriVarmi = std::function<bool(int Referansno)>;

QString VegaSecimiDenetle(const VegaSecimi& Secim);
std::vector<std::unique_ptr<AktarimAdimi>> VegaAdimlari(const VegaSecimi& Secim, KdvGrubuBul Kdv,
                                                        MusteriVarmi Musteri);

// The description of the contracts this source builds: a customer with one gets none again.
QString VegaSozlesmeAciklamasi();

KaynakSatiri VegaMusteriSatiriAl(int No, const QByteArray& Satir);
// "Soyadi, Adi" into surname and first name.
void VegaAdiniAyir(const QString& Metin, QString& Soyad, QString& Ad);
KaynakSatiri VegaTaksitSatiriAl(int No, const QByteArray& Satir);
KaynakSatiri VegaStokSatiriAl(int No, const QByteArray& Satir, const KdvGrubuBul& Kdv);
