/*
 * Creates eighteen appraisal files spread over the last months and leaves them at different
 * stages. Each pass of the loop adds a request, then assigns an expert, then saves the finished
 * appraisal, and the newest files drop out early. All values derive from the loop counter and
 * Bugun, so a run with the same date repeats them. Customers, external experts and at least six
 * staff members must already be in DemoAnahtarlari.
 */
#include "appraisal/degertalep.h"
#include "demo/demo_keys.h"

#include <iterator>

namespace ormo::admin {

namespace {

// Durum of the demo's statuses, in the order they were defined.
constexpr int kTalepAlindi = 1;
constexpr int kEksperAtandi = 2;
// The fifth text in the status list DemoTanimlariYaz writes; reordering that list means changing
// these constants as well.
constexpr int kRaporTeslim = 5;

struct Tasinmaz {
    const char* il;
    const char* ilce;
    const char* mahalle;
    const char* ada;
    const char* parsel;
    const char* sube;
};

// Eight properties serve eighteen files, so the first two are used three times and the others
// twice.
const Tasinmaz kTasinmazlar[] = {
    {"İstanbul", "Kadıköy", "Caferağa", "112", "34", "Kadıköy Şubesi"},
    {"İstanbul", "Üsküdar", "Altunizade", "845", "7", "Altunizade Şubesi"},
    {"Ankara", "Çankaya", "Kızılay", "1204", "15", "Kızılay Şubesi"},
    {"İzmir", "Karşıyaka", "Bostanlı", "23561", "3", "Karşıyaka Şubesi"},
    {"Bursa", "Nilüfer", "Ertuğrul", "3412", "9", "Nilüfer Şubesi"},
    {"Antalya", "Muratpaşa", "Şirinyalı", "9876", "21", "Lara Şubesi"},
    {"Ankara", "Yenimahalle", "Batıkent", "55012", "2", "Batıkent Şubesi"},
    {"İstanbul", "Beşiktaş", "Levent", "432", "11", "Levent Şubesi"},
};

} // namespace

void DemoDegerlemeleriYaz(db::Connection& c, const DemoAnahtarlari& k) {
    // Seven banks order the files; the last two customers are private persons.
    const size_t bankalar = 7;
    for (int i = 0; i < 18; ++i) {
        const size_t n = static_cast<size_t>(i);
        const Tasinmaz& y = kTasinmazlar[n % std::size(kTasinmazlar)];
        const bool banka = i % 6 != 5;
        DegerTalep t;
        // Files 5, 11 and 17 belong to private persons, the others to the banks in rotation. The
        // indexes rely on the order of kMusteriler: banks at 0 to 6, persons at 10 and 11.
        t.Crsirano = banka ? k.Musteriler[n % bankalar] : k.Musteriler[10 + n % 2];
        // Nine days apart: the first file is 160 days old, the last 7, so its promised date below
        // is Bugun itself.
        t.Tarih = k.Bugun.addDays(-160 + i * 9);
        t.Gontarih = t.Tarih;
        t.Taahtarih = t.Tarih.addDays(7);
        t.Giristarih = t.Tarih;
        t.Sube = banka ? QString::fromUtf8(y.sube) : QString();
        t.Musteri = QStringList{QStringLiteral("Hasan Kurt"), QStringLiteral("Emine Bulut"),
                                QStringLiteral("Kadir Polat"), QStringLiteral("Sevgi Aslan")}
                        .at(i % 4);
        t.Talebiveren = banka ? QStringLiteral("Kredi Servisi") : t.Musteri;
        // Staff 3 to 5 take the requests; staff 0 to 2 are the experts further down.
        t.Talebialan = k.Personel[3 + n % 3];
        t.Raporno = RaporNoUret(c, CariOtomasyonKodu(c, t.Crsirano), t.Tarih);
        t.Durum = kTalepAlindi;
        t.Rapformat = 1 + i % 4;
        t.Gayil = QString::fromUtf8(y.il);
        t.Gayilce = QString::fromUtf8(y.ilce);
        t.Gaymahalle = QString::fromUtf8(y.mahalle);
        t.Gayada = QString::fromUtf8(y.ada);
        t.Gayparsel = QString::fromUtf8(y.parsel);
        t.Gaypafta = QString::number(20 + i);
        t.Notlar = QStringLiteral("Anahtar yöneticide.");
        // The number is kept in t because both later saves refer to the file by it.
        t.Sirano = DegerTalepEkle(c, t);
        // The newest files still wait for their expert or their appraisal.
        if (i >= 16)
            continue;
        // Every third file (2, 5, 8 and so on) goes to an external expert, whose number comes from
        // the account cards instead of the staff; the 1 or 2 passed below tells the two apart.
        const bool kendiEksperimiz = i % 3 != 2;
        const int eksper = kendiEksperimiz ? k.Personel[n % 3] : k.Eksperler[n % 2];
        DegerEksperKaydet(c, t.Sirano, kendiEksperimiz ? 1 : 2, eksper, t.Tarih.addDays(1),
                          kEksperAtandi);
        // Files 14 and 15 stop with an expert assigned, 16 and 17 before that; 0 to 13 are
        // completed.
        if (i >= 14)
            continue;
        t.Durum = kRaporTeslim;
        t.Eksnitelik = 1 + i % 6;
        t.Eksraptarih = t.Tarih.addDays(5);
        t.Eksbolumno = QString::number(1 + i % 12);
        t.Eksmevki = QString::fromUtf8(y.mahalle) + QStringLiteral(" Mevkii");
        t.Eksmahalle = QString::fromUtf8(y.mahalle);
        t.Eksbelediye = QString::fromUtf8(y.ilce) + QStringLiteral(" Belediyesi");
        t.Eksenlem = QStringLiteral("41.%1").arg(100 + i * 37);
        t.Eksboylam = QStringLiteral("29.%1").arg(200 + i * 41);
        t.Eksarsabedeli = 1500000.0 + 125000 * i;
        t.Ekskiradegeri = 18000.0 + 1000 * i;
        t.Eksemsaldegeri = 2500000.0 + 150000 * i;
        // Needs the rent and the comparable value set just above.
        t.Ekskapitaloran = KapitalizasyonOrani(t.Ekskiradegeri, t.Eksemsaldegeri);
        t.Ekstasdeger = 3000000.0 + 250000 * i;
        t.Ekstasdegerusd = t.Ekstasdeger / 40;
        t.Ekshizbedel = 2500.0 + 250 * (i % 5);
        t.Eksnot = QStringLiteral("İskanlı, kat mülkiyetli.");
        DegerEkspertizKaydet(c, t);
    }
}

} // namespace ormo::admin
