/*
 * Maps the card record to its table and builds the reads, writes and table definition from that
 * one mapping. CariKartAlanlari pairs columns with members, tablo() adds the key, the state column
 * and the columns an update must leave alone, and the functions below pass their work to it.
 * Changing the field list therefore changes the statements and the declared table at once. The
 * balance used for sorting is derived by the database from Borc and Alacak and is not a member of
 * the record.
 */
#include "accounts/carikart_record.h"

#include "accounts/change_log_row.h"
#include "platform/db/dialect.h"
#include "platform/db/record_table.h"
#include "platform/db/table_def.h"
#include "shell/data/duzhar.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Fields;
using K = CariKart;

const Fields<K>& CariKartAlanlari() {
    // A width is given for text columns that the record limits; numbers, dates and the long text
    // Cariistihbarat have none. Members that are not stored, Csaticikod and Bulundu, must stay
    // out, or they would become columns.
    static const Fields<K> f = {
        {"Crsirano", &K::Crsirano},
        {"Carikod", &K::Carikod, 20},
        {"Unvan", &K::Unvan, 50},
        {"Yetkili", &K::Yetkili, 30},
        {"Yetkili2", &K::Yetkili2, 30},
        {"Yetkili3", &K::Yetkili3, 30},
        {"Yetkili4", &K::Yetkili4, 30},
        {"Adres1", &K::Adres1, 50},
        {"Adres2", &K::Adres2, 50},
        {"Adres3", &K::Adres3, 50},
        {"Sehir", &K::Sehir, 20},
        {"Tckimlikno", &K::Tckimlikno, 20},
        {"Telefon1", &K::Telefon1, 15},
        {"Telefon2", &K::Telefon2, 15},
        {"Telefon3", &K::Telefon3, 15},
        {"Telefon4", &K::Telefon4, 15},
        {"Faxno", &K::Faxno, 15},
        {"Faxno2", &K::Faxno2, 15},
        {"Vergi_da", &K::Vergi_da, 20},
        {"Vergi_no", &K::Vergi_no, 20},
        {"Not1", &K::Not1, 50},
        {"Not2", &K::Not2, 50},
        {"Crozkod1", &K::Crozkod1, 25},
        {"Crozkod2", &K::Crozkod2, 25},
        {"Crozkod3", &K::Crozkod3, 25},
        {"Muhalkod", &K::Muhalkod, 20},
        {"Muhsatkod", &K::Muhsatkod, 20},
        {"Borc", &K::Borc},
        {"Alacak", &K::Alacak},
        {"Alfiyat", &K::Alfiyat},
        {"Satfiyat", &K::Satfiyat},
        {"Csatici", &K::Csatici},
        {"Risklimiti", &K::Risklimiti},
        {"Sonhartar", &K::Sonhartar},
        {"Alinancek", &K::Alinancek},
        {"Verilencek", &K::Verilencek},
        {"Alinansen", &K::Alinansen},
        {"Verilensen", &K::Verilensen},
        {"Odencek", &K::Odencek},
        {"Tahcek", &K::Tahcek},
        {"Odensen", &K::Odensen},
        {"Tahsen", &K::Tahsen},
        {"Karsicek", &K::Karsicek},
        {"Karsisen", &K::Karsisen},
        {"Email1", &K::Email1, 40},
        {"Email2", &K::Email2, 40},
        {"Web", &K::Web, 60},
        {"Banka1", &K::Banka1, 35},
        {"Banka2", &K::Banka2, 35},
        {"Banka3", &K::Banka3, 35},
        {"Ozfatoran", &K::Ozfatoran},
        {"Dovcins", &K::Dovcins},
        {"Dovbakiye", &K::Dovbakiye},
        {"Resim", &K::Resim, 100},
        {"Vadegun", &K::Vadegun},
        {"Iskorani", &K::Iskorani},
        {"Iskorani2", &K::Iskorani2},
        {"Iskorani3", &K::Iskorani3},
        {"Tevkifator", &K::Tevkifator},
        {"Tevkifpayda", &K::Tevkifpayda},
        {"Odemegun", &K::Odemegun},
        {"Aktif", &K::Aktif},
        {"Calistip", &K::Calistip},
        {"Referans1", &K::Referans1, 25},
        {"Referans2", &K::Referans2, 25},
        {"Referans3", &K::Referans3, 25},
        {"Referans4", &K::Referans4, 25},
        {"Referans5", &K::Referans5, 25},
        {"SUnvan", &K::SUnvan, 40},
        {"SAdres1", &K::SAdres1, 40},
        {"SAdres2", &K::SAdres2, 40},
        {"SAdres3", &K::SAdres3, 40},
        {"SSehir", &K::SSehir, 40},
        {"SVerda", &K::SVerda, 40},
        {"SVerno", &K::SVerno, 40},
        {"Carigrup", &K::Carigrup},
        {"Otomasyon", &K::Otomasyon, 20},
        {"Kayittarihi", &K::Kayittarihi},
        {"Cinsiyet", &K::Cinsiyet},
        {"Dyeri", &K::Dyeri, 20},
        {"Dtarihi", &K::Dtarihi},
        {"Kurumsira", &K::Kurumsira},
        {"Sinif", &K::Sinif, 10},
        {"Ogrencino", &K::Ogrencino, 10},
        {"Velisi", &K::Velisi, 30},
        {"Semt", &K::Semt, 30},
        {"Mahalle", &K::Mahalle, 30},
        {"Sokak", &K::Sokak, 30},
        {"Apartman", &K::Apartman, 30},
        {"Daire", &K::Daire, 30},
        {"Ucret", &K::Ucret},
        {"Caritipi", &K::Caritipi},
        {"Acilishar", &K::Acilishar},
        {"Borcdevri", &K::Borcdevri},
        {"Alacakdevri", &K::Alacakdevri},
        {"Kurumadi", &K::Kurumadi, 50},
        {"Webkod", &K::Webkod, 50},
        {"Webpass", &K::Webpass, 10},
        {"Acan", &K::Acan, 8},
        {"Actarih", &K::Actarih},
        {"Acsaat", &K::Acsaat, 5},
        {"Degistiren", &K::Degistiren, 8},
        {"Degtarih", &K::Degtarih},
        {"Degsaat", &K::Degsaat, 5},
        {"Yetkiseviye", &K::Yetkiseviye},
        {"Webdensatis", &K::Webdensatis},
        {"Stokiskoran", &K::Stokiskoran},
        {"Karaliste", &K::Karaliste},
        {"Cariistihbarat", &K::Cariistihbarat},
        {"Digerprid", &K::Digerprid},
    };
    return f;
}

