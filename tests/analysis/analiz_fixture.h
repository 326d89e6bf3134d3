#pragma once

#include "support/company_fixture.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

inline QString S(const char* metin) {
    return QString::fromUtf8(metin);
}

// A company with the cards and movements the monthly grid, the charts, the dashboard and the
// best sellers read, and the chart's work tables; rows go in by plain inserts. The year of the
// rows is this one, which the windows open on.
class AnalizTest : public CompanyTest {
protected:
    void SetUp() override;

    void ekle(const QString& tablo, const QVariantMap& alanlar);
    void stok(int Stsirano, const char* Kod, const char* Ad, int Aktif = 0, double Alinan = 0,
              double Satilan = 0);
    void cari(int Crsirano, const char* Kod, const char* Unvan, double Borc = 0, double Alacak = 0);
    void banka(int Sirano, const char* Kod, const char* Ad, const char* Hesapno);
    // A stock movement: side 1 in, 2 out.
    void stokHareketi(int Stsirano, const QDate& Tarih, int Stislem, double Adet, double Fiyat,
                      int Crsirano = 0, int Sttur = 1);
    void cariHareketi(int Crsirano, const QDate& Tarih, int Islem, double Miktar, int Tur = 0);
    void fatura(int Ftur, const QDate& Tarih, double Aratoplam, double Iskonto,
                const QVariant& Iptal = QVariant(QMetaType::fromType<QString>()));
    void sozlesme(const QDate& Tarih, double Toplam, double Isktop);
    // A bank movement of type 1 (money in) or 2 (money out) of the account.
    void bankaHareketi(int Hesap, const QDate& Tarih, int Tur, double Miktar);

    static int yil() { return QDate::currentDate().year(); }
    static QDate gun(int Ay, int Gun) { return QDate(yil(), Ay, Gun); }

private:
    int anahtar_ = 0;
};
