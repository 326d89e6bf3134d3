/*
 * Keeps the money totals on the account cards in Bankalar, both by small steps and by full
 * recount. When a movement is saved, BankaBakiyeIsle decides which accounts and columns it
 * touches, and each change is added to the stored column. The reading half works the figures out
 * from the movements themselves, over a range of dates or month by month, and BankaBakiyeDuzelt
 * writes such a recount over the stored totals. Routines that take a query reuse it, so the caller
 * must have finished reading from it.
 */
#include "cashbank/banka_bakiye.h"

#include "cashbank/bank_card_balance.h"
#include "cashbank/bankahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <functional>

using ormo::db::Query;

namespace {

// One relative update of a total column (a fixed name, never user text).
void toplamEkle(Query& Sorgu, const QString& Alan, int Sirano, double Tutar) {
    Sorgu.close();
    // COALESCE matters while the column is still null: null + 50 stays null in SQL, but
    // COALESCE(null, 0) + 50 gives 50. Only the column name is joined into the text; amount and
    // key are bound.
    Sorgu.setSql(QStringLiteral("UPDATE Bankalar SET ") + Alan + QStringLiteral(" = COALESCE(") +
                 Alan + QStringLiteral(", 0) + :Tutar WHERE Sirano = :Sirano"));
    Sorgu.bind(QStringLiteral("Tutar"), Tutar).bind(QStringLiteral("Sirano"), Sirano);
    Sorgu.execSql();
    Sorgu.close();
}

} // namespace

void BankaToplamEkle(Query& Sorgu, int Sirano, int Calismatip, double Tutar) {
    toplamEkle(Sorgu, Calismatip == 2 ? QStringLiteral("Cekilen") : QStringLiteral("Yatan"), Sirano,
               Tutar);
}

void BankaCekToplamEkle(Query& Sorgu, int Sirano, int Toplamtip, double Tutar) {
    if (Toplamtip == 1)
        toplamEkle(Sorgu, QStringLiteral("Kesilencek"), Sirano, Tutar);
    else if (Toplamtip == 2)
        toplamEkle(Sorgu, QStringLiteral("Tahsilcek"), Sirano, Tutar);
}

void BankaSenetToplamEkle(Query& Sorgu, int Sirano, int Toplamtip, double Tutar) {
    if (Toplamtip == 2)
        toplamEkle(Sorgu, QStringLiteral("Tahsilsen"), Sirano, Tutar);
}

namespace {

// The movement of one side in the three modes: the new amount onto the new account, the old
// one back off the old account.
template <class Ekle>
void uygula(int Mod, int Yeni, double YeniTutar, int Eski, double EskiTutar, Ekle ekle) {
    // An edit runs both steps. With 100 before and 150 now on account 3, ekle gets (3, -100) and
    // then (3, 150), a net +50. If the account changed from 3 to 5, account 3 loses 100 and
    // account 5 gains 150.
    if (Mod == 2 || Mod == 3)
        ekle(Eski, -EskiTutar);
    if (Mod == 1 || Mod == 2)
        ekle(Yeni, YeniTutar);
}

} // namespace

void BankaBakiyeIsle(Query& Sorgu, int Mod, const BankaHareket& Kayit) {
    if (Mod < 1 || Mod > 3)
        return;
    const bool dovizli = Kayit.Dovizli == 1;
    const double yeni = dovizli ? Kayit.Dovtutar : Kayit.Miktar;
    const double eski = dovizli ? Kayit.EskiDovtutar : Kayit.EskiMiktar;
    // For these types the signs are turned before uygula sees them: a new release of 300 passes
    // -300 to BankaKkartBakiyeEkle, and deleting it passes 300 back.
    const bool bloke = Kayit.Tur == 11 || Kayit.Tur == 14;
    if (!bloke)
        uygula(Mod, Kayit.Hesap, yeni, Kayit.EskiHesap, eski, [&](int hesap, double tutar) {
            BankaToplamEkle(Sorgu, hesap, Kayit.Calismatip, tutar);
        });
    else
        uygula(Mod, Kayit.Hesap, -yeni, Kayit.EskiHesap, -eski,
               [&](int hesap, double tutar) { BankaKkartBakiyeEkle(Sorgu, hesap, tutar); });
    // Working type 1 is fixed because the second account receives the money. The movement's own
    // Calismatip speaks for the first account; with it, a transfer out would be booked as Cekilen
    // on both.
    const auto ikinciHesap = [&](int hesap, double tutar) {
        BankaToplamEkle(Sorgu, hesap, 1, tutar);
    };
    if (Kayit.Tur == 6 || Kayit.Tur == 11)
        uygula(Mod, Kayit.Hesap2, yeni, Kayit.EskiHesap2, eski, ikinciHesap);
    if (Kayit.Tur == 15)
        uygula(Mod, Kayit.Hesap2, Kayit.Miktar, Kayit.EskiHesap2, Kayit.EskiMiktar, ikinciHesap);
}

