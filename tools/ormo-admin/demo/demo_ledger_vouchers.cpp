#include "demo/demo_keys.h"
#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi_girisi.h"
#include "ledger/taslak_alani.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <stdexcept>

namespace ormo::admin {

namespace {

struct Satir {
    const char* Hesapkod;
    double Borc;
    double Alacak;
    const char* Aciklama;
};

// One voucher typed as the voucher entry saves it: its lines on the draft, the checks, the save.
void fis(db::Connection& c, int Tur, const QDate& Tarih, const char* Aciklama,
         std::initializer_list<Satir> Satirlar) {
    MuhFisGirisi g(c);
    MuhFisBasligi b;
    g.FisiYukle(1, 0, b);
    g.FisTuruAyarla(Tur);
    db::Query q(c);
    int dm = 0;
    for (const Satir& s : Satirlar) {
        const auto h = HesapKoduBul(q, QString::fromLatin1(s.Hesapkod));
        if (!h)
            throw std::runtime_error("demo voucher account missing");
        dm = g.SonaSatirEkle();
        g.HesapAta(dm, *h);
        g.TutarYaz(dm, QStringLiteral("Borc"), s.Borc);
        g.TutarYaz(dm, QStringLiteral("Alacak"), s.Alacak);
        c.exec(QStringLiteral("UPDATE ") + c.work(QStringLiteral("DMuhfis")) +
                   QStringLiteral(" SET Aciklama = :A WHERE Dmsirano = :Dm"),
               {{QStringLiteral("A"), QString::fromUtf8(s.Aciklama)}, {QStringLiteral("Dm"), dm}});
    }
    b.Tarih = Tarih;
    b.Aciklama = QString::fromUtf8(Aciklama);
    // No user's date range here: the numbers from the counters, the save's own checks.
    g.ToplamlariHesapla();
    if (g.BorcBakiye() != 0 || g.AlacakBakiye() != 0 || !g.Servis().MuhFisNumarasiVer(b) ||
        g.FisKaydet(b, 1, 0) == 0)
        throw std::runtime_error("demo voucher refused");
}

} // namespace

// The year's opening voucher and two vouchers typed by hand: a rent payment and a cash sale.
void DemoMuhasebeFisleriniYaz(db::Connection& c, const DemoAnahtarlari& k) {
    const bool ekli = TaslakAlaniHazirla(c);
    try {
        const QDate yilbasi(k.Bugun.year(), 1, 1);
        fis(c, 4, yilbasi, "Açılış fişi",
            {{"100", 50000, 0, "Kasa devri"},
             {"102", 250000, 0, "Banka devri"},
             {"500", 0, 300000, "Sermaye"}});
        fis(c, 1, k.Bugun.addDays(-15), "Büro kirası",
            {{"770", 10000, 0, "Aylık kira"},
             {"191", 2000, 0, "Kira KDV"},
             {"100", 0, 12000, "Kasadan ödendi"}});
        fis(c, 1, k.Bugun.addDays(-5), "Peşin satış",
            {{"100", 6000, 0, "Peşin tahsilat"},
             {"600", 0, 5000, "Ekspertiz hizmeti"},
             {"391", 0, 1000, "Hesaplanan KDV"}});
    } catch (...) {
        if (ekli)
            TaslakAlaniniKaldir(c);
        throw;
    }
    if (ekli)
        TaslakAlaniniKaldir(c);
}

} // namespace ormo::admin
