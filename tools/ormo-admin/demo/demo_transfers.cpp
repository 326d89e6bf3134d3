/*
 * Builds sample depot transfers and a stock count through the program's own services, which take
 * numeric keys, so both functions first look up depots and goods by code. A transfer is saved as
 * one header with its lines. The count goes through the work table Dsayim: it is prepared for one
 * depot, corrected for two goods and then saved. The draft area it needs is taken away again on
 * success and on failure alike.
 */
#include "demo/demo_keys.h"
#include "ledger/taslak_alani.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "warehouse/depofis_kaydet.h"
#include "warehouse/sayim.h"
#include "workdb/work_tables.h"

namespace ormo::admin {

namespace {

// The SQL must use the placeholder :Kod. A null or non-numeric result becomes 0 through toInt, so
// the depots and goods have to be in the database beforehand.
int anahtar(db::Connection& c, const QString& Sql, const char* Kod) {
    return c.scalar(Sql, {{QStringLiteral("Kod"), QString::fromLatin1(Kod)}}).toInt();
}

} // namespace

// Goods the branches asked of the main depot, and some passed on between the branches: three
// transfers, one of two lines.
void DemoDepoFisleriniYaz(db::Connection& c, const DemoAnahtarlari& k) {
    const QString depo = QStringLiteral("SELECT Sirano FROM Depolar WHERE Depokod = :Kod");
    const QString kart = QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokkod = :Kod");
    // Days count from k.Bugun and run in date order: DF1 brings Ankara two MLZ-012 before DF3
    // passes one on.
    const struct {
        const char* no;
        int gun;
        const char* kaynak;
        const char* hedef;
        const char* aciklama;
        std::vector<std::pair<const char*, double>> satirlar;
    } fisler[] = {
        {"DF1", -40, "MRK", "ANK", "Ankara şubesine ekipman", {{"MLZ-012", 2}}},
        {"DF2", -20, "MRK", "IZM", "İzmir şubesi açılışı", {{"MLZ-012", 1}, {"MLZ-013", 3}}},
        {"DF3", -5, "ANK", "IZM", "Şubeler arası devir", {{"MLZ-012", 1}}},
    };
    DepofisServisi servis(c);
    for (const auto& f : fisler) {
        DepofisKaydi b;
        DepofisTemizle(b);
        b.Fisno = QString::fromLatin1(f.no);
        b.Tarih = QDateTime(k.Bugun.addDays(f.gun), QTime(0, 0));
        b.Saat = QStringLiteral("10:00");
        b.Depo1 = anahtar(c, depo, f.kaynak);
        b.Depo2 = anahtar(c, depo, f.hedef);
        b.Aciklama = QString::fromUtf8(f.aciklama);
        std::vector<DepoharKaydi> satirlar;
        // Restarts for each transfer and is raised before use, so the lines of DF2 are numbered 1
        // and 2.
        int satirno = 0;
        for (const auto& [kod, miktar] : f.satirlar) {
            DepoharKaydi s;
            DepoharTemizle(s);
            s.Satirno = ++satirno;
            s.Stsirano = anahtar(c, kart, kod);
            s.Miktar = s.Asilmik = miktar;
            s.Fiyat = c.scalar(QStringLiteral("SELECT Fiyat1 FROM Stokkart WHERE Stsirano = :K"),
                               {{QStringLiteral("K"), s.Stsirano}})
                          .toDouble();
            satirlar.push_back(s);
        }
        servis.Kaydet(b, satirlar, {}, 1);
    }
}

// A count of the Ankara branch: everything found as booked but one helmet short and two vests
// over, saved with its two postings.
void DemoSayimYaz(db::Connection& c, const DemoAnahtarlari& k) {
    const bool ekli = TaslakAlaniHazirla(c);
    // Acts only if TaslakAlaniHazirla returned true, so otherwise the draft area stays as it was.
    const auto kaldir = [&] {
        if (ekli)
            TaslakAlaniniKaldir(c);
    };
    try {
        if (!c.tableExists(QStringLiteral("Dsayim"), true)) {
            db::Schema s;
            DepoUretimCalismaTablolariTanimla(s);
            // The result of find is dereferenced at once, so the definitions loaded above must
            // contain Dsayim.
            db::createTable(c, *s.find(QStringLiteral("Dsayim")), true);
        }
        SayimSuzgeci suzgec;
        suzgec.Depo =
            anahtar(c, QStringLiteral("SELECT Sirano FROM Depolar WHERE Depokod = :Kod"), "ANK");
        SayimDosyasiHazirla(c, suzgec);
        SayimMiktarAta(c);
        const QString kart = QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokkod = :Kod");
        // Both pairs need the same type for the braced list to compile, hence 2.0 and not 2.
        for (const auto& [kod, fark] : {std::pair{"MLZ-012", -1.0}, std::pair{"MLZ-013", 2.0}}) {
            const int stsirano = anahtar(c, kart, kod);
            const QVariantMap s{{QStringLiteral("S"), stsirano}};
            const double mevcut =
                c.scalar(QStringLiteral("SELECT Mevcut FROM ") + c.work(QStringLiteral("Dsayim")) +
                             QStringLiteral(" WHERE Stsirano = :S"),
                         s)
                    .toDouble();
            const double fiyat =
                c.scalar(QStringLiteral("SELECT Fiyat1 FROM Stokkart WHERE Stsirano = :S"), s)
                    .toDouble();
            // Takes the counted quantity, not the difference: with a Mevcut of 5, the helmet is
            // written as 4.
            SayimSatiriYaz(c, stsirano, fiyat, mevcut + fark);
        }
        // Two days back places the count after the last transfer, DF3, at five days back.
        SayimKaydet(c, false, QStringLiteral("ORMO"),
                    QDateTime(k.Bugun.addDays(-2), QTime(18, 30)));
    } catch (...) {
        kaldir();
        throw;
    }
    // Stands outside the try, so an exception thrown here can't start the removal a second time.
    kaldir();
}

} // namespace ormo::admin
