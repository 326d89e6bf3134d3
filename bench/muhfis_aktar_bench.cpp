// The ledger voucher export at scale: 1,000,000 voucher lines (100,000 vouchers of 10 lines on
// 1,000 accounts) of one year gathered into the work table and written as Eta's text file and
// as TeknoMax's XML file: fetch_s, text_s, xml_s and rss_mb (resident memory the export added).
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server. ORMO_BENCH_KEEP naming a folder
// keeps both files there and a sum of the lines as the list shows them (their count and every
// column weighted by its row's place), by engine, to hold one build's output against another's.

#include "exchange/muhfis_aktar.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Measures the voucher export step by step on books it builds itself. Fisler writes the accounts,
// the vouchers and their lines and creates the work table; BM_MuhfisAktar then gathers a year's
// lines into that table and has the two writers produce their files in a temporary folder, timing
// each step apart. The writers receive only the connection and the folder, so the gathering must
// run before them. When results are to be kept, sakla copies the files out and listeToplami
// condenses the gathered lines into one line of text, both after the measurements are taken.
const int kSatir = bench::adet(1000000);
constexpr int kFisSatiri = 10;
constexpr int kHesap = 1000;

class Fisler : public bench::Sirket {
public:
    explicit Fisler(bool maria) : Sirket(maria) {
        ormo::db::Connection& c = baglanti;
        c.attachWork(veritabani().workLocation());
        ormo::db::Schema w;
        DepoUretimCalismaTablolariTanimla(w);
        ormo::db::createTable(c, *w.find(QStringLiteral("Dfistemp")), true);
        ormo::db::Transaction t(c);
        ormo::db::Query h(c, QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) "
                                            "VALUES (:S, :K, :A)"));
        // Codes are padded to three digits, so account 1 is 120.001 and account 1000 is 120.1000.
        // The name carries an ampersand, which XML cannot hold unescaped, and letters outside
        // ASCII, so the writers have to deal with both.
        for (int i = 1; i <= kHesap; ++i)
            h.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), QStringLiteral("120.%1").arg(i, 3, 10, QLatin1Char('0')))
                .bind(QStringLiteral("A"), QStringLiteral("Müşteri & Ortağı %1").arg(i))
                .execSql();
        ormo::db::Query b(c, QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno, Tur, Tarih) "
                                            "VALUES (:S, :S, 1, :T)"));
        ormo::db::Query s(c, QStringLiteral("INSERT INTO Fissat (Fhsirano, Tarih, Satirno, "
                                            "Hessirano, Borc, Alacak, Aciklama) VALUES (:F, :T, "
                                            ":N, :H, :B, :A, 'Satış faturası')"));
        for (int i = 0; i < kSatir; ++i) {
            // Ten lines in a row share a voucher: i = 0 to 9 give voucher 1, i = 10 starts voucher
            // 2. The day offset stays between 0 and 364, so every date lies in 2026 and inside the
            // range the benchmark asks for; voucher 1 falls on 2 January, voucher 365 on 1
            // January.
            const int fis = 1 + i / kFisSatiri;
            const QDate gun = QDate(2026, 1, 1).addDays(fis % 365);
            // The header is written once, with the first line of its voucher, and so before the
            // lines that refer to it.
            if (i % kFisSatiri == 0)
                b.bind(QStringLiteral("S"), fis).bindDate(QStringLiteral("T"), gun).execSql();
            // Even lines are debits and odd ones credits, with the other side at zero: i = 3 is a
            // credit of 103.5. Accounts run from 1 to kHesap in turn, so each line finds its
            // account in Hesplan.
            const bool borc = i % 2 == 0;
            s.bind(QStringLiteral("F"), fis)
                .bindDate(QStringLiteral("T"), gun)
                .bind(QStringLiteral("N"), i % kFisSatiri)
                .bind(QStringLiteral("H"), 1 + i % kHesap)
                .bind(QStringLiteral("B"), borc ? 100.5 + i % 50 : 0.0)
                .bind(QStringLiteral("A"), borc ? 0.0 : 100.5 + i % 50)
                .execSql();
        }
        t.commit();
    }
};

