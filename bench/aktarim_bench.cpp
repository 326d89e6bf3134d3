// A takeover from Eta at scale: 100,000 cards and 1,000,000 movements read from the card file
// and the printed movement list, checked, then written in transactions of 1,000 rows through
// the card and movement writers, against the floor of the same rows committed bare in as many
// transactions; with the peak resident memory of the process while the takeover runs
// (bellek_MB), which holds one transaction's rows at a time. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_* name a server.

#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/lks_kaynagi.h"
#include "exchange/ornek_dosyalar.h"
#include "kaynak_fixture.h"
#include "platform/db/kaynak_baglantisi.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(100000);
const int kHareketSayisi = bench::adet(1000000);

class Sessiz : public AktarimIzleyici {
public:
    void AdimBasladi(const QString&, qint64) override {}
    void Ilerledi(const QStringList&, qint64, qint64) override {}
    void AdimBitti(AktarimAdimTuru, const QString& Hata) override {
        if (!Hata.isEmpty())
            throw std::runtime_error(Hata.toStdString());
    }
};

// The Eta company folder: the card file and the movement list, movements spread over the cards.
void etaKlasoru(const QString& Klasor) {
    QFile kartlar(Klasor + QStringLiteral("/Cari.Dat"));
    if (!kartlar.open(QIODevice::WriteOnly))
        throw std::runtime_error("the card file");
    kartlar.write(DosKaydi(kEtaKartBoyu, {{0, QStringLiteral("BASLIK")}}));
    for (int i = 1; i <= kKartSayisi; ++i)
        kartlar.write(DosKaydi(kEtaKartBoyu, {{0, QStringLiteral("1")},
                                              {2, QStringLiteral("C%1").arg(i)},
                                              {40, QStringLiteral("Cari %1").arg(i)}}));
    QFile hareketler(Klasor + QStringLiteral("/Carihar.Txt"));
    if (!hareketler.open(QIODevice::WriteOnly))
        throw std::runtime_error("the movement list");
    hareketler.write("BASLIK\r\n");
    for (int i = 0; i < kHareketSayisi; ++i)
        hareketler.write(
            DosSatiri(
                {{1, QDate(2007, 1, 1).addDays(i % 365).toString(QStringLiteral("dd/MM/yyyy"))},
                 {12, QStringLiteral("C%1").arg(1 + i % kKartSayisi)},
                 {64, i % 2 ? QStringLiteral("NAKİT") : QStringLiteral("FATURA")},
                 {82, QString::number(i)},
                 {110, QStringLiteral("%1,00").arg(1 + i % 997)}}) +
            "\r\n");
}

// The peak resident memory since `resetPeak`, as the benchmark's figure and at once on the
// output, so that a run stopped during its floor still shows it.
void bellekYaz(benchmark::State& state) {
    const double tepe = bench::statusMb("VmHWM");
    state.counters["bellek_MB"] = tepe;
    std::printf("peak resident memory during the takeover: %.0f MB\n", tepe);
    std::fflush(stdout);
}

double aktar(benchmark::State& state, ormo::db::Connection& c) {
    QTemporaryDir dizin;
    etaKlasoru(dizin.path());
    bench::resetPeak();
    QElapsedTimer sure;
    sure.start();
    AktarimMotoru motor(
        EtaAdimlari({dizin.path(), true, true, false}, [](int) { return QString(); }));
    if (!motor.Denetle().empty())
        throw std::runtime_error("the check refused the files");
    AktarimYazici yazici(c,
                         {QStringLiteral("BENCH"), QDate(2026, 12, 19), QStringLiteral("10:00")});
    Sessiz izleyici;
    motor.Yaz(yazici, izleyici);
    const double saniye = bench::saniye(sure);
    bellekYaz(state);
    return saniye;
}

void BM_EtaAktarimi(benchmark::State& state) {
    const int partiler = (kKartSayisi + 999) / 1000 + (kHareketSayisi + 999) / 1000;
    bench::writerAgainstFloor(
        state, kKartSayisi + kHareketSayisi, partiler, "satir/s", [](bench::Sirket&) {},
        [&state](ormo::db::Connection& c) { return aktar(state, c); });
}

