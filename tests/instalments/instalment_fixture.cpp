#include "instalment_fixture.h"

#include "instalments/sozlesme_servisi.h"
#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"

void InstalmentTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Msiranum", "Musteri", "Sozlesme", "Sozsatir", "Taksits", "Musteritah", "Kasa",
                  "Kasahar", "Kasahtip", "Kasaizin", "Params"});
    logIn(QStringLiteral("Taksit"), QString(20, u'1'));
    setUserRights(QStringLiteral("Kasa"), QString(20, u'1'));
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 1, 1);
    db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, "
                             "'TL', 'Merkez', 0), (2, 'SB', 'Şube', 0)"));
    musteri_ = musteri(QStringLiteral("M1"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
}

void InstalmentTest::TearDown() {
    IzinBastar = {};
    IzinBittar = {};
    CompanyTest::TearDown();
}

int InstalmentTest::musteri(const QString& Kod, const QString& Ad, const QString& Soyad) {
    ormo::db::Query ekle(db(), MusteriEkleSql());
    MusteriKaydi m;
    m.Kod = Kod;
    m.Ad = Ad;
    m.Soyad = Soyad;
    MusteriEkle(ekle, m);
    return m.Sirano;
}

SozlesmeKaydi InstalmentTest::satis(int Tur, double Tutar, double Pesinat, int Taksit,
                                    const QDate& Takbastar, int Musteri) {
    SozlesmeKaydi k;
    SozlesmeTemizle(k);
    k.Musteri = Musteri;
    k.MusteriAdi = QStringLiteral("Ayşe Kaya");
    k.Tur = Tur;
    k.Mod = 1;
    k.Aciklama = QStringLiteral("Televizyon");
    k.Toplam = k.Tutar = Tutar;
    k.Pesmiktar = Tur == PesinSatis ? Tutar : Pesinat;
    k.Taksitsay = Taksit;
    if (Takbastar.isValid())
        k.Takbastar = Takbastar;
    k.Kasasira = 1;
    SozlesmeServisi(db()).SozlesmeKaydet(k);
    return k;
}

std::vector<InstalmentTest::Taksit> InstalmentTest::taksitler(int Musteri) {
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM Taksits WHERE Musteri = :M ORDER BY "
                                           "Sirano"));
    q.bind(QStringLiteral("M"), Musteri);
    std::vector<Taksit> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Sozlesme")),
                       q.asInt(QStringLiteral("Takno")), q.asDate(QStringLiteral("Vade")),
                       q.asDouble(QStringLiteral("Miktar")), q.asDouble(QStringLiteral("Tahmik")),
                       q.asText(QStringLiteral("Aciklama"))});
    return out;
}

std::vector<double> InstalmentTest::miktarlar(int Musteri) {
    std::vector<double> out;
    for (const Taksit& t : taksitler(Musteri))
        out.push_back(t.Miktar);
    return out;
}

void InstalmentTest::tahsilEt(int Sirano) {
    db().exec(QStringLiteral("UPDATE Taksits SET Tahmik = Miktar, Tahtip = 1 WHERE Sirano = :S"),
              {{QStringLiteral("S"), Sirano}});
}

std::vector<double> InstalmentTest::durum() {
    return {sayi(QStringLiteral("SELECT COUNT(*) FROM Sozlesme")),
            sayi(QStringLiteral("SELECT COALESCE(SUM(Pesmiktar), 0) FROM Sozlesme")),
            sayi(QStringLiteral("SELECT COUNT(*) FROM Taksits")),
            sayi(QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM Taksits")),
            sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")),
            sayi(QStringLiteral("SELECT COALESCE(SUM(Giren - Cikan), 0) FROM Kasahar"))};
}
