/*
 * Installs the shipped report layouts: copies them from the compiled-in resources to the
 * "Raporlar" folder and enters them in the database. Three lists drive it: one for rows in Rapors,
 * one for files without a row, one for rows in Rapor2. SunulanRaporlariKur goes through all three
 * and can be run again, since files and rows already present are left alone.
 * SunulanRaporDosyasiKur brings a single layout file without touching the database. Both register
 * the resources before they read from them.
 */
#include "reporting/sunulan_raporlar.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "reporting/rapor_katalogu.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

// Kept at global scope, outside the namespace further down: Q_INIT_RESOURCE declares the function
// it calls in the place where it is expanded, and inside a namespace that name would not link.
static void kaynaklariYukle() {
    // The layouts live in the static library's resources; they must be registered by hand.
    Q_INIT_RESOURCE(reporting_layouts);
}

// Each entry holds the file name without its extension, the description in UTF-8 and the kind. A
// changed description reaches new rows only, as the installation skips a name and kind it already
// finds. The list is built on the first call and lives until the program ends, so the reference
// stays valid.
const std::vector<SunulanRapor>& SunulanRaporlar() {
    static const std::vector<SunulanRapor> list = {
        {"Carihar", "Cari Hareketler Raporu", 13},
        {"Carikart", "Cari Kartlar Raporu", 12},
        {"Cariciro", "Stok Grup Ciro Raporu", 57},
        {"Crhartop", "Cari Hareket Toplamları Raporu", 112},
        {"Carikarttarih", "İki Tarih Arası Cari Bakiye Raporu", 136},
        {"Cariayciro", "Cari Ay Bazlı Ciro Raporu", 151},
        {"Ayrchar", "Ayrıntılı Cari Hareketler Raporu", 23},
        {"Carigorusme", "Cari Görüşme Raporu", 18},
        {"Carihareket", "Cari Hareket Fişi", 102},
        {"Cek", "Çek", 103},
        {"Senet", "Senet", 104},
        {"Cekler", "Çek Raporu", 21},
        {"Senetler", "Senet Raporu", 75},
        {"Cekayrap", "Ay Ay Çek Raporu", 36},
        {"Bankaekstre", "Banka Ekstresi", 100},
        {"Perekstre", "Personel Ekstresi", 96},
        {"Stokekstre", "Stok Ekstresi", 97},
        {"Personel", "Personel Raporu", 16},
        {"Perdonem", "Personel Raporu (İki Tarih Arası)", 60},
        {"Perhar", "Personel Hareketleri Raporu", 17},
        {"Arachar", "Araç Hareketleri Raporu", 51},
        {"Aracyakit", "Araçlara Göre Yakıt Raporu", 52},
        {"Aracgrup", "Araçlara Göre Toplamlar", 53},
        {"Plashesap", "Plasiyer Satış Raporu", 28},
        {"Cariacikfat", "Cari Hesap Açık Faturalar Raporu", 163},
        {"Kasamakbuz", "Kasa Makbuzu", 95},
        {"Cekbordro", "Çek Bordrosu Makbuzu", 39},
        {"Kasahar", "Kasa Hareketleri Raporu", 15},
        {"Bankahar", "Banka Hareketleri Raporu", 22},
        {"Gidergrup", "Gider Raporu (Gruplu)", 25},
        {"Bankakart", "Banka Kartları Raporu", 26},
        {"Gidersatir", "Gider Raporu", 27},
        {"Gelirsatir", "Gelir Raporu", 65},
        {"Gelirgrup", "Gelir Raporu (Gruplu)", 66},
        {"Kasaguntop", "Gün Gün Kasa Raporu", 118},
        {"Parahesabi", "Para Hesabı", 141},
        {"Crstekstre", "Stoklu Cari Hesap Ekstresi", 146},
        {"Muhfis", "Muhasebe Fişi", 162},
        {"Recetemaliyet", "Reçete Dökümü", 105},
        {"Uretimemri", "Üretim Emri", 123},
        {"Mizan", "Mizan", 159},
        {"Muavin", "Muavin Defter", 161},
        {"Serinodurum", "Seri No Raporu", 31},
        {"Serinodepo", "Seri No Depo Hareketleri", 42},
        {"Depodurum", "Depo Durum Raporu", 155},
        {"Stokkart", "Stok Kartları Raporu", 11},
        {"Stharrap", "Stok Hareketler Raporu", 20},
        {"Stokhartop", "Stok Hareket Toplamları Raporu", 111},
        {"Depohar", "Depo Hareket Raporu", 64},
        {"Uremri", "Üretim Emirleri Raporu", 63},
        {"Envanter", "Envanter Raporu", 113},
        {"Stkarrap", "Stok Karlılık Raporu", 82},
        // The count window loads its layout by description alone.
        {"Sayim", "Sayım Raporu", 0},
        {"Geneldur", "Genel Durum Raporu", 152},
        {"Baformu", "Ba Formu Raporu", 149},
        {"Bsformu", "Bs Formu Raporu", 150},
        {"Fatura", "Fatura Raporu", 14},
        {"Fatanaliz", "Fatura Analizi", 78},
        {"Fatsatir", "Fatura Satır Raporu", 30},
        {"Fatetiket", "Fatura Etiketleri", 71},
        {"Fatacik", "Açık Faturalar Raporu", 106},
        {"RSiparis", "Sipariş Raporu", 29},
        {"RSipsatir", "Sipariş Satırları Raporu", 40},
        {"RSipstok", "Ürüne Göre Sipariş Satırları", 41},
        {"RIrsaliye", "İrsaliye Raporu", 32},
        {"RIrssatir", "İrsaliye Satırları Raporu", 37},
        {"Mussenet", "Taksit Senedi", 81},
        {"Musdurum", "Müşteri Durum Raporu", 89},
        {"Mussozlesme", "Taksitli Satış Sözleşmesi", 126},
    };
    return list;
}

