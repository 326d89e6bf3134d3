// Every registered writer of numbered documents, eight processes at once on one company: no
// document is lost, no key or number is stored twice, typed numbers are saved once and refused
// to the others with the writer's message, proposed numbers all save, and the running totals
// equal their movements.

#include "platform/db/connection.h"
#include "support/db/kayit_isci_ortami.h"
#include "support/db/test_backends.h"
#include "yazicilar.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

constexpr int kSurec = 8;
constexpr int kBelge = 15;

class TumYazicilar : public ::testing::TestWithParam<TestBackend> {};
INSTANTIATE_TEST_SUITE_P(Backends, TumYazicilar, ::testing::ValuesIn(testBackends()),
                         [](const auto& info) { return backendName(info.param); });

TEST_P(TumYazicilar, EveryWriterKeepsKeysAndNumbersApartUnderEightProcesses) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    const auto sayi = [&](const QString& sql) { return c->scalar(sql).toInt(); };
    for (const Yazici& y : Yazicilar()) {
        SCOPED_TRACE(y.Ad.toStdString());
        QObject sahip;
        std::vector<QProcess*> isciler;
        for (int p = 0; p < kSurec; ++p)
            isciler.push_back(kayitIsciBaslat(
                db.target(), {QStringLiteral("yazici"), QString::number(kBelge), y.Ad}, &sahip));
        const QStringList satirlar = kayitIscileriniBitir(isciler);
        QStringList kaydedilen, numaralar;
        for (const QString& s : satirlar) {
            if (s.startsWith(QStringLiteral("KAYDEDILDI "))) {
                kaydedilen << s;
                numaralar << s.section(u' ', 2);
            } else if (s.startsWith(QStringLiteral("REDDEDILDI "))) {
                EXPECT_FALSE(y.Onerilen) << s.toStdString();
                EXPECT_EQ(s.mid(11), y.Mesaj);
            }
        }
        const int beklenen = y.Onerilen ? kSurec * kBelge : kBelge;
        EXPECT_EQ(kaydedilen.size(), beklenen);
        numaralar.removeDuplicates();
        EXPECT_EQ(numaralar.size(), beklenen);
        const QString tablo = y.Tablo;
        const QString kosul = QStringLiteral(" FROM ") + tablo + QStringLiteral(" WHERE ") +
                              y.Numara + QStringLiteral(" IN ('") + numaralar.join("', '") +
                              QStringLiteral("')");
        // Every saved document is there once, under a key of its own.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*)") + kosul), beklenen);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT ") + y.Anahtar + QStringLiteral(")") +
                       kosul),
                  beklenen);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + tablo),
                  sayi(QStringLiteral("SELECT COUNT(DISTINCT ") + y.Anahtar +
                       QStringLiteral(") FROM ") + tablo));
    }
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

} // namespace