// The lines as the list reads them, in their order: their count and a hash of every value with
// its row's place.
QByteArray listeToplami(ormo::db::Connection& c) {
    // The left join keeps a line whose account is not found; its code and name then come back
    // null. The order by Satir is needed because the hash depends on the order of the rows.
    ormo::db::Query q(c, QStringLiteral("SELECT d.Satir, d.Sirano, d.Alacak, d.Borc, h.Hesapkod, "
                                        "h.Hesapadi, d.Aciklama, d.Miktar, d.Ozelkod, d.Tarih "
                                        "FROM ") +
                             c.work(QStringLiteral("Dfistemp")) +
                             QStringLiteral(" d LEFT JOIN Hesplan h ON h.Sirano = d.Hesapfadr "
                                            "ORDER BY d.Satir"));
    q.setReadStraightThrough(true);
    QCryptographicHash h(QCryptographicHash::Sha256);
    qint64 satir = 0;
    for (q.open(); !q.eof(); q.next()) {
        ++satir;
        QByteArray s = QByteArray::number(satir);
        // Column 0, Satir, is left out because the running row number already opens the record. A
        // null and an empty text both add only the separator, so they hash alike, while a zero
        // adds a 0. Values that are not text go through double with 17 digits, enough to tell any
        // two doubles apart, so an integer 5 and a 5.0 give the same text.
        for (int i = 1; i < q.fieldCount(); ++i) {
            const QVariant v = q.value(i);
            s += '|';
            if (!v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                s += v.typeId() == QMetaType::QString ? v.toString().toUtf8()
                                                      : QByteArray::number(v.toDouble(), 'g', 17);
        }
        h.addData(s);
    }
    return QByteArray::number(satir) + ' ' + h.result().toHex() + '\n';
}

// An existing file of that name is replaced. The folder must already be there: if the file cannot
// be opened, nothing is written and no error is raised.
void sakla(const QString& Klasor, const QString& Ad, const QByteArray& Metin) {
    QFile f(QDir(Klasor).filePath(Ad));
    if (f.open(QIODevice::WriteOnly))
        f.write(Metin);
}

void BM_MuhfisAktar(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    Fisler f(state.range(0) == 1);
    // The folder and its files are deleted when this object goes out of scope, so whatever is to
    // be kept must be copied before the function returns.
    QTemporaryDir dizin;
    for (auto _ : state) {
        const double once = bench::residentMb();
        QElapsedTimer t;
        t.start();
        const int satir =
            MuhfisSatirlariniGetir(f.baglanti, QDate(2026, 1, 1), QDate(2026, 12, 31));
        const double getir = bench::saniye(t);
        t.restart();
        MuhfisMetinYaz(f.baglanti, dizin.path());
        const double metin = bench::saniye(t);
        t.restart();
        MuhfisXmlYaz(f.baglanti, dizin.path());
        const double xml = bench::saniye(t);
        // The iteration's time is the gathering plus the text file; the XML file's time appears
        // only in xml_s.
        state.SetIterationTime(getir + metin);
        state.counters["rows"] = satir;
        state.counters["fetch_s"] = getir;
        state.counters["text_s"] = metin;
        state.counters["xml_s"] = xml;
        state.counters["rss_mb"] = bench::residentMb() - once;
        // An unset variable and an empty one both mean that nothing is kept. This runs after the
        // counters are set, so copying and hashing add nothing to the times or to rss_mb.
        if (const QString sakli = qEnvironmentVariable("ORMO_BENCH_KEEP"); !sakli.isEmpty()) {
            // The engine's name leads each kept file, as in sqlite-Muhfis.txt, so the runs of both
            // engines can share one folder without overwriting each other.
            const QString motor =
                state.range(0) == 1 ? QStringLiteral("mariadb") : QStringLiteral("sqlite");
            for (const char* ad : {"Muhfis.txt", "Muhfis.xml"}) {
                QFile dosya(QDir(dizin.path()).filePath(QString::fromLatin1(ad)));
                if (dosya.open(QIODevice::ReadOnly))
                    sakla(sakli, motor + u'-' + QString::fromLatin1(ad), dosya.readAll());
            }
            sakla(sakli, motor + QStringLiteral("-toplam.txt"), listeToplami(f.baglanti));
        }
    }
}

BENCHMARK(BM_MuhfisAktar)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
