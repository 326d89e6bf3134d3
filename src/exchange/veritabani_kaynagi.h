#pragma once

#include "exchange/aktarim_adimi.h"

#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ormo::db {
class Connection;
class KaynakBaglantisi;
} // namespace ormo::db

// The steps over another program's SQL database, read through the source connection.

// The number of a firm or period item ("(5)-Merkez" gives 5): the text from its second
// character up to its first ")"; 0 when that is no number.
int KaynakOgeNumarasi(const QString& Oge);
// The number padded on the left with "0" to Hane digits; its digits only (a number typed by
// hand cannot name another table).
QString SifirDoldur(int Sayi, int Hane);

// "SELECT COUNT(*) FROM" the table, named as the source's driver quotes it.
QString KaynakSayimi(ormo::db::KaynakBaglantisi& Kaynak, const QString& Tablo);

// The columns of one source row by name, in any letter case.
class KaynakKaydi {
public:
    explicit KaynakKaydi(const QSqlRecord& Kayit) : r_(Kayit) {}
    QString Metin(const char* Ad, int Boy = -1) const;
    int Tam(const char* Ad) const;
    double Sayi(const char* Ad) const;
    QDate Tarih(const char* Ad) const;
    // The row itself (whether a column is empty).
    const QSqlRecord& Kayit() const { return r_; }

private:
    QVariant deger(const char* Ad) const;
    const QSqlRecord& r_;
};

// Counts of the source's types a step maps to its default, told once before the write.
class TipSayaci {
public:
    void Bosalt() { sayilar_.clear(); }
    void Say(const QString& Metin) { ++sayilar_[Metin]; }
    // "<metin> (3 satır)" per type.
    QStringList Uyarilar() const;

private:
    QMap<QString, int> sayilar_;
};

// A source key another card of this company holds under a code that is not the source's
// (nor the source's with "-1", "-2" ...): why the run cannot go on, empty when it can.
QString AnahtarCakismasi(ormo::db::Connection& Sirket, const QString& Tablo, int Anahtar,
                         const QString& Kod, bool Stok);
// The row of source row No giving card Kart: taken, labelled by its code and name, and refused
// with AnahtarCakismasi's text when its key names another card here.
KaynakSatiri KaynakKartSatiri(ormo::db::Connection& Sirket, const QString& Tablo, int No,
                              CariKart Kart);
KaynakSatiri KaynakKartSatiri(ormo::db::Connection& Sirket, const QString& Tablo, int No,
                              StokKartBilgi Kart);

// A step over one statement of the source: every row as Satir turns it (numbered from 1).
struct SorguAdimiTanimi {
    SorguAdimiTanimi(AktarimAdimTuru Tur_, QString Baslik_, QString Tablo_, QString Acilamadi)
        : Tur(Tur_), Baslik(std::move(Baslik_)), Tablo(std::move(Tablo_)),
          AcilamadiMesaji(std::move(Acilamadi)) {}
    AktarimAdimTuru Tur;
    QString Baslik;
    QString Tablo; // what a fault names
    QString AcilamadiMesaji;
    QString Sql;
    QString SayimSql; // the COUNT(*) for the bar; empty: none
    std::function<KaynakSatiri(int No, const KaynakKaydi&)> Satir;
    // Before each reading (the tables a step joins in its own code read into memory); false
    // when one cannot be read.
    std::function<bool()> Hazirla;
    std::shared_ptr<TipSayaci> Tipler;
    // After every row is written: a record the last row still holds (the rows written).
    std::function<int(AktarimYazici&)> Bitir;
};
std::unique_ptr<AktarimAdimi> SorguAdimi(ormo::db::KaynakBaglantisi& Kaynak,
                                         SorguAdimiTanimi Tanim);