BENCHMARK(BM_EtaAktarimi)->Apply(bench::ikiMotor)->Iterations(1);

// The LKS database of firm 5, period 1 on the MariaDB test server, read through ODBC: the cards
// and their lines, spread over the cards.
std::unique_ptr<OrnekKaynak> lksKaynagi() {
    auto kaynak = std::make_unique<OrnekKaynak>(QStringList{
        QStringLiteral("CREATE TABLE LG_005_CLCARD (LOGICALREF INT, CODE VARCHAR(20), DEFINITION_ "
                       "VARCHAR(50), CITY VARCHAR(20))"),
        QStringLiteral("CREATE TABLE LG_005_01_CLFLINE (LOGICALREF INT, CLIENTREF INT, TRANNO "
                       "VARCHAR(20), DATE_ DATETIME, LINEEXP VARCHAR(50), AMOUNT DOUBLE PRECISION, "
                       "SIGN INT, TRCODE INT, MODULENR INT, CANCELLED INT)")});
    auto c = kaynak->Baglan();
    const auto doldur = [&](int Adet, const std::function<QString(int)>& Satir, const char* Bas) {
        QStringList parti;
        for (int i = 1; i <= Adet; ++i) {
            parti << Satir(i);
            if (parti.size() == 1000 || i == Adet) {
                c->exec(QString::fromLatin1(Bas) + parti.join(u','));
                parti.clear();
            }
        }
    };
    doldur(
        kKartSayisi,
        [](int i) { return QStringLiteral("(%1, 'C%1', 'Cari %1', 'Ankara')").arg(i); },
        "INSERT INTO LG_005_CLCARD VALUES ");
    doldur(
        kHareketSayisi,
        [](int i) {
            return QStringLiteral("(%1, %2, 'F%1', '%3', 'Satır', %4, %5, %6, 4, 0)")
                .arg(i)
                .arg(1 + i % kKartSayisi)
                .arg(QDate(2026, 1, 1).addDays(i % 365).toString(Qt::ISODate))
                .arg(1 + i % 997)
                .arg(i % 2)
                .arg(i % 2 ? 31 : 38);
        },
        "INSERT INTO LG_005_01_CLFLINE VALUES ");
    return kaynak;
}

void BM_LksAktarimi(benchmark::State& state) {
    // The source lives on the MariaDB test server whatever the company's engine.
    const QString eksik = mariaDbAvailable() ? OrnekKaynak::Eksik()
                                             : QStringLiteral("MariaDB not configured "
                                                              "(ORMO_TEST_MARIADB_*)");
    if (!eksik.isEmpty()) {
        state.SkipWithError(eksik.toStdString().c_str());
        return;
    }
    const std::unique_ptr<OrnekKaynak> kaynak = lksKaynagi();
    const int partiler = (kKartSayisi + 999) / 1000 + (kHareketSayisi + 999) / 1000;
    bench::writerAgainstFloor(
        state, kKartSayisi + kHareketSayisi, partiler, "satir/s", [](bench::Sirket&) {},
        [&kaynak, &state](ormo::db::Connection& c) {
            ormo::db::KaynakBaglantisi lks(QStringLiteral("bench"));
            QString hata;
            if (!lks.Ac(kaynak->Adres(), &hata))
                throw std::runtime_error(hata.toStdString());
            bench::resetPeak();
            QElapsedTimer sure;
            sure.start();
            AktarimMotoru motor(
                LksAdimlari(lks, c, {false, 5, 1, true, true, false, false, false}));
            if (!motor.Denetle().empty())
                throw std::runtime_error("the check refused the source");
            AktarimYazici yazici(
                c, {QStringLiteral("BENCH"), QDate(2026, 12, 19), QStringLiteral("10:00")});
            Sessiz izleyici;
            motor.Yaz(yazici, izleyici);
            const double saniye = bench::saniye(sure);
            bellekYaz(state);
            return saniye;
        });
}

BENCHMARK(BM_LksAktarimi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