namespace {

// A sum over the account's rows, within the dates when the statement has a date column (the
// last date counts whole).
double toplam(Query& q, const QString& sql, int Sirano, const QDate& ilk = {},
              const QDate& son = {}, const QString& tarihAlani = {}) {
    QString metin = sql;
    const bool tarihli = !tarihAlani.isEmpty();
    if (tarihli && ilk.isValid())
        metin += QStringLiteral(" AND ") + tarihAlani + QStringLiteral(" >= :Ilk");
    // The bound is the following day, exclusive: for a last day of 31 March the test is "< 1
    // April", which keeps movements of 31 March that carry a time of day.
    if (tarihli && son.isValid())
        metin += QStringLiteral(" AND ") + tarihAlani + QStringLiteral(" < :SonrakiGun");
    q.close();
    q.setSql(metin);
    q.bind(QStringLiteral("Sirano"), Sirano);
    // These tests must stay the same as those that built the text, so that a placeholder is bound
    // exactly when it stands there.
    if (tarihli && ilk.isValid())
        q.bindDate(QStringLiteral("Ilk"), ilk);
    if (tarihli && son.isValid())
        q.bindDate(QStringLiteral("SonrakiGun"), son.addDays(1));
    q.open();
    const double t = q.eof() ? 0 : q.asDouble(QStringLiteral("Toplam"));
    q.close();
    return t;
}

// The movements of the account's money in and out, joined to their types: the card receipts, the
// block releases and the card commissions move the block balance alone, as each movement moves
// it when it is saved; both working types of the movements received from another account count
// in.
const QString kHareketler = QStringLiteral(" FROM Bankahar h INNER JOIN Bhartip t ON h.Tur = "
                                           "t.Bhartip WHERE ");
// A movement whose Tur has no row in Bhartip is left out as well, through the inner join of
// kHareketler.
const QString kKendi = QStringLiteral("h.Hesap = :Sirano AND h.Tur NOT IN (8, 11, 14)");
const QString kGelen = QStringLiteral("h.Hesap2 = :Sirano");

} // namespace

BankaBakiyesi BankaBakiyeHesapla(Query& Sorgu, int Sirano, bool Dovizli, const QDate& Ilktarih,
                                 const QDate& Sontarih) {
    const QString tutar = Dovizli ? QStringLiteral("h.Dovtutar") : QStringLiteral("h.Miktar");
    const QString hareket =
        QStringLiteral("SELECT SUM(") + tutar + QStringLiteral(") AS Toplam") + kHareketler;
    const QString tarih = QStringLiteral("h.Tarih");
    BankaBakiyesi b;
    // The direction comes from the type's Calistipi, not from the Calismatip stored with the
    // movement: 1 goes to Giren, 2 to Cikan, any other value to neither.
    const QString kendi = hareket + kKendi + QStringLiteral(" AND t.Calistipi = ");
    b.Giren = toplam(Sorgu, kendi + u'1', Sirano, Ilktarih, Sontarih, tarih);
    b.Cikan = toplam(Sorgu, kendi + u'2', Sirano, Ilktarih, Sontarih, tarih);
    b.Giren += toplam(Sorgu, hareket + kGelen, Sirano, Ilktarih, Sontarih, tarih);

    // No date column is passed here, so the range limits only the movement parts of Bloke. With
    // receipts of 500, credits of 200 and movements of 100 (type 8), 300 (type 11) and 10 (type
    // 14), Bloke is 500 + 200 + 100 - 300 - 10 = 490.
    b.Bloke = toplam(Sorgu,
                     QStringLiteral("SELECT SUM(Miktar) AS Toplam FROM Carihar WHERE Tur = 85 AND "
                                    "Kkbanka = :Sirano"),
                     Sirano);
    // Instalment credits belong to an area a company database may not have yet.
    if (Sorgu.connection().tableExists(QStringLiteral("Akkredi")))
        b.Bloke += toplam(
            Sorgu,
            QStringLiteral("SELECT SUM(Tutar) AS Toplam FROM Akkredi WHERE Bansira = :Sirano"),
            Sirano);
    const QString blokeHareket = QStringLiteral("SELECT SUM(") + tutar +
                                 QStringLiteral(") AS Toplam FROM Bankahar h WHERE h.Hesap = "
                                                ":Sirano AND h.Tur = ");
    b.Bloke += toplam(Sorgu, blokeHareket + u'8', Sirano, Ilktarih, Sontarih, tarih);
    b.Bloke -=
        toplam(Sorgu, blokeHareket + QStringLiteral("11"), Sirano, Ilktarih, Sontarih, tarih);
    b.Bloke -=
        toplam(Sorgu, blokeHareket + QStringLiteral("14"), Sirano, Ilktarih, Sontarih, tarih);
    return b;
}