namespace {

// The running totals' balance, kept beside them by the engine for the lists' order by balance.
const ormo::db::DerivedDef kBakiye{QStringLiteral("Bakiyesira"),
                                   QStringLiteral("%1.Borc - %1.Alacak")};

// The update leaves the running totals to the movement writers and the balance recompute.
const ormo::db::RecordTable<K>& tablo() {
    // Built on first use, so it can call CariKartAlanlari without depending on the order in which
    // static objects are set up. The insert still writes the three kept totals; only the update
    // skips them. If a dialog read Borc as 100 and a movement has since made it 150, saving the
    // dialog leaves 150.
    static const ormo::db::RecordTable<K> t({
        .table = QStringLiteral("Carikart"),
        .key = QStringLiteral("Crsirano"),
        .fields = CariKartAlanlari(),
        .uniqueKey = true,
        .onInsert = {{QStringLiteral("Durum"), QStringLiteral("1")}},
        .onUpdate = {{QStringLiteral("Durum"), QStringLiteral("2")}},
        .keptOnUpdate = {QStringLiteral("Borc"), QStringLiteral("Alacak"),
                         QStringLiteral("Dovbakiye")},
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void CariKartTemizle(CariKart& Kayit) {
    // Clearing comes first, since it would wipe the two defaults set after it.
    tablo().clear(Kayit);
    Kayit.Satfiyat = 3;
    Kayit.Kayittarihi = QDate::currentDate();
}

void CariKartOku(int Crsirano, ormo::db::Query& Sorgu, CariKart& Kayit) {
    tablo().read(Crsirano, Sorgu, Kayit);
}

void CariKartAlanlariOku(const ormo::db::Query& Sorgu, CariKart& Kayit) {
    // Sorgu is const here: the caller opens it, steps through the rows and closes it, and can fill
    // one card per row in a loop.
    tablo().readRow(Sorgu, Kayit);
}

QString CariKartEkleSql() {
    return tablo().insertSql();
}

QString CariKartDuzeltSql() {
    return tablo().updateSql();
}

void CariKartYaz(ormo::db::Query& Sorgu, CariKart& Kayit, int Mod) {
    // Mod decides only whether a new key may be taken. Sorgu must already hold the matching
    // statement, CariKartEkleSql() for Mod 1 and CariKartDuzeltSql() otherwise.
    tablo().writeWithNewKey(Sorgu, Kayit, Mod == 1);
}

void CariKartSil(int Crsirano, ormo::db::Query& Sorgu) {
    // Releasing the code and title and writing the change-log row are left to CariKartSilVeKaydet,
    // so calling this alone keeps both names reserved.
    tablo().remove(Crsirano, Sorgu);
}

void CariKartDuzharYaz(ormo::db::Query& Duzhekle, const CariKart& Kayit, int Islem) {
    // The user comes from the session of the connection the log insert runs on. The "before"
    // stamps are copied from Kayit, so it must still carry the stamps it was read with. Kind 7 and
    // the module name are the same for each card row; Islem tells the operation.
    DuzharKayit d = DamgaliDegisiklikKaydi(BaglantiOturumu(Duzhekle.connection()), 7, Islem,
                                           QStringLiteral("Carikart"), Kayit.Crsirano, Kayit);
    // A card row concerns a single account, so before and after name the same card.
    d.Oncari = Kayit.Crsirano;
    d.Soncari = Kayit.Crsirano;
    DuzharYaz(Duzhekle, d);
}

void CariFiltreTemizle(CariFiltre& Filtre) {
    // A fresh filter also sets Aktif back to 2, which means every card, where zeroing it would
    // select the cards with Aktif 0.
    Filtre = CariFiltre{};
}

void CarikartTablosuTanimla(ormo::db::Schema& schema) {
    // Durum is declared by hand because it is no member of the record, yet the insert and update
    // statements set it to 1 and 2. Each sort index made below is named after its column, such as
    // UnvanSira on Unvan and Crsirano, so it does not clash with the plain Carikod index.
    ormo::db::TableDef& t = tablo()
                                .declare(schema)
                                .integer(QStringLiteral("Durum"))
                                .index(QStringLiteral("Carikod"), {QStringLiteral("Carikod")});
    // The orders of the account lists and pickers, each closed by the key they break ties with.
    for (const char* alan :
         {"Carikod", "Unvan", "Yetkili", "Sehir", "Kurumadi", "Muhalkod", "Muhsatkod", "Vergi_da",
          "Vergi_no", "Telefon1", "Telefon2", "Faxno", "Crozkod1", "Crozkod2", "Crozkod3"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Crsirano")});
    // The column has to be derived before the index can name it. A card with Borc 500 and Alacak
    // 200 sorts at 300, and equal balances fall back to the key.
    t.derive(kBakiye).index(QStringLiteral("BakiyeSira"),
                            {kBakiye.name, QStringLiteral("Crsirano")});
}

QString CariBakiyeSirasi(const ormo::db::Dialect& Dialect) {
    // Uses the same kBakiye the index was declared with; an expression written out separately
    // could drift from it and lose the index.
    return Dialect.derivedTerm(kBakiye, QStringLiteral("Carikart"));
}
