/*
 * Sets up a company database for the instalment tests and gives them short ways to make customers,
 * sales and collections and to read them back. Sales are saved through the contract service, so
 * their instalments are the program's own; a collection is written straight into the table.
 * satis() and stokluSatis() save a contract, and taksitler(), miktarlar() and durum() show what is
 * stored. Tests that need work tables or stock call isTablolari() or stokVeBanka() first. The
 * window part keeps one status window in w_, opened by ac() and moved by satiraGit().
 */
#include "instalment_fixture.h"

#include "instalments/musteri_durumu.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/windows/tfmustaksits.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"
#include "support/gui/gui_driver.h"
#include "workdb/work_tables.h"

void InstalmentTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or a fatal failure in the base only ends the base's own function, so it has to be
    // asked for here before a database is used that may not be there.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Msiranum", "Musteri", "Sozlesme", "Sozsatir", "Taksits", "Musteritah", "Kasa",
                  "Kasahar", "Kasahtip", "Kasaizin", "Params"});
    logIn(QStringLiteral("Taksit"), QString(20, u'1'));
    setUserRights(QStringLiteral("Kasa"), QString(20, u'1'));
    // A wide range of dates, emptied again in TearDown() so that it does not reach later tests.
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 1, 1);
    db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, "
                             "'TL', 'Merkez', 0), (2, 'SB', 'Şube', 0)"));
    // The first customer of a new table. The helpers' default argument Musteri = 1 relies on its
    // getting that number.
    musteri_ = musteri(QStringLiteral("M1"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
}

void InstalmentTest::TearDown() {
    IzinBastar = {};
    IzinBittar = {};
    CompanyTest::TearDown();
}

// The insert fills in m.Sirano, which is returned as the customer's number for later calls.
int InstalmentTest::musteri(const QString& Kod, const QString& Ad, const QString& Soyad) {
    ormo::db::Query ekle(db(), MusteriEkleSql());
    MusteriKaydi m;
    m.Kod = Kod;
    m.Ad = Ad;
    m.Soyad = Soyad;
    MusteriEkle(ekle, m);
    return m.Sirano;
}

SozlesmeKaydi InstalmentTest::satis(int Tur, double Tutar, double Pesinat, int TaksitSayisi,
                                    const QDate& Takbastar, int Musteri) {
    SozlesmeKaydi k = satisKaydi(Tur, Tutar, Pesinat, TaksitSayisi, Takbastar, Musteri);
    // The record goes back to the caller after the save, so that its Sirano can be used to find
    // the contract's row.
    SozlesmeServisi(db()).SozlesmeKaydet(k);
    return k;
}

SozlesmeKaydi InstalmentTest::satisKaydi(int Tur, double Tutar, double Pesinat, int TaksitSayisi,
                                         const QDate& Takbastar, int Musteri) {
    SozlesmeKaydi k;
    SozlesmeTemizle(k);
    k.Musteri = Musteri;
    k.MusteriAdi = QStringLiteral("Ayşe Kaya");
    k.Tur = Tur;
    k.Mod = 1;
    k.Aciklama = QStringLiteral("Televizyon");
    k.Toplam = k.Tutar = Tutar;
    // A cash sale is paid whole at once: for PesinSatis the argument Pesinat is not looked at and
    // the down payment is the full Tutar.
    k.Pesmiktar = Tur == PesinSatis ? Tutar : Pesinat;
    k.Taksitsay = TaksitSayisi;
    // Without a valid date the one set by SozlesmeTemizle() stays.
    if (Takbastar.isValid())
        k.Takbastar = Takbastar;
    k.Kasasira = 1;
    return k;
}

// Collected and open instalments alike, sorted by key, so that tests can name them by index. A
// customer without instalments gives an empty vector.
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

// Writes the collected amount directly, without a cash movement. Miktar stays as it is, so
// miktarlar() and durum() give the same before and after.
void InstalmentTest::tahsilEt(int Sirano) {
    db().exec(QStringLiteral("UPDATE Taksits SET Tahmik = Miktar, Tahtip = 1 WHERE Sirano = :S"),
              {{QStringLiteral("S"), Sirano}});
}

// Sums stand beside the counts because a changed amount leaves the counts alone. COALESCE gives 0
// for an empty table, where SUM alone would give NULL.
std::vector<double> InstalmentTest::durum() {
    return {sayi(QStringLiteral("SELECT COUNT(*) FROM Sozlesme")),
            sayi(QStringLiteral("SELECT COALESCE(SUM(Pesmiktar), 0) FROM Sozlesme")),
            sayi(QStringLiteral("SELECT COUNT(*) FROM Taksits")),
            sayi(QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM Taksits")),
            sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")),
            sayi(QStringLiteral("SELECT COALESCE(SUM(Giren - Cikan), 0) FROM Kasahar"))};
}

void InstalmentTest::isTablolari() {
    // The work database is attached before its tables are created. A test that needs another work
    // table, such as DCekbordro, does the same two steps itself.
    db().attachWork(company_->workLocation());
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")),
                 {"Dfatsatir", "Dfatasil", "Dtahsil", "Drenksatir"}, true);
}

void InstalmentTest::stokVeBanka() {
    isTablolari();
    createTables(SirketVeritabaniSemasi(),
                 {"Stokkart", "Stokhar",  "Shartip", "Duzhar",        "Carikart", "Carihar",
                  "Chartip",  "Stokrenk", "Lotkart", "Kdvorans",      "Depolar",  "Stekbar",
                  "Bankalar", "Bankahar", "Bhartip", "Bankakomisyon", "Genelgid", "Gidertur",
                  "Heskapat", "Dovizler", "Serino",  "Stfiyat",       "Renkbeden"});
    ormo::db::Transaction t(db());
    db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', 18, "
                             "'Genel'), ('B', 8, 'Gıda')"));
    // One insert query serves both cards; the loop fills a cleared record for each.
    ormo::db::Query ekle(db(), StokkartEkleSql());
    for (int i = 1; i <= 2; ++i) {
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stsirano = i;
        k.Stokkod = QStringLiteral("S") + QString::number(i);
        k.Stokadi = i == 1 ? QStringLiteral("Televizyon") : QStringLiteral("Çay");
        k.Birim = QStringLiteral("ADET");
        k.Kdvorani = i == 1 ? QStringLiteral("A") : QStringLiteral("B");
        k.Fiyat1 = 100;
        StokkartYaz(ekle, k, 1);
    }
    db().exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, 'D1', "
                             "'Ana Depo')"));
    db().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Yatan, Cekilen, "
                             "Kkartbak) VALUES (1, 'ZR', 'Ziraat', 0, 0, 0)"));
    db().exec(QStringLiteral("INSERT INTO Bankakomisyon (Bankasira, Gidertur, Komisyonoran, "
                             "Takor3) VALUES (1, 1, 0, 2)"));
    t.commit();
}