std::array<BankaBakiyesi, 12> BankaAylikBakiyeleri(Query& Sorgu, int Sirano, int Yil) {
    std::array<BankaBakiyesi, 12> aylar{};
    const QString ay = Sorgu.connection().dialect().monthOfDate(QStringLiteral("h.Tarih"));
    // Ends in the GROUP BY so that the first pass can append its second grouping column,
    // t.Calistipi.
    const QString yil = QStringLiteral(" AND h.Tarih >= :Ilk AND h.Tarih < :Son GROUP BY ") + ay;
    const auto oku = [&](const QString& Sql, const std::function<void(BankaBakiyesi&)>& Ekle) {
        Sorgu.close();
        Sorgu.setSql(Sql);
        Sorgu.bind(QStringLiteral("Sirano"), Sirano);
        Sorgu.bindDate(QStringLiteral("Ilk"), QDate(Yil, 1, 1));
        Sorgu.bindDate(QStringLiteral("Son"), QDate(Yil + 1, 1, 1));
        // Ay counts from 1 and the array from 0, so March (3) lands in element 2. A month without
        // movements returns no row and keeps its zeros; at() throws for an index outside the
        // array.
        for (Sorgu.open(); !Sorgu.eof(); Sorgu.next())
            Ekle(aylar.at(static_cast<size_t>(Sorgu.asInt(QStringLiteral("Ay")) - 1)));
        Sorgu.close();
    };
    oku(QStringLiteral("SELECT ") + ay +
            QStringLiteral(" AS Ay, t.Calistipi AS Tip, SUM(h.Miktar) AS Toplam") + kHareketler +
            kKendi + QStringLiteral(" AND t.Calistipi IN (1, 2)") + yil +
            QStringLiteral(", t.Calistipi"),
        [&](BankaBakiyesi& b) {
            (Sorgu.asInt(QStringLiteral("Tip")) == 1 ? b.Giren : b.Cikan) +=
                Sorgu.asDouble(QStringLiteral("Toplam"));
        });
    oku(QStringLiteral("SELECT ") + ay + QStringLiteral(" AS Ay, SUM(h.Miktar) AS Toplam") +
            kHareketler + kGelen + yil,
        [&](BankaBakiyesi& b) { b.Giren += Sorgu.asDouble(QStringLiteral("Toplam")); });
    return aylar;
}

// Unlike the relative updates, this stores whole values, summed over all dates. The cheque and
// note totals (Kesilencek, Tahsilcek, Tahsilsen) are not touched.
void BankaBakiyeDuzelt(ormo::db::Connection& Baglanti, const QList<int>& Bankalar) {
    ormo::db::runSave(Baglanti, [&] {
        Query q(Baglanti);
        Query yaz(Baglanti,
                  QStringLiteral("UPDATE Bankalar SET Yatan = :Yatan, Cekilen = "
                                 ":Cekilen, Kkartbak = :Kkartbak WHERE Sirano = :Sirano"));
        for (int sirano : Bankalar) {
            q.close();
            q.setSql(QStringLiteral("SELECT Dovcins FROM Bankalar WHERE Sirano = :Sirano"));
            q.bind(QStringLiteral("Sirano"), sirano);
            q.open();
            // A number without a card gives no row here: it is taken as local currency, and the
            // UPDATE below then matches nothing.
            const bool dovizli = !q.eof() && q.asInt(QStringLiteral("Dovcins")) != 0;
            q.close();
            const BankaBakiyesi b = BankaBakiyeHesapla(q, sirano, dovizli);
            yaz.bind(QStringLiteral("Yatan"), b.Giren)
                .bind(QStringLiteral("Cekilen"), b.Cikan)
                .bind(QStringLiteral("Kkartbak"), b.Bloke)
                .bind(QStringLiteral("Sirano"), sirano);
            yaz.execSql();
            yaz.close();
        }
    });
}
