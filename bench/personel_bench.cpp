// The staff area at scale: the statement of one employee with 200,000 movements over ten years
// (the first part the statement window shows its first page from, one month with its
// carry-over, every movement), and cash staff payments saved per second through the staff
// movement service (the cash row, the staff row, the links and the card total in one
// transaction each) and the month's salaries of 1,000 employees in one save, each against the
// floor of the rows they committed, bare. SQLite always; MariaDB
// when ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "staff/personel_ekstre.h"
#include "staff/personel_hareket.h"
#include "staff/personel_kart.h"
#include "staff/toplu_maas.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kHareketSayisi = bench::adet(200000);
const int kKayitSayisi = bench::adet(2000);
const int kPersonelSayisi = bench::adet(1000);
const QDate kIlkGun(2016, 1, 1);

// Employee 1 and cash box 1.
void kur(bench::Sirket& sirket) {
    sirket.baglanti.exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) "
                                        "VALUES (1, 'TL', 'Merkez', 0)"));
    PerKart k;
    PersonelTemizle(k);
    k.Perkod = QStringLiteral("P1");
    k.Perissoy = QStringLiteral("Deneme Personel");
    k.Permaas = 50000;
    PersonelKartKaydet(sirket.baglanti, k, 1);
}

// Employee 1's movements: salaries (type 1, what the employee is owed) and payments (type 2)
// in turn, a few a day.
class EkstreSirketi : public bench::Sirket {
public:
    explicit EkstreSirketi(bool maria) : Sirket(maria) {
        kur(*this);
        ormo::db::Query ekle(baglanti,
                             QStringLiteral("INSERT INTO Perhar (Perharkod, Persirano, PhTarih, "
                                            "Phislem, PhTur, PhMiktar, PhFisno, PhAciklama) "
                                            "VALUES (:K, 1, :T, :I, :U, :M, :F, 'Deneme')"));
        ormo::db::Transaction t(baglanti);
        for (int i = 0; i < kHareketSayisi; ++i) {
            const int tur = i % 2 == 0 ? 1 : 2;
            ekle.bind(QStringLiteral("K"), i + 1);
            ekle.bind(QStringLiteral("T"),
                      QDateTime(kIlkGun.addDays(i * 3650 / kHareketSayisi), QTime(0, 0)));
            ekle.bind(QStringLiteral("I"), tur);
            ekle.bind(QStringLiteral("U"), tur);
            ekle.bind(QStringLiteral("M"), 10 + i % 97);
            ekle.bind(QStringLiteral("F"), QString::number(i));
            ekle.execSql();
        }
        t.commit();
    }
};

// `ilk`: only the first part of the range the window reads, about that many movements (0: the
// whole range).
void ekstre(benchmark::State& state, const QDate& Bastar, const QDate& Bittar, int ilk = 0) {
    if (bench::mariaDbYok(state))
        return;
    EkstreSirketi db(state.range(0) == 1);
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        ormo::db::Query q(db.baglanti);
        const PersonelEkstreToplami t =
            PersonelEkstreToplamlari(q, {1, {}, {}, Bastar, Bittar, true});
        benchmark::DoNotOptimize(t.Bakiye);
        const QDate son = ilk > 0 ? PersonelEkstreParcaSonu(q, 1, Bastar, Bittar, ilk) : Bittar;
        PersonelEkstreAc(q, {1, QStringLiteral("P1"), QStringLiteral("Deneme"), Bastar, son, true});
        satir = ormo::report::DataSet::fromQuery(q, {QStringLiteral("PhTarih")}).rowCount();
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = satir;
}

void BM_PersonelEkstresiIlkSayfa(benchmark::State& state) {
    ekstre(state, kIlkGun, kIlkGun.addDays(3650), 300);
}

void BM_PersonelEkstresiBirAy(benchmark::State& state) {
    ekstre(state, QDate(2021, 3, 1), QDate(2021, 3, 31));
}

void BM_PersonelEkstresiTumu(benchmark::State& state) {
    ekstre(state, kIlkGun, kIlkGun.addDays(3650));
}

double odemeler(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    PersonelHareketServisi servis(c);
    for (int i = 0; i < kKayitSayisi; ++i) {
        PerHareket h;
        PerharTemizle(h);
        h.Kayittip = 1;
        h.Perhartip = h.Phtur = 2;
        servis.PerharTipYukle(h);
        h.Phislem = h.Calistipi;
        h.Persirano = 1;
        h.Phmiktar = 10 + i % 100;
        h.Phfisno = QString::number(i);
        h.Phtarih = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        h.Kasasira = 1;
        servis.PersonelHareketKaydet(h);
    }
    return bench::saniye(sure);
}

void BM_PersonelOdemesiKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kKayitSayisi, kKayitSayisi, "kayit/s", kur, odemeler);
}

// Box 1 and the staff of a company, each with a salary.
void kadro(bench::Sirket& sirket) {
    kur(sirket);
    for (int i = 2; i <= kPersonelSayisi; ++i) {
        PerKart k;
        PersonelTemizle(k);
        k.Perkod = QStringLiteral("P%1").arg(i);
        k.Perissoy = k.Perkod;
        k.Permaas = 30000 + i;
        PersonelKartKaydet(sirket.baglanti, k, 1);
    }
}

// The month's salary of every employee in one save, every fifth with an advance out of the box.
double aylikTahakkuk(ormo::db::Connection& c) {
    std::vector<TopluMaasSatiri> satirlar;
    for (int i = 1; i <= kPersonelSayisi; ++i) {
        TopluMaasSatiri s;
        s.Sirano = i;
        s.Maas = 30000 + i;
        s.Avans = i % 5 == 0 ? 1000 : 0;
        TopluMaasSatirHesapla(s, HesapSekli::Aylik);
        satirlar.push_back(s);
    }
    QElapsedTimer sure;
    sure.start();
    TopluMaasYaz(c, satirlar, QDate(2024, 1, 31), 1, HesapSekli::Aylik);
    return bench::saniye(sure);
}

void BM_TopluMaasKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kPersonelSayisi, 1, "personel/s", kadro, aylikTahakkuk);
}

BENCHMARK(BM_PersonelEkstresiIlkSayfa)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_PersonelEkstresiBirAy)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_PersonelEkstresiTumu)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_PersonelOdemesiKaydet)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_TopluMaasKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