// Net amount, VAT and gross of a line. satir(1, 3, 100) gives 300, 54 and 354. The rate defaults
// to 18, that of card 1, so a line of card 2 has to pass 8.
SozsatirKaydi InstalmentTest::satir(int Stsirano, double Miktar, double Fiyat, double Kdvoran) {
    SozsatirKaydi s;
    s.Stsirano = Stsirano;
    s.Miktar = Miktar;
    s.Fiyat = Fiyat;
    s.Aratutar = Yuvarla(2, Miktar * Fiyat);
    s.Kdvoran = Kdvoran;
    s.Kdvtutar = Yuvarla(2, s.Aratutar * Kdvoran / 100);
    s.Tutar = s.Aratutar + s.Kdvtutar;
    s.Durum = 1;
    return s;
}

// The contract's amount is the sum of the net line amounts, so three pieces at 100 make 300.
// Pesinat and Plan have to add up to it by the caller's care, as in 50 with 125 and 125.
SozlesmeKaydi InstalmentTest::stokluSatis(int Tur, const std::vector<SozsatirKaydi>& Satirlar,
                                          double Pesinat, const std::vector<double>& Plan,
                                          int Stokdusmus, int Taksittipi) {
    SozlesmeKaydi k;
    SozlesmeTemizle(k);
    k.Musteri = musteri_;
    k.MusteriAdi = QStringLiteral("Ayşe Kaya");
    k.Tur = Tur;
    k.Mod = 1;
    k.Aciklama = QStringLiteral("Beyaz Eşya");
    for (const SozsatirKaydi& s : Satirlar)
        k.Tutar += s.Aratutar;
    k.Toplam = k.Tutar;
    k.Pesmiktar = Tur == PesinStokluSatis ? k.Tutar : Pesinat;
    k.Taksitsay = static_cast<int>(Plan.size());
    k.Kasasira = 1;
    k.Depono = 1;
    k.Stokdusmus = Stokdusmus;
    k.Taksittipi = Taksittipi;
    // Bank 1 is named only for Taksittipi 1; otherwise there is none.
    k.Posbanka = Taksittipi == 1 ? 1 : 0;
    SozlesmeIcerigi icerik;
    icerik.Satirlar = Satirlar;
    int n = 0;
    for (double m : Plan) {
        PlanSatiri p;
        p.Satirno = ++n;
        // n has already been counted up for Satirno, so the first instalment asks for the due date
        // of number 1.
        p.Tarih = TaksitVadesi(k.Takbastar, n);
        p.Miktar = m;
        icerik.Plan.push_back(p);
    }
    SozlesmeServisi(db()).SozlesmeKaydet(k, icerik);
    return k;
}

void InstalmentWindowTest::SetUp() {
    InstalmentTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ProgramAyarlari.Defkasa = 1;
}

void InstalmentWindowTest::TearDown() {
    // The window goes first, while the database and the settings it was opened with are still
    // there.
    w_.reset();
    ProgramAyarlari.Defkasa = 0;
    InstalmentTest::TearDown();
}

// Opens a new window for musteri_ and destroys the one before, so a reference from an earlier call
// is no longer valid.
TFMustaksits& InstalmentWindowTest::ac() {
    w_ = std::make_unique<TFMustaksits>();
    w_->MusteriAta(musteri_, QStringLiteral("M1"), QStringLiteral("Ayşe Kaya"));
    EXPECT_TRUE(showActive(w_.get()));
    w_->grid()->setFocus();
    return *w_;
}

void InstalmentWindowTest::satiraGit(int Sirano, int Tur) {
    // The key is made of number and kind, as a contract and an instalment can have the same
    // Sirano. ac() must have been called before. A failed ASSERT ends only this function and the
    // test goes on.
    ASSERT_TRUE(w_->moveTo(QStringLiteral("Anahtar"), MusteriHareketAnahtari(Sirano, Tur)));
    w_->grid()->setFocus();
}