// Layouts that get their file but no row in a table.
const QStringList& SunulanDosyaRaporlari() {
    static const QStringList list = {QStringLiteral("RMuskal")};
    return list;
}

// These are entered in Rapor2, which numbers its rows and has no kind, hence the separate list.
const std::vector<SunulanEkstreSablonu>& SunulanEkstreSablonlari() {
    static const std::vector<SunulanEkstreSablonu> list = {
        {"Cariekstre", "Cari Hesap Ekstresi"},
    };
    return list;
}

namespace {
void dosyaYaz(const QString& folder, const QString& name) {
    const QString target = QDir(folder).filePath(name + QStringLiteral(".frf"));
    // A file already there is kept, so a layout the user has edited survives later runs. The
    // shipped one comes back only after the file is gone.
    if (QFile::exists(target))
        return;
    // Copies for example ":/raporlar/Carihar.frf" to "Carihar.frf" in the folder. It fails when
    // the resource has no such entry or the folder cannot be written.
    if (!QFile::copy(QStringLiteral(":/raporlar/") + name + QStringLiteral(".frf"), target))
        throw std::runtime_error("cannot write a shipped layout");
    // Resource copies are read-only; the user's designer must be able to save it.
    QFile::setPermissions(target,
                          QFile::permissions(target) | QFile::WriteOwner | QFile::WriteUser);
}
} // namespace

void SunulanRaporlariKur(ormo::db::Connection& Genel, const QString& ProgramKlasoru) {
    kaynaklariYukle();
    const QString folder = QDir(ProgramKlasoru).filePath(QStringLiteral("Raporlar"));
    // mkpath also succeeds when the folder exists already, so only a real failure throws.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the Raporlar folder");
    const QString def = Genel.dialect().quote(QStringLiteral("Default"));
    ormo::db::Transaction t(Genel);
    for (const SunulanRapor& r : SunulanRaporlar()) {
        const QString name = QString::fromLatin1(r.Raporadi);
        // Written before the row is looked up, so a lost file is restored even when its row is
        // still there.
        dosyaYaz(folder, name);
        // Name and kind identify the row, the description does not: a report renamed through
        // RaporAciklamasiDegistir keeps its new text and is not added a second time.
        const QVariantMap key{{QStringLiteral("Ad"), name}, {QStringLiteral("Tip"), r.Raportip}};
        if (Genel
                .scalar(QStringLiteral(
                            "SELECT COUNT(*) FROM Rapors WHERE Raporadi = :Ad AND Raportip = :Tip"),
                        key)
                .toInt() > 0)
            continue;
        QVariantMap row = key;
        row.insert(QStringLiteral("Aciklama"), QString::fromUtf8(r.Rapacik));
        // The 1 marks the row as shipped: RaporKaydiSil refuses it, and RaporKaydiEkle takes the
        // layout of such a row as the source for a user's copy.
        Genel.exec(QStringLiteral("INSERT INTO Rapors (Raporadi, Rapacik, Raportip, ") + def +
                       QStringLiteral(") VALUES (:Ad, :Aciklama, :Tip, 1)"),
                   row);
    }
    for (const QString& name : SunulanDosyaRaporlari())
        dosyaYaz(folder, name);
    for (const SunulanEkstreSablonu& r : SunulanEkstreSablonlari()) {
        const QString name = QString::fromLatin1(r.Raporadi);
        dosyaYaz(folder, name);
        const QVariantMap key{{QStringLiteral("Ad"), name}};
        // Here the name alone identifies the row.
        if (Genel.scalar(QStringLiteral("SELECT COUNT(*) FROM Rapor2 WHERE Raporadi = :Ad"), key)
                .toInt() > 0)
            continue;
        QVariantMap row = key;
        row.insert(QStringLiteral("Aciklama"), QString::fromUtf8(r.Rapacik));
        // On an empty table MAX yields null, which counts as 0, so the first row gets 1; after a
        // highest number of 7 the next is 8. It is read anew for each entry, so further entries
        // would get numbers of their own.
        row.insert(QStringLiteral("Sira"),
                   Genel.scalar(QStringLiteral("SELECT MAX(Sirano) FROM Rapor2")).toInt() + 1);
        Genel.exec(QStringLiteral("INSERT INTO Rapor2 (Sirano, Raporadi, Rapacik, Doviz) VALUES "
                                  "(:Sira, :Ad, :Aciklama, 0)"),
                   row);
    }
    // Reached only when every file and row succeeded. After an exception the files already copied
    // remain, and the next run finds and keeps them.
    t.commit();
}

// The name comes from the caller, unlike those of the lists, so it passes through RaporDosyaYolu
// before it reaches the disk. True means the file is in place, whether it was there before or has
// just been copied.
bool SunulanRaporDosyasiKur(const QString& Ad) {
    const QString target = RaporDosyaYolu(Ad);
    if (target.isEmpty())
        return false;
    if (QFile::exists(target))
        return true;
    kaynaklariYukle();
    // The resource is checked first, so an unknown name does not even create the folder.
    if (!QFile::exists(QStringLiteral(":/raporlar/") + Ad + QStringLiteral(".frf")) ||
        !QDir().mkpath(RaporlarKlasoru()))
        return false;
    // dosyaYaz reports a failed copy by throwing; here that becomes a plain false for the caller.
    try {
        dosyaYaz(RaporlarKlasoru(), Ad);
    } catch (const std::runtime_error&) {
        return false;
    }
    return QFile::exists(target);
}
