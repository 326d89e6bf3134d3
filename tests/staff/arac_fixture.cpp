/*
 * Builds the tables and rows that the vehicle tests start from, then writes vehicles and movements
 * through AracServisi, so test data passes the same checks and postings as a real save. SetUp
 * leaves the key of the first vehicle in Arac, and hareket falls back on it when it gets vehicle
 * key 0. Records are saved as new with Kayittip 1 and as edits with Kayittip 2.
 */
#include "arac_fixture.h"

#include "shell/schema/database_catalogue.h"
#include "staff/arac_servisi.h"

void AracTest::SetUp() {
    StaffTest::SetUp();
    // A skip or fatal failure in the base SetUp returns here normally, so it has to be tested
    // before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Araclar", "Arachar", "Arachtip", "Guzerbas", "Guzersat", "Stokkart", "Stokhar",
                  "Shartip", "Stokgrup", "Fatura", "Fatsatir", "Stokrenk", "Irsaliye", "Irssatir"});
    for (const char* sql :
         {"INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim, Fiyat4, Alinan, Satilan) "
          "VALUES (1, 'MOTORIN', 'Motorin', 'LT', 40, 1000, 0)",
          "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
          "'120.1', 'Nakliyeci', 0, 0, 0), (2, '120.2', 'Bayi', 0, 0, 0)"})
        db().exec(QString::fromUtf8(sql));
    Arac = arac(QStringLiteral("34AB123"), QStringLiteral("Ahmet Kaya"));
}

int AracTest::arac(const QString& Plaka, const QString& Sahibi) {
    AracKart k;
    AraclarTemizle(k);
    k.Kayittip = 1;
    k.Aracplaka = Plaka;
    k.Sahibi = Sahibi;
    AracServisi(db()).AracKaydet(k);
    return k.Sirano;
}

AracHareket AracTest::hareket(int Tur, double Miktar, double Fiyat, const QString& Fisno,
                              int Aracsira, const QDate& Tarih, double Km) {
    AracServisi s(db());
    AracHareket h;
    AracharTemizle(h);
    h.Kayittip = 1;
    h.Tur = Tur;
    // Tur must be set before this call, and Stharno is read after it: a value other than 0 makes
    // the movement carry the fuel card.
    s.AracharTipYukle(h);
    h.Aracsira = Aracsira != 0 ? Aracsira : Arac;
    h.Plaka = scalar(QStringLiteral("SELECT Aracplaka FROM Araclar WHERE Sirano = :S"),
                     {{QStringLiteral("S"), h.Aracsira}})
                  .toString();
    if (h.Stharno != 0) {
        h.Stsirano = kMotorin;
        h.Stokkod = QStringLiteral("MOTORIN");
    }
    if (Tur == kAracCariTuru)
        h.Crsirano = kNakliyeci;
    h.Miktar = Miktar;
    h.Fiyat = Fiyat;
    h.Tutar = Miktar * Fiyat;
    h.Fisno = Fisno;
    h.Km = Km;
    if (Tarih.isValid())
        h.Tarih = Tarih;
    s.AracharKaydet(h);
    return h;
}

AracHareket AracTest::duzelt(int Sirano, const std::function<void(AracHareket&)>& degistir) {
    AracServisi s(db());
    AracHareket h;
    s.AracharGetir(Sirano, h);
    s.AracharTipYukle(h);
    // Fixed to the fixture's first vehicle and fuel card, whatever movement was loaded; `degistir`
    // runs later and can override both.
    h.Plaka = QStringLiteral("34AB123");
    h.Stokkod = QStringLiteral("MOTORIN");
    h.Kayittip = 2;
    degistir(h);
    s.AracharKaydet(h);
    return h;
}
