/*
 * Declares the three settings tables, Params, Params2 and Paracente, and the row each one starts
 * with. Every declaring call on AyarTablosu adds a column to the table definition and a value to a
 * pending row, and the row joins the definition when the helper is destroyed.
 * ParametreSatirlariniHazirla later builds its INSERT from that first row, matching values to
 * columns by position. A field that the parameters window should save must also be named in the
 * lists of parametreler.cpp, since nothing connects the two automatically.
 */
#include "shell/settings/settings_tables.h"

#include "platform/db/table_def.h"

namespace {

constexpr int kYol = 255;   // folder and file paths
constexpr int kHesap = 20;  // ledger account codes (Hesplan.Hesapkod), joined by ledger posting
constexpr int kAd = 30;     // names of fields, price columns and fonts
constexpr int kMetin = 100; // free texts of receipts, printer names, service codes

// Declares a settings table field by field together with its creation value, so that the
// columns and the row a new company starts with cannot drift apart. A field without a value is
// left NULL by the creation row; readers take that as 0 or empty text.
class AyarTablosu {
public:
    // Keeps a reference to a definition that belongs to the schema, so the helper must not outlive
    // it. Each declaring function below uses one as a local variable.
    explicit AyarTablosu(ormo::db::TableDef& t) : t_(t) {}
    // Hands over the collected row once the last field is declared. As the row is added here, a
    // table has no creation row until the declaring function returns, and two helpers on the same
    // table would add two rows.
    ~AyarTablosu() { t_.row(satir_); }
    // A copy would add its own row to the same table when destroyed, so copying is ruled out.
    AyarTablosu(const AyarTablosu&) = delete;
    AyarTablosu& operator=(const AyarTablosu&) = delete;

