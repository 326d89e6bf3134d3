// The general status of a company with 1,000,000 movements of each kind over ten years (cash,
// accounts, bank, stock, invoices, expenses, staff, cheques) and 1,000 cards of each, for one
// month in the middle; and the Ba/Bs statement of a year over the same 1,000,000 invoices.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "reporting/babs_raporu.h"
#include "reporting/genel_durum.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <functional>

namespace {

const int kHareket = bench::adet(1000000);
const int kKart = std::max(bench::adet(1000), 10);
constexpr int kParti = 500;
const QDate kIlkGun(2016, 1, 1);

class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        {
            ormo::db::Transaction t(baglanti);
            ormo::db::createSchema(baglanti, GeciciVeritabaniSemasi(QStringLiteral("Ormo")), true);
            t.commit();
        }
        const auto tarih = [this](int i) {
            return baglanti.dialect().dateLiteral(
                kIlkGun.addDays(static_cast<qint64>(i) * 3650 / kHareket));
        };
        doldur(QStringLiteral("Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Vergi_no)"), kKart,
               [](int i) {
                   return QStringLiteral("(%1, 'C%1', 'Cari %1', %2, %3, '%4')")
                       .arg(i + 1)
                       .arg(i % 3 * 100)
                       .arg(i % 2 * 150)
                       .arg(i % 700);
               });
        doldur(QStringLiteral("Stokkart (Stsirano, Stokkod, Stokadi, Alinan, Satilan, Fiyat1, "
                              "Fiyat4, Uruntipi)"),
               kKart, [](int i) {
                   return QStringLiteral("(%1, 'S%1', 'Stok %1', %2, %3, 5, 8, %4)")
                       .arg(i + 1)
                       .arg(100 + i % 50)
                       .arg(i % 120)
                       .arg(i % 3);
               });
        doldur(QStringLiteral("Personel (Persirano, Perkod, Perissoy, Peraldigi, Perverdigi)"),
               kKart,
               [](int i) { return QStringLiteral("(%1, 'P%1', 'Per %1', 10, 20)").arg(i + 1); });
        doldur(QStringLiteral("Kasa (Sirano, Kasakod, Kasaadi, Dovsira)"), 1,
               [](int) { return QStringLiteral("(1, 'K1', 'Merkez', 0)"); });
        doldur(QStringLiteral("Kasahar (Sirano, Kasasira, Tarih, Giren, Cikan)"), kHareket,
               [&](int i) {
                   return QStringLiteral("(%1, 1, %2, %3, %4)")
                       .arg(i + 1)
                       .arg(tarih(i))
                       .arg(i % 2 * 10)
                       .arg((i + 1) % 2 * 7);
               });
        doldur(QStringLiteral("Carihar (Cariharkod, Crsirano, Tur, Islem, Tarih, Miktar)"),
               kHareket, [&](int i) {
                   return QStringLiteral("(%1, %2, %3, %3, %4, 25)")
                       .arg(i + 1)
                       .arg(i % kKart + 1)
                       .arg(i % 2 + 1)
                       .arg(tarih(i));
               });
        doldur(QStringLiteral("Bankahar (Sirano, Hesap, Tur, Calismatip, Tarih, Miktar)"), kHareket,
               [&](int i) {
                   return QStringLiteral("(%1, 1, %2, 1, %3, 40)")
                       .arg(i + 1)
                       .arg(i % 4 + 1)
                       .arg(tarih(i));
               });
        doldur(QStringLiteral("Stokhar (Stharkod, Stsirano, Stislem, Sttur, Sttarih, Stasilmik, "
                              "Stnetfiy)"),
               kHareket, [&](int i) {
                   return QStringLiteral("(%1, %2, %3, %4, %5, 2, 4.5)")
                       .arg(i + 1)
                       .arg(i % kKart + 1)
                       .arg(i % 2 + 1)
                       .arg(i % 5 == 0 ? 70 : 13)
                       .arg(tarih(i));
               });
        doldur(QStringLiteral("Fatura (Sirano, Crsirano, Ftur, Fcalistipi, Ftarih, Fbelgeno, "
                              "Faratoplam, Ffatgisktop, Fotvtop, Fkdvtop, Ftutar, Iptal)"),
               kHareket, [&](int i) {
                   return QStringLiteral("(%1, %2, %3, %3, %4, 'F%1', 100, 0, 0, 18, 118, '%5')")
                       .arg(i + 1)
                       .arg(i % kKart + 1)
                       .arg(i % 2 + 1)
                       .arg(tarih(i))
                       .arg(i % 50 == 0 ? QStringLiteral("x") : QString());
               });
        doldur(QStringLiteral("Genelgid (Sirano, Gidsirano, Tarih, Miktar, Bruttutar, Kdvtutari)"),
               kHareket, [&](int i) {
                   return QStringLiteral("(%1, %2, %3, 30, 30, 5)")
                       .arg(i + 1)
                       .arg(i % 20 + 1)
                       .arg(tarih(i));
               });
        doldur(QStringLiteral("Perhar (Perharkod, Persirano, Phtur, Phtarih, Phmiktar)"), kHareket,
               [&](int i) {
                   return QStringLiteral("(%1, %2, %3, %4, 50)")
                       .arg(i + 1)
                       .arg(i % kKart + 1)
                       .arg(i % 2 + 1)
                       .arg(tarih(i));
               });
        doldur(QStringLiteral("Cek (Csirano, Ccrsirano, Ctur, Cdurum, Ctutar, Calvertar, Cvade)"),
               kHareket, [&](int i) {
                   return QStringLiteral("(%1, %2, %3, %4, 75, %5, %5)")
                       .arg(i + 1)
                       .arg(i % kKart + 1)
                       .arg(i % 4 + 1)
                       .arg(i % 4)
                       .arg(tarih(i));
               });
    }

private:
    void doldur(const QString& hedef, int adet, const std::function<QString(int)>& satir) {
        ormo::db::Transaction t(baglanti);
        for (int bas = 0; bas < adet; bas += kParti) {
            QStringList satirlar;
            for (int i = bas; i < std::min(bas + kParti, adet); ++i)
                satirlar << satir(i);
            baglanti.exec(QStringLiteral("INSERT INTO ") + hedef + QStringLiteral(" VALUES ") +
                          satirlar.join(u','));
        }
        t.commit();
    }
};

double saniye(const std::function<void()>& is) {
    QElapsedTimer sure;
    sure.start();
    is();
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

// One company per engine: the general status of a month by the card prices (the time), by the
// last purchase price, and the Ba/Bs statement of a year.
void BM_GenelDurumVeBaBs(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    ormo::db::Connection& c = db.baglanti;
    const auto genel = [&](int Stokdeger) {
        GenelDurumHazirla(
            c, {.Tarbas = QDate(2021, 3, 1), .Tarbit = QDate(2021, 3, 31), .Stokdeger = Stokdeger});
    };
    for (auto _ : state) {
        state.SetIterationTime(saniye([&] { genel(0); }));
        state.counters["sonalis_s"] = saniye([&] { genel(2); });
        state.counters["babs_s"] = saniye([&] {
            BaBsFiltresi f;
            f.Tarbas = QDate(2021, 1, 1);
            f.Tarbit = QDate(2021, 12, 31);
            f.Ustlimit = 2000;
            BaBsRaporHazirla(c, f);
        });
    }
    state.counters["babs_satir"] =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c.work(QStringLiteral("Dbabsrapor")))
            .toInt();
}

BENCHMARK(BM_GenelDurumVeBaBs)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
