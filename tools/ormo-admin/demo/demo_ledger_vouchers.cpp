#include "demo/demo_keys.h"
#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"
#include "ledger/muhasebe_fisi_girisi.h"
#include "ledger/taslak_alani.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/core/process_values.h"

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

// Every invoice but the last three and every cash collection and payment but the last two posted
// one by one, as the lists post a document: the rest wait for the bulk posting.
void belgeleriMuhasebelestir(db::Connection& c) {
    // The demo's own user may post on any date; the process's range is given back after.
    const QDate bas = IzinBastar, bit = IzinBittar;
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    struct Geri {
        QDate b, e;
        ~Geri() {
            IzinBastar = b;
            IzinBittar = e;
        }
    } geri{bas, bit};
    MuhFisServisi s(c);
    const auto postala = [&](int Tip, const QString& Sql, size_t Birak) {
        std::vector<MuhFisIstegi> belgeler;
        {
            db::Query q(c, Sql);
            for (q.open(); !q.eof(); q.next())
                belgeler.push_back({Tip,
                                    q.asInt(QStringLiteral("K")),
                                    q.asInt(QStringLiteral("T")),
                                    q.asDouble(QStringLiteral("U")),
                                    0,
                                    {}});
        }
        belgeler.resize(belgeler.size() > Birak ? belgeler.size() - Birak : 0);
        for (MuhFisIstegi& i : belgeler) {
            MuhFisBasligi b;
            if (!s.Doldur(i, b) ||
                !s.Taslak().KaydetDurumuAyarla(i.OlmasiGerekenTutar + i.OlmasiGerekenEk) ||
                !s.MuhFisNumarasiVer(b) || s.TaslakKaydet(i, b) == 0)
                throw std::runtime_error("demo posting refused");
        }
    };
    postala(1,
            QStringLiteral("SELECT Sirano AS K, Ftur AS T, Ftutar AS U FROM Fatura WHERE "
                           "COALESCE(Iptal, '') <> 'x' ORDER BY Sirano"),
            3);
    postala(2,
            QStringLiteral("SELECT Cariharkod AS K, Tur AS T, Miktar AS U FROM Carihar WHERE Tur "
                           "IN (1, 2) ORDER BY Cariharkod"),
            2);
}

} // namespace

// The year's opening voucher and two vouchers typed by hand: a rent payment and a cash sale; the
// documents posted but for a few left to the bulk posting.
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
        belgeleriMuhasebelestir(c);
    } catch (...) {
        if (ekli)
            TaslakAlaniniKaldir(c);
        throw;
    }
    if (ekli)
        TaslakAlaniniKaldir(c);
}

} // namespace ormo::admin
