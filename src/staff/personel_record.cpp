/*
 * Maps the staff card to the Personel table and keeps its two movement totals. One field list
 * feeds a shared table object, through which cards are cleared, read, written, deleted and
 * declared. The totals follow another path: they are left out of card updates and change by single
 * amounts or by a full recompute from Perhar. Phislem 1 belongs to Perverdigi and 2 to Peraldigi
 * in both, so a recompute agrees with the amounts added one by one.
 */
#include "staff/personel_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

using P = PerKart;

// Pairs a column name with its member, and for text columns gives the width. A new column needs a
// member in PerKart and an entry here; the statements and the table declaration are then built
// from the same list.
const ormo::db::Fields<P>& PersonelAlanlari() {
    static const ormo::db::Fields<P> f = {
        {"Persirano", &P::Persirano},
        {"Perkod", &P::Perkod, 15},
        {"Perissoy", &P::Perissoy, 30},
        {"Peradres1", &P::Peradres1, 30},
        {"Peradres2", &P::Peradres2, 30},
        {"Perevtel", &P::Perevtel, 15},
        {"Perozel", &P::Perozel, 10},
        {"Pergorev", &P::Pergorev, 20},
        {"Perguvkur", &P::Perguvkur},
        {"Persigsic", &P::Persigsic, 20},
        {"Peracik", &P::Peracik, 30},
        {"Permaas", &P::Permaas},
        {"Perbrut", &P::Perbrut},
        {"Percalbol", &P::Percalbol},
        {"Persube", &P::Persube},
        {"Perbastar", &P::Perbastar},
        {"Peraytar", &P::Peraytar},
        {"Pertecrube", &P::Pertecrube},
        {"Perpirim", &P::Perpirim},
        {"Perpirimgr", &P::Perpirimgr, 5},
        {"Persaatucr", &P::Persaatucr},
        {"Pergunucr", &P::Pergunucr},
        {"Perucrdov", &P::Perucrdov},
        {"Avansyuzde", &P::Avansyuzde},
        {"Yolucreti", &P::Yolucreti},
        {"Yemekucreti", &P::Yemekucreti},
        {"Perresim", &P::Perresim, 100},
        {"Peraldigi", &P::Peraldigi},
        {"Perverdigi", &P::Perverdigi},
        {"Perdepo", &P::Perdepo},
        {"Periadedepo", &P::Periadedepo},
        {"Persatcr", &P::Persatcr},
        {"Peracikcr", &P::Peracikcr},
        {"Percekcr", &P::Percekcr},
        {"Persencr", &P::Persencr},
        {"Periadecr", &P::Periadecr},
        {"Ekodenek", &P::Ekodenek},
        {"Otomasno", &P::Otomasno, 20},
        {"Sicilno", &P::Sicilno, 20},
        {"Email", &P::Email, 40},
        {"Faks", &P::Faks, 15},
        {"Gsm", &P::Gsm, 15},
        {"Vergino", &P::Vergino, 20},
        {"Sendika", &P::Sendika, 20},
        {"Tashesapno", &P::Tashesapno, 20},
        {"Banka1", &P::Banka1},
        {"Banka2", &P::Banka2},
        {"Banka3", &P::Banka3},
        {"Banhesap1", &P::Banhesap1, 20},
        {"Banhesap2", &P::Banhesap2, 20},
        {"Banhesap3", &P::Banhesap3, 20},
        {"Ucretcinsi", &P::Ucretcinsi},
        {"Calistip", &P::Calistip},
        {"Kimlikno", &P::Kimlikno, 20},
        {"Babaadi", &P::Babaadi, 15},
        {"Anaadi", &P::Anaadi, 15},
        {"Dtarihi", &P::Dtarihi},
        {"Dyeri", &P::Dyeri, 10},
        {"Koy", &P::Koy, 10},
        {"Mahalle", &P::Mahalle, 10},
        {"Nkayil", &P::Nkayil, 10},
        {"Nkayilce", &P::Nkayilce, 10},
        {"Ciltno", &P::Ciltno, 10},
        {"Haneno", &P::Haneno, 10},
        {"Sayfano", &P::Sayfano, 10},
        {"Kimvertarih", &P::Kimvertarih},
        {"Tckimlikno", &P::Tckimlikno, 20},
        {"Cinsiyet", &P::Cinsiyet},
        {"Uyruk", &P::Uyruk, 10},
        {"Kangrubu", &P::Kangrubu},
        {"Medeni", &P::Medeni},
        {"Ogrenim", &P::Ogrenim},
        {"Durum", &P::Durum},
        {"Planlama", &P::Planlama},
        {"Plasiyer", &P::Plasiyer},
        {"Muhkodu", &P::Muhkodu, 20},
        {"Muhgider", &P::Muhgider, 20},
        {"Acan", &P::Acan, 8},
        {"Actarih", &P::Actarih},
        {"Acsaat", &P::Acsaat, 5},
        {"Degistiren", &P::Degistiren, 8},
        {"Degtarih", &P::Degtarih},
        {"Degsaat", &P::Degsaat, 5},
    };
    return f;
}

