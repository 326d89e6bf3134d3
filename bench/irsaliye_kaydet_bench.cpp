// Delivery notes per second through the note save (50 lines each, one transaction per note),
// against the floor of one commit of the same rows: the header and its 50 lines, nothing else.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "orders/irsaliye_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kIrsaliyeSayisi = 100;
constexpr int kSatirSayisi = 50;
constexpr int kKartSayisi = 50;

// A new company database with the tables a note save touches, cards and two accounts, dropped
// at the end.
class SirketVeritabani {
public:
    explicit SirketVeritabani(bool maria)
        : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
          c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad : {"Stokkart", "Stokhar", "Shartip", "Carikart", "Carihar", "Chartip",
                               "Duzhar", "Stokrenk", "Lotkart", "Siparis", "Sipsatir", "Irsaliye",
                               "Irssatir", "Irstip", "Anahtarsayac", "Ayrilannumara"})
            ormo::db::createTable(baglanti, *sema.find(QString::fromLatin1(ad)));
        ormo::db::Transaction tr(baglanti);
        ormo::db::Query ekle(baglanti, StokkartEkleSql());
        for (int i = 1; i <= kKartSayisi; ++i) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = i;
            k.Stokkod = QString::number(i);
            StokkartYaz(ekle, k, 1);
        }
        for (int i = 1; i <= 2; ++i)
            baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, "
                                         "Alacak, Dovbakiye) VALUES (:K, :K, :K, 0, 0, 0)"),
                          {{QStringLiteral("K"), i}});
        tr.commit();
    }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

// Purchases and sales alternately, fifty lines over the cards.
void irsaliye(int i, IrsaliyeKaydi& b, std::vector<IrssatirKaydi>& satirlar) {
    IrsaliyeTemizle(b);
    b.Itur = i % 2 == 1 ? 2 : 1;
    b.Crsirano = 1 + i % 2;
    b.Idepo = 1 + i % 3;
    b.Ibelgeno = QString::number(i);
    b.Iaciklama1 = QStringLiteral("Deneme irsaliyesi");
    b.Keyvalue = KeyvalueUret();
    b.Acan = QStringLiteral("BENCH");
    satirlar.clear();
    for (int n = 1; n <= kSatirSayisi; ++n) {
        IrssatirKaydi s;
        IrssatirTemizle(s);
        s.IrsSatirno = n;
        s.IrsStsirano = 1 + (i * kSatirSayisi + n) % kKartSayisi;
        s.IrsMiktar = s.IrsAsilmik = 1 + n % 7;
        s.IrsFiyat = 2.5 + n % 11;
        s.IrsBirim = QStringLiteral("ADET");
        s.IrsAratutar = Yuvarla(2, s.IrsMiktar * s.IrsFiyat);
        s.IrsKdvoran = 18;
        s.IrsKdvtutar = Yuvarla(2, s.IrsAratutar * 0.18);
        s.IrsTutar = s.IrsAratutar + s.IrsKdvtutar;
        b.Iaratoplam += s.IrsAratutar;
        b.Ikdvtop += s.IrsKdvtutar;
        b.Itutar += s.IrsTutar;
        satirlar.push_back(s);
    }
}

double kayitSuresi(ormo::db::Connection& c) {
    IrsaliyeServisi servis(c);
    QElapsedTimer sure;
    sure.start();
    for (int i = 0; i < kIrsaliyeSayisi; ++i) {
        IrsaliyeKaydi b;
        std::vector<IrssatirKaydi> satirlar;
        irsaliye(i, b, satirlar);
        servis.IrsaliyeKaydet(b, satirlar, 1);
    }
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

// The floor: one commit per note of its header and line rows.
double commitSuresi(ormo::db::Connection& c) {
    ormo::db::Query baslik(c, IrsaliyeEkleSql());
    ormo::db::Query satir(c, IrssatirEkleSql());
    QElapsedTimer sure;
    sure.start();
    int anahtar = 0;
    for (int i = 0; i < kIrsaliyeSayisi; ++i) {
        IrsaliyeKaydi b;
        std::vector<IrssatirKaydi> satirlar;
        irsaliye(i, b, satirlar);
        b.Sirano = i + 1;
        ormo::db::Transaction t(c);
        IrsaliyeYaz(baslik, b);
        for (IrssatirKaydi& s : satirlar) {
            s.IrsSirano = ++anahtar;
            s.Irsaliyeno = b.Sirano;
            IrssatirYaz(satir, s);
        }
        t.commit();
    }
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

void BM_IrsaliyeKaydet(benchmark::State& state) {
    writerAgainstFloor<SirketVeritabani>(state, kIrsaliyeSayisi, "irsaliye/s", "commit/s",
                                         kayitSuresi, commitSuresi);
}

BENCHMARK(BM_IrsaliyeKaydet)
    ->ArgName("mariadb")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchMain(argc, argv);
}
