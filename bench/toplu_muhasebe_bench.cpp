// Documents per second through bulk posting, against the floor of the same voucher rows and
// marks written bare in one transaction: 100,000 cash collections of one day gathered by the
// current-account page, their voucher of 200,000 lines made, saved and every movement marked in
// the one save of the voucher; and 100,000 purchase invoices of one day (one goods line, VAT)
// through the invoice page, a voucher of 300,000 lines.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "ledger/taslak_alani.h"
#include "ledger/toplu_muhasebe.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"

#include "bench_support.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

const int kHareketSayisi = bench::adet(100000);
const QDate kGun(2026, 3, 2);

// The cash box and the card on their accounts, and the day's collections.
void kur(bench::Sirket& sirket) {
    ormo::db::Connection& c = sirket.baglanti;
    TaslakAlaniHazirla(c);
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    bench::cariKartEkle(c);
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '100', "
                          "'Kasa'), (2, '120', 'Alıcılar')"));
    c.exec(QStringLiteral("UPDATE Carikart SET Muhalkod = '120'"));
    c.exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira, Muhsira) VALUES "
                          "(1, 'K1', 'Merkez', 0, 1)"));
    ormo::db::Query q(c, QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Islem, Tur, "
                                        "Tarih, Carifisno, Aciklama, Miktar, Kasasira, Muhasebe, "
                                        "Muhfisno) VALUES (:K, 1, 1, 1, :T, :F, 'Tahsilat', :M, "
                                        "1, '', 0)"));
    for (int i = 1; i <= kHareketSayisi; ++i) {
        q.bind(QStringLiteral("K"), i);
        q.bindDate(QStringLiteral("T"), kGun);
        q.bind(QStringLiteral("F"), QStringLiteral("T%1").arg(i));
        q.bind(QStringLiteral("M"), 10 + i % 90);
        q.execSql();
    }
    t.commit();
}

double kayitSuresi(ormo::db::Connection& c) {
    TopluMuhasebeFiltresi f;
    f.Bastar = f.Bittar = kGun;
    QElapsedTimer sure;
    sure.start();
    if (TopluMuhasebe(c).SayfayiMuhasebelestir(kTopluCari, f) == 0)
        throw std::runtime_error("bulk voucher not saved");
    return bench::saniye(sure);
}

// The floor's marks: the same movements on the same voucher.
void isaretler(ormo::db::Connection& c, int) {
    c.exec(QStringLiteral("UPDATE Carihar SET Muhasebe = 'M', Muhfisno = 1"));
}

void BM_TopluCariMuhasebe(benchmark::State& state) {
    bench::writerAgainstFloor(state, kHareketSayisi, 1, "hareket/s", kur, kayitSuresi, isaretler);
}
BENCHMARK(BM_TopluCariMuhasebe)->Apply(bench::ikiMotor)->Iterations(1);

// The card and the supplier on their accounts, VAT of 18 on its account, the day's invoices of
// 100.00 goods and 18.00 VAT.
void faturaKur(bench::Sirket& sirket) {
    ormo::db::Connection& c = sirket.baglanti;
    TaslakAlaniHazirla(c);
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    bench::belgeKartlariEkle(sirket, 1);
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '153', "
                          "'Ticari Mallar'), (2, '191', 'İndirilecek KDV'), (3, '320', "
                          "'Satıcılar')"));
    c.exec(QStringLiteral("UPDATE Carikart SET Muhalkod = '320'"));
    c.exec(QStringLiteral("UPDATE Stokkart SET Muhalkod = '153'"));
    c.exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvind, Kdvhesp) VALUES (18, '191', '391')"));
    ormo::db::Query f(c, QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Ftarih, Ftur, "
                                        "Crsirano, Fkdvor1, Fkdvmik1, Fkdvtop, Faratoplam, "
                                        "Ffatgisktop, Fsonisktop, Ftutar, Iptal, Muhasebe, "
                                        "Muhfisno) VALUES (:S, :B, :T, 1, 1, 18, 18, 18, 100, 0, "
                                        "0, 118, '', '', 0)"));
    ormo::db::Query s(c, QStringLiteral("INSERT INTO Fatsatir (Ffatsirano, FsSatirno, FsStsirano, "
                                        "FsMiktar, FsAratutar, Fsisktop, FsKdvtutar) VALUES (:S, "
                                        "1, 1, 1, 100, 0, 18)"));
    for (int i = 1; i <= kHareketSayisi; ++i) {
        f.bind(QStringLiteral("S"), i);
        f.bind(QStringLiteral("B"), QStringLiteral("F%1").arg(i));
        f.bindDate(QStringLiteral("T"), kGun);
        f.execSql();
        s.bind(QStringLiteral("S"), i);
        s.execSql();
    }
    t.commit();
}

double faturaSuresi(ormo::db::Connection& c) {
    TopluMuhasebeFiltresi f;
    f.Bastar = f.Bittar = kGun;
    QElapsedTimer sure;
    sure.start();
    if (TopluMuhasebe(c).SayfayiMuhasebelestir(kTopluFatura, f) == 0)
        throw std::runtime_error("bulk voucher not saved");
    return bench::saniye(sure);
}

void faturaIsaretleri(ormo::db::Connection& c, int) {
    c.exec(QStringLiteral("UPDATE Fatura SET Muhasebe = 'M', Muhfisno = 1"));
}

void BM_TopluFaturaMuhasebe(benchmark::State& state) {
    bench::writerAgainstFloor(state, kHareketSayisi, 1, "fatura/s", faturaKur, faturaSuresi,
                              faturaIsaretleri);
}
BENCHMARK(BM_TopluFaturaMuhasebe)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
