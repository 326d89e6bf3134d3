// An Excel import at scale: a workbook of 1,000,000 account movement rows (over 1,000 accounts
// there already) on one sheet and 100,000 account-card rows on a second (a sheet holds at most
// 1,048,576 rows), each sheet checked, then written in transactions of 1,000 rows through the
// movement and card writers, against the floor of the same rows committed bare in as many
// transactions; with the resident memory after the run, which holds one transaction's rows at a
// time while the sheet is streamed. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a
// server.

#include "exchange/aktarim_yazici.h"
#include "exchange/excel_aktarim.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/numeric/c_numeric_locale.h"
#include "platform/sheet/workbook.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(100000);
const int kHareketSayisi = bench::adet(1000000);
const int kHesapSayisi = std::min(1000, kHareketSayisi);

// The workbook, written row by row in the writer's constant-memory mode: the movements, then
// the cards.
void kitapYaz(const QString& Dosya) {
    const ormo::numeric::CNumericScope cSayilar;
    lxw_workbook_options secenek{};
    secenek.constant_memory = LXW_TRUE;
    lxw_workbook* k = workbook_new_opt(QFile::encodeName(Dosya).constData(), &secenek);
    const auto sayfa = [k](const char* Ad, const char* Serino) {
        lxw_worksheet* s = workbook_add_worksheet(k, Ad);
        worksheet_write_string(s, 0, 0, "Tip", nullptr);
        worksheet_write_number(s, 1, 0, 1, nullptr);
        worksheet_write_string(s, 2, 0, Serino, nullptr);
        return s;
    };
    lxw_worksheet* s = sayfa("Hareketler", "BENCH-1");
    lxw_row_t r = 3;
    for (int i = 0; i < kHareketSayisi; ++i, ++r) {
        worksheet_write_number(s, r, 0, 1, nullptr);
        worksheet_write_string(
            s, r, 2, QByteArray("H" + QByteArray::number(1 + i % kHesapSayisi)).constData(),
            nullptr);
        worksheet_write_number(s, r, 3, 46000 + i % 365, nullptr);
        worksheet_write_number(s, r, 4, 1 + i % 997, nullptr);
        worksheet_write_string(s, r, 5, "Excel hareketi", nullptr);
        worksheet_write_number(s, r, 6, 1 + i % 2, nullptr);
        worksheet_write_number(s, r, 7, 5 + i % 2, nullptr);
    }
    s = sayfa("Kartlar", "BENCH-2");
    r = 3;
    for (int i = 1; i <= kKartSayisi; ++i, ++r) {
        const QByteArray kod = "C" + QByteArray::number(i);
        worksheet_write_number(s, r, 0, 5, nullptr);
        worksheet_write_string(s, r, 2, kod.constData(), nullptr);
        worksheet_write_string(s, r, 3, QByteArray("Cari " + kod).constData(), nullptr);
        worksheet_write_string(s, r, 8, "İstanbul", nullptr);
    }
    if (workbook_close(k) != LXW_NO_ERROR)
        throw std::runtime_error("the workbook");
}

// The accounts the movements name.
void hesaplar(bench::Sirket& s) {
    ormo::db::Connection& c = s.baglanti;
    ormo::db::Transaction t(c);
    for (int i = 1; i <= kHesapSayisi; ++i)
        c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                              "Dovbakiye) VALUES (:N, :K, :K, 0, 0, 0)"),
               {{QStringLiteral("N"), i}, {QStringLiteral("K"), QStringLiteral("H%1").arg(i)}});
    t.commit();
}

double aktar(ormo::db::Connection& c) {
    QTemporaryDir dizin;
    const QString dosya = dizin.filePath(QStringLiteral("Aktarim.xlsx"));
    kitapYaz(dosya);
    QElapsedTimer sure;
    sure.start();
    const std::unique_ptr<ormo::sheet::Workbook> kitap = ormo::sheet::Workbook::open(dosya);
    if (!kitap)
        throw std::runtime_error("the workbook did not open");
    ExcelSayilari n;
    for (int sayfa : {0, 1}) {
        ExcelAktarimi a(c, *kitap, sayfa, QStringLiteral("Aktarim.xlsx"));
        if (!a.Denetle().Gecti())
            throw std::runtime_error("the check refused the sheet");
        const ExcelSayilari s =
            a.Al({QStringLiteral("BENCH"), QDate(2026, 12, 19), QStringLiteral("10:00")});
        n.CariHareket += s.CariHareket;
        n.CariKart += s.CariKart;
    }
    const double saniye = bench::saniye(sure);
    if (n.CariHareket != kHareketSayisi || n.CariKart != kKartSayisi)
        throw std::runtime_error("rows missing");
    std::printf("resident memory after the import: %.0f MB\n", bench::residentMb());
    return saniye;
}

void BM_ExcelAktarimi(benchmark::State& state) {
    const int partiler = (kKartSayisi + 999) / 1000 + (kHareketSayisi + 999) / 1000;
    bench::writerAgainstFloor(state, kKartSayisi + kHareketSayisi, partiler, "satir/s", hesaplar,
                              aktar);
}

BENCHMARK(BM_ExcelAktarimi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
