#pragma once

#include "exchange/aktarim_adimi.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// The files other programs leave, found and read as bytes.

// The file at the relative path Yol ("Vegatext/TMus.txt") under Klasor, each part of it in any
// letter case; empty when there is none.
QString DosyaBul(const QString& Klasor, const QString& Yol);
// The same, or the path it would have when there is none (what a fault then names).
QString DosyaYolu(const QString& Klasor, const QString& Yol);
// The lines of a text file without their line ends, numbered from 1; false when it cannot be
// opened.
bool SatirlariOku(const QString& Dosya, const std::function<void(int No, const QByteArray&)>& Al);
// The file in records of Boy bytes, numbered from 1, the last one as long as it is; false when
// it cannot be opened.
bool KayitlariOku(const QString& Dosya, int Boy,
                  const std::function<void(int No, const QByteArray&)>& Al);
// The field of a printed line at Konum (counted from 1), as DosAlani reads it.
QString SatirAlani(const QByteArray& Satir, int Konum, int Uzunluk, bool Cevir = true);
// The whole number a text holds after its blanks are left off.
bool TamSayi(const QString& Metin, int& Sayi);
// The date of day, month and year texts; invalid when one is not a number.
QDate GunAyYil(const QString& Gun, const QString& Ay, const QString& Yil);

// A step over one file of a source, its reading given as a function.
using SatirAlici = std::function<void(KaynakSatiri&)>;
using DosyaOkuyucu = std::function<bool(const QString& Dosya, const SatirAlici&)>;
struct DosyaAdimiTanimi {
    DosyaAdimiTanimi(AktarimAdimTuru Tur_, QString Baslik_, QString Dosya_, QString Acilamadi,
                     DosyaOkuyucu Oku_)
        : Tur(Tur_), Baslik(std::move(Baslik_)), Dosya(std::move(Dosya_)),
          AcilamadiMesaji(std::move(Acilamadi)), Oku(std::move(Oku_)) {}
    AktarimAdimTuru Tur;
    QString Baslik;
    QString Dosya;
    QString AcilamadiMesaji;
    DosyaOkuyucu Oku;
    QString IsaretOneki;
    std::function<qint64()> KayitSayisi;
    std::function<QStringList()> Uyarilar;
    std::function<void(AktarimYazici&)> Basla;
    std::function<int(AktarimYazici&)> Bitir;
};
// Each row of a text file as Satir turns it (the line number and its bytes).
DosyaOkuyucu SatirSatirOku(std::function<KaynakSatiri(int No, const QByteArray&)> Satir);
std::unique_ptr<AktarimAdimi> DosyaAdimi(DosyaAdimiTanimi Tanim);