    // The column and its value are added together even when ilk is left out; the invalid QVariant
    // then holds the place. Skipping it would shift the values after it onto the wrong columns. In
    // Params2, Kkegiderlermuh has index 7 in both lists only because the seven fields before it
    // each added an entry.
    AyarTablosu& tam(const char* ad, const QVariant& ilk = {}) {
        t_.integer(QString::fromLatin1(ad));
        satir_ << ilk;
        return *this;
    }
    // Same pairing for columns that may hold fractions, such as rates, unit prices and StokVirgul.
    AyarTablosu& sayi(const char* ad, const QVariant& ilk = {}) {
        t_.real(QString::fromLatin1(ad));
        satir_ << ilk;
        return *this;
    }
    AyarTablosu& metin(const char* ad, int genislik, const QVariant& ilk = {}) {
        t_.text(QString::fromLatin1(ad), genislik);
        satir_ << ilk;
        return *this;
    }
    // Key of a row of another table; 0 means none.
    AyarTablosu& anahtar(const char* ad, const QVariant& ilk = {}) { return tam(ad, ilk); }
    // Takes no creation value, so a new company has no colour stored. The settings load reads that
    // as 0 and puts its own default colour in place.
    AyarTablosu& renk(const char* ad) { return tam(ad); }
    // Declares adet text columns numbered from 1: "Stekal" with 15 gives Stekal1 to Stekal15, and
    // "Fiy" with 9 and "adi" gives Fiy1adi to Fiy9adi. Each adds an empty place to the row, so the
    // fields declared after them stay aligned.
    AyarTablosu& sirali(const char* onek, int adet, const char* sonek, int genislik) {
        for (int i = 1; i <= adet; ++i) {
            t_.text(QString::fromLatin1(onek) + QString::number(i) + QString::fromLatin1(sonek),
                    genislik);
            satir_ << QVariant();
        }
        return *this;
    }

private:
    ormo::db::TableDef& t_;
    // Has one entry per declared column, in the order of declaration.
    QVariantList satir_;
};

// Used for text fields that should have a value in the creation row instead of being left out of
// its INSERT. It is a namespace-scope object, so the schema should not be built from another
// file's static initialiser, which might run earlier; tanim builds it at first use.
const QString kBos = QStringLiteral("");

// The grouping by page is for reading only, but the order of the calls fixes the position of both
// column and value. A new field can go anywhere as long as it is added through the helper. Several
// fields start with something other than 0, for instance Fatekbolen 1, Posfiyat 3 and Taksayisi 4.
// The last group holds fields that the window's save does not name, among them Logoresim and the
// three switches of renk_ayarlari.cpp.
void paramsTanimla(ormo::db::Schema& schema) {
    AyarTablosu p(schema.table(QStringLiteral("Params")));
    // "Genel"
    p.tam("Gcalsaat", 0)
        .tam("Acalgun", 0)
        .anahtar("Defkasa", 0)
        .tam("Dovcalisma", 0)
        .tam("Kapatsoru", 0)
        .renk("Aktedrenk")
        .anahtar("Gendururuntipi")
        .metin("Resimdizin", kYol);
    // "Stok"
    p.sayi("StokVirgul", 0)
        .metin("Barkodbasi", 10)
        .tam("Barkodsira", 0)
        .metin("Barkod2basi", 10)
        .tam("Barkod2sira")
        .tam("Depo", 0)
        .tam("Depokon", 0)
        .tam("Stokgrup")
        .tam("Kdvkon")
        .tam("Otvvaryok", 0)
        .sayi("Otvkgfiyati", 0)
        .sayi("Otvyuzdesi", 0)
        .tam("Renkbeden", 0)
        .sayi("Defstyog")
        .tam("Stokrenk")
        .anahtar("Defkdvoran")
        .tam("PasifStok")
        .tam("Pasifstsec")
        .anahtar("Defdepo")
        .tam("Stfilicinde")
        .tam("Stokharsgun")
        .tam("Stokliste");
    // "Cari"
    p.tam("Carigrup")
        .renk("Tahekrrenk")
        .renk("Odeekrrenk")
        .tam("Carirenk")
        .tam("Risklisatis", 0)
        .tam("Riskcekdahil")
        .tam("Pasifcari")
        .tam("Pasifcrsec")
        .tam("Carivernokaydet")
        .tam("Caricalistipkay")
        .tam("Carikodoto")
        .tam("Cariunvanayni")
        .tam("Carirefkaydet")
        .tam("Crvirmanfisayni")
        .tam("Crvirmanhartip")
        .tam("Cariharsgun");
    // "Çek-Senet"
    p.tam("Cekgoster").sayi("Senpulsabit", 0).sayi("Senpulorani", 0);
    // "Fatura"
    p.tam("Satfatasagi", 0)
        .tam("Alfatasagi", 0)
        .tam("Fatonizleme", 0)
        .tam("Alfatfiyst", 0)
        .tam("Satfatfiyst", 0)
        .tam("Fatmikfiy", 0)
        .tam("Fatekalan", 0)
        .sayi("Fatekbolen", 1)
        .tam("Ekalanyuvhane")
        .tam("Malfazlasi", 0)
        .tam("Sipfatsil", 0)
        .tam("Faturaper")
        .tam("Tekkrs")
        .tam("Fatnegstuayar")
        .tam("Fataynistuayar")
        .tam("Lottakip")
        .sayi("Ilkmiktar")
        .tam("Fiyatuyari")
        .tam("Fatfiregir")
        .tam("Fatgosterim")
        .tam("Fatikincimiktar")
        .tam("Fatsgun");
    // "Sipariş-İrsaliye"
    p.tam("Fatirstar").tam("Irssattop", 0).tam("Sipsablon").tam("Sipsgun");
    // "Stok Alanları"
    p.sirali("Stekal", 15, "", kAd).sirali("Fiy", 9, "adi", kAd).metin("Ikincitakipadi", kAd);
    // "Muhasebe"
    p.tam("Otomuhasebe", 0)
        .metin("Portcekhes", kHesap, kBos)
        .metin("Portsenhes", kHesap, kBos)
        .metin("Versenhes", kHesap, kBos)
        .metin("Fatiskmuhhes", kHesap)
        .metin("Muhalfatisk", kHesap)
        .metin("Otvmuhhes", kHesap)
        .metin("Muhurgiren", kHesap)
        .metin("Muhurcikan", kHesap)
        .metin("Kdvtevmuhkod", kHesap)
        .tam("Otomuhhes", 0)
        .tam("Muhmecbur", 0)
        .tam("Muhstokmecbur")
        .tam("HesplBakGos");
    // "Poskasa-Yazarkasa"
    p.tam("Pkotokay", 0)
        .tam("Pkkaysn", 0)
        .tam("Posfiyat", 3)
        .tam("Poskkfiyat")
        .tam("Poskkfiyat2")
        .tam("Poskkfiyat3")
        .tam("Posbfis", 0)
        .metin("Posbbas", kMetin, kBos)
        .metin("Posbson", kMetin, kBos)
        .metin("Posyazici", kMetin, kBos)
        .tam("Barport", 0)
        .metin("Yazkasadizin", kYol)
        .tam("Poskasaduz")
        .anahtar("Poscari")
        .tam("Geniusver");
    // "Değerleme", "Banka"
    p.anahtar("Degacikstok").tam("Banharsgun");
    // Pages this product does not show.
    p.tam("Takstokdus", 0)
        .tam("Taksayisi", 4)
        .anahtar("Fasonhizalst")
        .tam("Uretfisno")
        .anahtar("Uretdepo")
        .tam("Uretfarkasama")
        .metin("Turpakdrv", kYol)
        .metin("Turpakmuhdrv", kYol)
        .anahtar("AkOtomascrhes")
        .anahtar("AkOtomasper")
        .tam("Akotomasokuma")
        .tam("Akotomassayac")
        .tam("Akotomassayfa")
        .tam("Sifirsaykaydet")
        .tam("Turpakxmlbolen")
        .metin("Medkurumkod", kMetin)
        .metin("Medkurumsifre", kMetin)
        .tam("Medcalismamod")
        .anahtar("Yemstok")
        .anahtar("Yemekmek")
        .metin("Fisirsbas", 10)
        .metin("Norirsbas", 10)
        .tam("Tabproje")
        .tam("Yemekadet")
        .tam("Ekmekadet")
        .tam("Cataladet")
        .tam("Tabakadet")
        .tam("Kantartip")
        .metin("Kantardizin", kYol)
        .metin("Kantarsifre", kMetin)
        .tam("Kantarotokdv")
        .tam("Kantarkdvalan")
        .metin("Terorjdizin", kYol)
        .metin("Tercevdizin", kYol);
    // Fields no page shows.
    p.tam("Anaheskay", 2)
        .tam("Fisbakkon", 0)
        .metin("Hesayirac", 5, QStringLiteral("."))
        .tam("Fnohane", 5)
        .tam("Fyevhane", 5)
        .tam("Kisayoltus", 0)
        .tam("Kdvsatir", 1)
        .tam("Fisyazici", 0)
        .metin("Acik1", kAd, QStringLiteral(" Nolu Fat. İle"))
        .tam("Otomfisyaz", 0)
        .tam("Otofatyaz", 0)
        .metin("Logoresim", kYol)
        .tam("Cekrenk")
        .tam("Senrenk")
        .tam("Fatrenk")
        .metin("Agacfont", kAd)
        .tam("Agacfontsize")
        .tam("Agacsatir")
        .tam("Agacbold")
        .tam("Agacitalik");
}

// These fields are saved by their own statement from the map Params2, so a field moved between
// here and Params must also change lists in parametreler.cpp. The values given are only a starting
// point: once the row exists, editing them here does not alter it.
void params2Tanimla(ormo::db::Schema& schema) {
    AyarTablosu p(schema.table(QStringLiteral("Params2")));
    p.tam("Fatbelno", 0)
        .tam("Irsbelno", 0)
        .tam("Sipbelno", 0)
        .tam("Cekeskidurum", 0)
        .sayi("Degtapuharci", 20)
        .sayi("Degkdvoran", 20) // VAT rate of appraisal invoices; the law changes it
        .tam("Irssatlimit", 99)
        .metin("Kkegiderlermuh", kHesap)
        .metin("Stopajmuh", kHesap);
}

// Holds the fee amounts along with Pesmussira, a key that starts at 0. Ealanver is the one field
// without a creation value, so it is missing from the INSERT and reads as null until the first
// save that gives it one.
void paracenteTanimla(ormo::db::Schema& schema) {
    AyarTablosu p(schema.table(QStringLiteral("Paracente")));
    p.sayi("Eyakucret", 0)
        .sayi("Emcoucret", 0)
        .sayi("Ealanver")
        .sayi("Eservisuc", 0)
        .sayi("Eyabyakucret", 0)
        .sayi("Eyabmcoucret", 0)
        .sayi("Eyabalanver", 0)
        .sayi("Eyabservisuc", 0)
        .anahtar("Pesmussira", 0);
}

} // namespace

// Each call finishes its table, creation row included, before the next begins. tanim in
// parametreler.cpp calls this on a schema of its own and finds the tables there by name.
void AyarTablolariTanimla(ormo::db::Schema& schema) {
    paramsTanimla(schema);
    params2Tanimla(schema);
    paracenteTanimla(schema);
}