namespace {

// Built once on first use and shared by the functions below, so the statement texts and the values
// bound to them follow one field order.
const ormo::db::RecordTable<P>& tablo() {
    // keptOnUpdate keeps the totals out of the update. If a card is opened at Perverdigi 500 and a
    // movement of 200 is saved meanwhile, saving the card leaves 700 and does not bring back 500.
    static const ormo::db::RecordTable<P> t({
        .table = QStringLiteral("Personel"),
        .key = QStringLiteral("Persirano"),
        .fields = PersonelAlanlari(),
        .uniqueKey = true,
        .keptOnUpdate = {QStringLiteral("Peraldigi"), QStringLiteral("Perverdigi")},
        .nextKey = YeniSiraNo,
    });
    return t;
}

// The sum of one direction for one employee. It closes Sorgu, so the caller can use the same query
// for its next statement.
double toplam(ormo::db::Query& Sorgu, int Persirano, int Phislem) {
    Sorgu.setSql(QStringLiteral("SELECT SUM(PhMiktar) AS Toplam FROM Perhar WHERE Persirano = "
                                ":Persirano AND Phislem = :Phislem"));
    Sorgu.bind(QStringLiteral("Persirano"), Persirano).bind(QStringLiteral("Phislem"), Phislem);
    Sorgu.open();
    const double t = Sorgu.eof() ? 0 : Sorgu.asDouble(QStringLiteral("Toplam"));
    Sorgu.close();
    return t;
}

} // namespace

void PersonelTemizle(PerKart& Kayit) {
    tablo().clear(Kayit);
}

void PersonelOku(int Persirano, ormo::db::Query& Sorgu, PerKart& Kayit) {
    tablo().read(Persirano, Sorgu, Kayit);
}

// For a caller that ran its own query: takes the card from the row Sorgu stands on and runs
// nothing itself.
void PersonelAlanlariOku(const ormo::db::Query& Sorgu, PerKart& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

// Deyim must carry the text of PersonelEkleSql or PersonelDuzeltSql, which decides between insert
// and update. Kayit is const, so a new card needs its Persirano set before the call.
void PersonelYaz(ormo::db::Query& Deyim, const PerKart& Kayit) {
    tablo().write(Deyim, Kayit);
}

// Removes the card alone; the check for movements and the release of the code are in
// PersonelKartSil.
void PersonelSil(int Persirano, ormo::db::Query& Sorgu) {
    tablo().remove(Persirano, Sorgu);
}

// Adds Tutar to one total of the card, so a negative Tutar takes an amount off. The database does
// the addition on the stored value: two movements of 100 and 50 on a total of 1000 end at 1150,
// where writing back a total read earlier could lose one of them.
void PersonelBakiyeEkle(ormo::db::Query& Sorgu, int Persirano, int Phislem, double Tutar) {
    // Only the two directions the recompute counts move a total.
    if (Phislem != 1 && Phislem != 2)
        return;
    // COALESCE is needed because NULL plus an amount stays NULL; with it, an empty total plus 250
    // becomes 250.
    Sorgu.setSql(Phislem == 2 ? QStringLiteral("UPDATE Personel SET Peraldigi = "
                                               "COALESCE(Peraldigi, 0) + :Tutar WHERE Persirano = "
                                               ":Persirano")
                              : QStringLiteral("UPDATE Personel SET Perverdigi = "
                                               "COALESCE(Perverdigi, 0) + :Tutar WHERE Persirano "
                                               "= :Persirano"));
    Sorgu.bind(QStringLiteral("Tutar"), Tutar).bind(QStringLiteral("Persirano"), Persirano);
    Sorgu.execSql();
    Sorgu.close();
}

// Replaces both totals with fresh sums, so running it twice gives the same result. Both sums are
// read before the update because all three statements use the one Sorgu.
void PersonelBakiyeHesapla(ormo::db::Query& Sorgu, int Persirano) {
    const double giren = toplam(Sorgu, Persirano, 1);
    const double cikan = toplam(Sorgu, Persirano, 2);
    Sorgu.setSql(QStringLiteral("UPDATE Personel SET Perverdigi = :Giren, Peraldigi = :Cikan "
                                "WHERE Persirano = :Persirano"));
    Sorgu.bind(QStringLiteral("Giren"), giren)
        .bind(QStringLiteral("Cikan"), cikan)
        .bind(QStringLiteral("Persirano"), Persirano);
    Sorgu.execSql();
    Sorgu.close();
}

// Does for the whole table what PersonelBakiyeHesapla does for one card. A sum over no rows is
// NULL, so COALESCE gives a card without movements 0 in both totals.
void PersonelBakiyeleriHesapla(ormo::db::Query& Sorgu) {
    // Every card in one statement, each sum over the card's index of its movements.
    Sorgu.setSql(QStringLiteral(
        "UPDATE Personel SET Perverdigi = COALESCE((SELECT SUM(Perhar.PhMiktar) FROM Perhar WHERE "
        "Perhar.Persirano = Personel.Persirano AND Perhar.Phislem = 1), 0), Peraldigi = "
        "COALESCE((SELECT SUM(Perhar.PhMiktar) FROM Perhar WHERE Perhar.Persirano = "
        "Personel.Persirano AND Perhar.Phislem = 2), 0)"));
    Sorgu.execSql();
    Sorgu.close();
}

// Text for a query that PersonelYaz then fills; the insert includes both totals, which
// PersonelKartKaydet sets to 0 first.
QString PersonelEkleSql() {
    return tablo().insertSql();
}

// The matching update text, without the two totals.
QString PersonelDuzeltSql() {
    return tablo().updateSql();
}

// Declares the table from the same field list, so columns and widths cannot drift from what the
// record reads and writes.
ormo::db::TableDef& PersonelTablosunuTanimla(ormo::db::Schema& schema) {
    return tablo().declare(schema);
}
