/*
 * Seeds a company with fixed stock and zero account balances, then drives the card, stock and
 * settlement services on behalf of the tests. SetUp has to finish first, because hesap reads the
 * representative key it leaves in Plasiyer. Loadings and sales start from the shared work table
 * that doldur fills, while hesap takes its accounts from the stored card. durum condenses the
 * database into one text, so a test can compare it before and after an operation.
 */
#include "plasiyer_fixture.h"

#include "shell/schema/database_catalogue.h"
#include "staff/personel_kart.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "workdb/work_tables.h"

void PlasiyerTest::SetUp() {
    StaffTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the table setup would go on regardless.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Stokkart", "Stokhar", "Shartip", "Stokgrup", "Fatura", "Fatsatir", "Fattip",
                  "Msiranum", "Stokrenk", "Fatirsno", "Lotkart", "Siparis", "Sipsatir", "Irsaliye",
                  "Irssatir", "Depofis", "Depohar", "Depoharrenk", "Plashesap"});
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"Dplasiyer"}, true);
    for (const char* sql :
         {"INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim, Fiyat4, Alinan, Satilan, "
          "Depo1, Depo2, Depo3) VALUES (1, 'S1', 'Bir', 'ADET', 10, 100, 0, 100, 0, 0), (2, 'S2', "
          "'İki', 'ADET', 20, 50, 0, 50, 0, 0), (3, 'S3', 'Üç', 'KG', 5, 4, 0, 0, 4, 0)",
          "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
          "'120.1', 'Satış', 0, 0, 0), (2, '120.2', 'İade', 0, 0, 0), (3, '120.3', 'Değerli "
          "Kağıt', 0, 0, 0), (4, '120.4', 'Açık', 0, 0, 0)"})
        db().exec(QString::fromUtf8(sql));
    Plasiyer = plasiyer(QStringLiteral("Ahmet"), 2, 3);
}

// Accounts 1 to 4 are the keys seeded in Carikart. The key is read from k after the save; a
// Periadedepo of 0 leaves the card without a return warehouse.
int PlasiyerTest::plasiyer(const QString& Perkod, int Perdepo, int Periadedepo) {
    PerKart k;
    PersonelTemizle(k);
    k.Perkod = Perkod;
    k.Perissoy = Perkod;
    k.Plasiyer = 1;
    k.Percalbol = 1;
    k.Perdepo = Perdepo;
    k.Periadedepo = Periadedepo;
    k.Persatcr = 1;
    k.Periadecr = 2;
    k.Percekcr = 3;
    k.Peracikcr = 4;
    PersonelKartKaydet(db(), k, 1);
    return k.Persirano;
}

void PlasiyerTest::doldur(int Persirano,
                          std::initializer_list<std::tuple<int, double, double>> Satirlar) {
    // The fill resets the quantities of an earlier call, so it must come before the rows are
    // written.
    PlasiyerStokDoldur(db(), PlasiyerKartiOku(db(), Persirano).Perdepo);
    for (const auto& [kart, miktar, iade] : Satirlar)
        PlasiyerSatirYaz(db(), kart, miktar, iade);
}

PlasiyerHesap PlasiyerTest::hesap(double Satis, double Kkart, double Cek, double Acik, double Iade,
                                  double Onceaciknak, const QDate& Tarih) {
    PlasiyerHesap h;
    PlashesapTemizle(h);
    h.Persirano = Plasiyer;
    h.Tarih = Tarih.isValid() ? Tarih : Gun;
    h.Satistop = Satis;
    h.Kkarttop = Kkart;
    h.Cektop = Cek;
    h.Aciktop = Acik;
    h.Iadetoplam = Iade;
    h.Onceaciktah = Onceaciknak;
    const PlasiyerKarti k = PlasiyerKartiOku(db(), Plasiyer);
    h.Crsirano = h.Nakitcari = k.Persatcr;
    h.Iadecari = k.Periadecr;
    h.Degkagcr = k.Percekcr;
    h.Kasasira = 1;
    PlashesapServisi(db()).PlashesapYaz(h, 1, QStringLiteral("Ahmet"));
    return h;
}

// The weights 1, 10 and 100 expose transfers: the seed gives 150 + 10 * 4 = 190, and moving 3
// pieces from Depo1 to Depo2 adds 27, where a plain sum would stay at 154.
QString PlasiyerTest::durum() {
    QStringList s;
    for (const char* sql : {"SELECT COUNT(*) FROM Depofis", "SELECT COUNT(*) FROM Depohar",
                            "SELECT COUNT(*) FROM Fatura", "SELECT COUNT(*) FROM Fatsatir",
                            "SELECT COUNT(*) FROM Stokhar", "SELECT COUNT(*) FROM Carihar",
                            "SELECT COUNT(*) FROM Kasahar", "SELECT COUNT(*) FROM Plashesap",
                            "SELECT COUNT(*) FROM Ayrilannumara",
                            "SELECT SUM(Depo1) + 10 * SUM(Depo2) + 100 * SUM(Depo3) FROM Stokkart",
                            "SELECT SUM(Borc) - SUM(Alacak) FROM Carikart"})
        s << QString::number(sayi(QString::fromLatin1(sql)));
    return s.join(u' ');
}
