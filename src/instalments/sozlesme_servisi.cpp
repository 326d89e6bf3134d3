/*
 * Saves, deletes and corrects contracts and edits the customer's instalments, keeping cash, stock,
 * bank commission and instalments in step. The work of each operation runs as one body inside
 * saveOnCopy or inSave. Operations that return text give a message when they refuse and an empty
 * text otherwise, while failures are thrown as DbError. Values that decide what to undo are read
 * again from the database and not taken from the caller's record. The helpers share QK_Temp, so
 * each must close it before another opens it.
 */
#include "instalments/sozlesme_servisi.h"

#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/hareket/banka_komisyon.h"
#include "cashbank/kasahar_record.h"
#include "instalments/tahsilat_servisi.h"
#include "instalments/taksit_kurallari.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "platform/numeric/number_text.h"
#include "shell/core/oturum.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stock_movement_service.h"

#include <QTime>
#include <optional>

using ormo::db::Query;

namespace {

const QString kSirano = QStringLiteral("Sirano");
constexpr int kPesinatTuru = 35;

QString saatSimdi() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// Asked separately from taksitli, since the kinds overlap: 3 has both stock lines and instalments,
// 4 only lines, 2 only instalments and 1 neither.
bool stoklu(int Tur) {
    return Tur == TaksitliStokluSatis || Tur == PesinStokluSatis;
}

bool taksitli(int Tur) {
    return Tur == TaksitliSatis || Tur == TaksitliStokluSatis;
}

// What a delete or a cancel needs of the stored contract, read under the save's lock.
struct SakliSozlesme {
    bool Var = false;
    int Musteri = 0;
    int Tur = 0;
    double Tutar = 0;
    double Pesmiktar = 0;
    int Kasahar = 0;
    int Komisyonbanhar = 0;
};

// Komisyonbanhar is not a field of SozlesmeKaydi, so this read is how a save or delete learns
// which commission movement to remove. A missing contract returns Var false with zeros in the
// rest.
SakliSozlesme sakliSozlesme(Query& q, int Sirano) {
    q.setSql(QStringLiteral("SELECT Musteri, Tur, Tutar, Pesmiktar, Kasahar, Komisyonbanhar FROM "
                            "Sozlesme WHERE Sirano = :Sirano") +
             q.connection().dialect().forUpdate());
    q.bind(kSirano, Sirano);
    q.open();
    SakliSozlesme s;
    s.Var = !q.eof();
    if (s.Var) {
        s.Musteri = q.asInt(QStringLiteral("Musteri"));
        s.Tur = q.asInt(QStringLiteral("Tur"));
        s.Tutar = q.asDouble(QStringLiteral("Tutar"));
        s.Pesmiktar = q.asDouble(QStringLiteral("Pesmiktar"));
        s.Kasahar = q.asInt(QStringLiteral("Kasahar"));
        s.Komisyonbanhar = q.asInt(QStringLiteral("Komisyonbanhar"));
    }
    q.close();
    return s;
}

// An unknown cash desk gives an empty code rather than an error.
QString kasaKodu(Query& q, int Kasasira) {
    q.setSql(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :Sirano"));
    q.bind(kSirano, Kasasira);
    q.open();
    const QString kod = q.eof() ? QString() : q.asText(QStringLiteral("Kasakod"), 10);
    q.close();
    return kod;
}

} // namespace

QString SatisSilinemezMesaji() {
    return QStringLiteral("Bu Satış Miktarından Fazla Tahsilat Yapılmış.Satışı Silebilmeniz İçin "
                          "Silinebilecek Kadar Taksit Mevcut Olmalı.Satışı Silemezsiniz !..");
}

QString PesinatYokMesaji() {
    return QStringLiteral("Bu Sözleşmede Peşinat Girilmemiş !..");
}

QString PesinatIptalSatirMesaji() {
    return QStringLiteral("Peşinat İptali İçin Bir Sözleşmenin Üzerine Gelmelisiniz !..");
}

// The insert and update statements are made once here and reused by every save, which then only
// binds and executes. Each pair must be used according to the record's mode, as the save functions
// choose between them.
SozlesmeServisi::SozlesmeServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), QK_Temp(Baglanti), QK_Sozekle(Baglanti, SozlesmeEkleSql()),
      QK_Sozduzelt(Baglanti, SozlesmeDuzeltSql()), QK_Sozsatekle(Baglanti, SozsatirEkleSql()),
      QK_Sozsatduz(Baglanti, SozsatirDuzeltSql()), QK_Takekle(Baglanti, TaksitEkleSql()),
      QK_Takduzelt(Baglanti, TaksitDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()),
      stok_(std::make_unique<StokHareketServisi>(Baglanti)),
      tahsilat_(std::make_unique<TahsilatServisi>(Baglanti)) {}

// Defaulted here rather than in the class, because destroying the two owned services needs their
// complete types, which the headers included above provide.
SozlesmeServisi::~SozlesmeServisi() = default;

// Calls ArayaGir, when one is set, with the number of the point reached; the numbers start again
// at 1 in each operation. It runs inside the save, so an exception from it leaves the save like
// any other failure.
void SozlesmeServisi::adim(int No) {
    if (ArayaGir)
        ArayaGir(No);
}

int SozlesmeServisi::yeniSozlesmeNo() {
    int no = MsiranumNoAl(QK_Temp, QStringLiteral("Sozsira"), QStringLiteral("Msiranum"));
    // Contracts brought in with their own keys move the counter past them.
    const int enBuyuk =
        baglanti_.scalar(QStringLiteral("SELECT COALESCE(MAX(Sirano), 0) FROM Sozlesme")).toInt();
    // Equality counts as taken too. If the counter gives 41 while the highest stored key is 57,
    // the contract gets 58 and the counter is set to 58. An empty table yields 0, and the
    // counter's number stands.
    if (enBuyuk >= no) {
        no = enBuyuk + 1;
        baglanti_.exec(QStringLiteral("UPDATE Msiranum SET Sozsira = :No"),
                       {{QStringLiteral("No"), no}});
    }
    return no;
}

// An unknown customer gives an empty text. The trim removes the joining space when one of the two
// names is empty.
QString SozlesmeServisi::musteriAdi(int Musteri) {
    QK_Temp.setSql(QStringLiteral("SELECT Ad, Soyad FROM Musteri WHERE Sirano = :Sirano"));
    QK_Temp.bind(kSirano, Musteri);
    QK_Temp.open();
    const QString ad = QK_Temp.eof() ? QString()
                                     : QString(QK_Temp.asText(QStringLiteral("Ad")) + u' ' +
                                               QK_Temp.asText(QStringLiteral("Soyad")))
                                           .trimmed();
    QK_Temp.close();
    return ad;
}

// Brings the cash movement in line with the down payment: an amount other than 0 builds a
// movement, and 0 passes none on, together with the key the contract has so far. The resulting key
// goes back into Kayit.Kasahar, which is why this must run before the contract row is written, and
// after a new contract has its number for Hareketno.
void SozlesmeServisi::pesinatKasaYaz(SozlesmeKaydi& Kayit) {
    std::optional<KasaHareket> yeni;
    if (Kayit.Pesmiktar != 0) {
        KasaHareket k;
        KasaharTemizle(k);
        k.Kasasira = Kayit.Kasasira;
        k.Kasakod = kasaKodu(QK_Temp, Kayit.Kasasira);
        k.Tarih = Kayit.Pestarih;
        k.Saat = saatSimdi();
        k.Islem = 1;
        k.Tur = kPesinatTuru;
        // The customer's name stands last, so the cut to 50 characters shortens it first and the
        // contract's own text survives longest.
        k.Aciklama =
            QString(Kayit.Aciklama + QStringLiteral(", Sözleşme Peşinatı, ") + Kayit.MusteriAdi)
                .left(50);
        k.Giren = Kayit.Pesmiktar;
        k.Kodno = Kayit.Musteri;
        k.Hareketno = Kayit.Sirano;
        k.Degis = 2;
        k.Acan = Kayit.Acan;
        k.Actarih = Kayit.Actarih.date();
        k.Acsaat = Kayit.Acsaat;
        k.Degistiren = Kayit.Degistiren;
        k.Degtarih = Kayit.Degtarih.date();
        k.Degsaat = Kayit.Degsaat;
        yeni = k;
    }
    Kayit.Kasahar =
        BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, Kayit.Kasahar, std::move(yeni));
}

// Saves the header with empty content, so no stock line is touched. A new contract of kind 2 gets
// an equal split of its instalments; a new one of kind 3 with instalments needs a plan and has to
// use the other overload.
void SozlesmeServisi::SozlesmeKaydet(SozlesmeKaydi& Kayit) {
    SozlesmeIcerigi bos;
    SozlesmeKaydet(Kayit, bos);
}

// Works on a copy of the record and a copy of the content, so the caller's objects do not carry
// half-made keys when a step throws. The order matters: the number first, then the cash movement,
// whose key the contract row stores, then the row, its lines, the instalments and the commission,
// which updates the row already written.
void SozlesmeServisi::SozlesmeKaydet(SozlesmeKaydi& Kayit, SozlesmeIcerigi& Icerik) {
    SozlesmeIcerigi sonuc;
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](SozlesmeKaydi& s) {
        // Copied inside the body, so a body that is run again starts from the caller's lines and
        // not from keys an undone run gave them.
        SozlesmeIcerigi icerik = Icerik;
        const bool yeni = s.Mod == 1;
        // Midnight on purpose: the date columns carry the day only, and the time goes as text into
        // Acsaat or Degsaat.
        const QDateTime simdi(QDate::currentDate(), QTime(0, 0));
        int eskiKomisyon = 0;
        if (yeni) {
            s.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
            s.Actarih = simdi;
            s.Acsaat = saatSimdi();
            // A record filled from another contract could still hold that one's cash movement; a
            // new contract must start without any, or it would rewrite the other's down payment.
            s.Kasahar = 0;
            s.Sirano = yeniSozlesmeNo();
        } else {
            const SakliSozlesme sakli = sakliSozlesme(QK_Temp, s.Sirano);
            if (!sakli.Var)
                throw ormo::db::DbError(QStringLiteral("Sözleşme Bilgilerine Ulaşılamadı !.."));
            // What the instalments follow is what is stored, not what the screen read.
            s.EskiTutar = sakli.Tutar;
            // With the stored key, an edited down payment changes the movement the contract has
            // now, even if the screen was opened before that movement came about.
            s.Kasahar = sakli.Kasahar;
            eskiKomisyon = sakli.Komisyonbanhar;
            s.Degistiren = BaglantiOturumu(baglanti_).Kullanici.left(8);
            s.Degtarih = simdi;
            s.Degsaat = saatSimdi();
        }
        adim(1);
        pesinatKasaYaz(s);
        adim(2);
        SozlesmeYaz(yeni ? QK_Sozekle : QK_Sozduzelt, s);
        adim(3);
        if (stoklu(s.Tur))
            satirlariKaydet(s, icerik);
        adim(4);
        // An edited contract never rewrites its plan: the customer's open instalments are adapted
        // from the stored total to the new one. A new contract of kind 2 without a plan is split
        // equally, and other new ones with instalments follow the plan. With Taksitsay 0 a new
        // contract writes no instalments at all.
        if (!yeni && taksitli(s.Tur))
            TaksitleriTutaraUydur(QK_Temp, s.Musteri, s.Tutar, s.EskiTutar);
        else if (yeni && s.Tur == TaksitliSatis && s.Taksitsay > 0 && icerik.Plan.empty())
            TaksitleriEsitBol(QK_Takekle, s);
        else if (yeni && taksitli(s.Tur) && s.Taksitsay > 0)
            taksitleriPlandanYaz(s, icerik.Plan);
        adim(5);
        // An edited contract comes here even with Taksittipi 0, because it may have been a card
        // sale before and its old commission then has to go.
        if (s.Taksittipi != 0 || !yeni)
            komisyonYaz(s, eskiKomisyon);
        adim(6);
        s.EskiTutar = s.Tutar;
        s.Durum = 1;
        sonuc = std::move(icerik);
    });
    // Reached only when the save did not throw, so the caller sees line keys and movement keys
    // that belong to a completed save.
    Icerik = std::move(sonuc);
}

// Cancels a down payment with a second movement instead of deleting the first: 250 received
// becomes 250 paid out of the same cash desk, dated today. Both stay visible in the cash records.
void SozlesmeServisi::karsiHareketYaz(int Kasahar, const QString& MusteriAdi) {
    KasaHareket pesinat;
    KasaharOku(Kasahar, QK_Temp, pesinat);
    if (pesinat.Bulundu != 1)
        return; // removed in the cash window meanwhile: nothing left to reverse
    KasaHareket k;
    KasaharTemizle(k);
    k.Kasasira = pesinat.Kasasira;
    k.Kasakod = pesinat.Kasakod;
    k.Kodno = pesinat.Kodno;
    k.Hareketno = pesinat.Hareketno;
    k.Tarih = QDate::currentDate();
    k.Saat = saatSimdi();
    k.Islem = 1;
    k.Tur = kPesinatTuru;
    // The name is cut to 20 so that the key always fits: the opening words take 19 characters, the
    // name at most 20 and the comma 1, which leaves 10 of the 50 for the key, as many digits as a
    // positive int can have. Only the closing words can be cut.
    k.Aciklama = QString(QStringLiteral("Söz.Peşinat İptali,") + MusteriAdi.left(20) + u',' +
                         QString::number(Kasahar) + QStringLiteral(" Karşı Hareketi"))
                     .left(50);
    k.Cikan = pesinat.Giren;
    k.Degis = 2;
    k.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
    k.Actarih = k.Tarih;
    k.Acsaat = k.Saat;
    // Key 0 says there is no movement to change, so the reversal is entered as one of its own.
    BagliKasaHareketiYaz(QK_Temp, K_Kasahekle, K_Kashduz, 0, k);
}

// Both a completed delete and a contract that is already gone return an empty text; a message
// means that nothing was deleted. The refusal comes before the first write.
QString SozlesmeServisi::SatisSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&]() -> QString {
        const SakliSozlesme s = sakliSozlesme(QK_Temp, Sirano);
        if (!s.Var)
            return {};
        // The part of the sale the instalments carry. For a total of 1000 with 200 down it is 800:
        // if the customer's open instalments add up to only 750, the sale cannot be taken back out
        // of them and the delete is refused. Sales without instalments skip the test.
        const double t = s.Tutar - s.Pesmiktar;
        const bool taksitliSatis = taksitli(s.Tur);
        if (taksitliSatis && Yuvarla(2, t) > Yuvarla(2, AcikTaksitToplami(QK_Temp, s.Musteri)))
            return SatisSilinemezMesaji();
        // Once the row is gone, the values read into s are the only record of its commission, cash
        // movement and amounts, and the steps below work from them.
        baglanti_.exec(QStringLiteral("DELETE FROM Sozlesme WHERE Sirano = :Sirano"),
                       {{kSirano, Sirano}});
        if (stoklu(s.Tur))
            satirlariSil(Sirano);
        adim(1);
        if (s.Komisyonbanhar != 0)
            BankaKomisyonHareketiSil(baglanti_, s.Komisyonbanhar);
        if (s.Kasahar != 0)
            karsiHareketYaz(s.Kasahar, musteriAdi(s.Musteri));
        adim(2);
        if (taksitliSatis)
            SatisTaksitleriniDus(QK_Temp, s.Musteri, t);
        adim(3);
        return {};
    });
}

// Turns a paid down payment back into a debt: the cash is reversed, the contract's down payment
// becomes 0 and the same amount goes on as an instalment. With 1000 sold and 200 down, the part to
// be covered by instalments grows from 800 to 1000. Kinds 1 to 3 are accepted; kind 4 gets the
// same message as a missing contract.
QString SozlesmeServisi::PesinatIptal(int Sirano) {
    return ormo::db::inSave(baglanti_, [&]() -> QString {
        const SakliSozlesme s = sakliSozlesme(QK_Temp, Sirano);
        if (!s.Var || s.Tur < PesinSatis || s.Tur > TaksitliStokluSatis)
            return PesinatIptalSatirMesaji();
        if (s.Pesmiktar == 0)
            return PesinatYokMesaji();
        if (s.Kasahar != 0)
            karsiHareketYaz(s.Kasahar, musteriAdi(s.Musteri));
        adim(1);
        // Clearing Kasahar matters as much as clearing the amount: a later SatisSil would
        // otherwise reverse the same movement a second time. The amount itself survives in s for
        // the instalment below.
        baglanti_.exec(QStringLiteral("UPDATE Sozlesme SET Pesmiktar = 0, Kasahar = 0 WHERE "
                                      "Sirano = :Sirano"),
                       {{kSirano, Sirano}});
        adim(2);
        PesinatTaksitiEkle(QK_Temp, QK_Takekle, s.Musteri, Sirano, s.Pesmiktar);
        adim(3);
        return {};
    });
}

// A missing instalment counts as already deleted and returns an empty text. Any collected amount
// blocks the delete, and so does a refusal from AcikTaksitSil, which is reported as the last open
// instalment.
QString SozlesmeServisi::TaksitSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&]() -> QString {
        QK_Temp.setSql(QStringLiteral("SELECT Musteri, Tahmik FROM Taksits WHERE Sirano = "
                                      ":Sirano"));
        QK_Temp.bind(kSirano, Sirano);
        QK_Temp.open();
        const bool var = !QK_Temp.eof();
        const int musteri = var ? QK_Temp.asInt(QStringLiteral("Musteri")) : 0;
        const double tahmik = var ? QK_Temp.asDouble(QStringLiteral("Tahmik")) : 0;
        QK_Temp.close();
        if (!var)
            return {};
        if (tahmik != 0)
            return TahsilEdilmisTaksitSilinmezMesaji();
        if (!AcikTaksitSil(QK_Temp, Sirano, musteri))
            return TekAcikTaksitMesaji();
        adim(1);
        return {};
    });
}

QString SozlesmeServisi::TaksitDuzelt(int Sirano, double Yeni, const QDate& Vade,
                                      const QString& Aciklama) {
    return ormo::db::inSave(baglanti_, [&]() -> QString {
        QK_Temp.setSql(QStringLiteral("SELECT Musteri, Miktar, Tahmik FROM Taksits WHERE Sirano = "
                                      ":Sirano") +
                       baglanti_.dialect().forUpdate());
        QK_Temp.bind(kSirano, Sirano);
        QK_Temp.open();
        const bool var = !QK_Temp.eof();
        const int musteri = var ? QK_Temp.asInt(QStringLiteral("Musteri")) : 0;
        const double eski = var ? QK_Temp.asDouble(QStringLiteral("Miktar")) : 0;
        const double tahmik = var ? QK_Temp.asDouble(QStringLiteral("Tahmik")) : 0;
        QK_Temp.close();
        if (!var)
            return TaksitBulunamadiMesaji();
        if (tahmik != 0)
            return TahsilEdilmisTaksitDuzeltilemezMesaji();
        // Only a changed amount needs the other instalments. When the two amounts are equal to the
        // kuruş, the checks are skipped and just the due date and the text can change.
        if (!KurusEsit(Yeni, eski)) {
            // The other open instalments, as another user's collection may have left them.
            QK_Temp.setSql(QStringLiteral("SELECT COUNT(*) AS Sayi, COALESCE(SUM(Miktar), 0) AS "
                                          "Kalan FROM Taksits WHERE Musteri = :Musteri AND "
                                          "Tahmik = 0 AND Sirano <> :Sirano") +
                           baglanti_.dialect().forUpdate());
            QK_Temp.bind(QStringLiteral("Musteri"), musteri).bind(kSirano, Sirano);
            QK_Temp.open();
            // No eof test is needed: COUNT and SUM without GROUP BY return one row even when
            // nothing matches, and COALESCE turns the empty sum into 0.
            const int sayi = QK_Temp.asInt(QStringLiteral("Sayi"));
            const double kalan = QK_Temp.asDouble(QStringLiteral("Kalan"));
            QK_Temp.close();
            if (sayi == 0)
                return TekTaksitDuzeltilemezMesaji();
            // An increase is taken from the other open instalments, so it cannot exceed their sum.
            // Going from 100 to 150 needs 50: with 40 left elsewhere it is refused and 40 is named
            // as the limit, while exactly 50 passes. A decrease gives a negative difference and is
            // not limited here.
            if (Yuvarla(2, Yeni - eski) > Yuvarla(2, kalan))
                return ArtisSiniriMesaji(kalan);
        }
        TaksitTutariDegistir(QK_Temp, Sirano, musteri, eski, Yuvarla(2, Yeni), Vade, Aciklama);
        adim(1);
        return {};
    });
}

QString SozlesmeServisi::TaksitleriYenidenDagit(int Musteri, double Hedef,
                                                const std::vector<PlanSatiri>& Plan) {
    double plan = 0;
    for (const PlanSatiri& p : Plan)
        if (p.Durum != 9)
            plan += p.Miktar;
    // The plan must match the caller's target before the database is touched; rows with Durum 9 do
    // not count.
    if (!KurusEsit(plan, Hedef))
        return YenidenDagitimToplamiMesaji();
    try {
        return ormo::db::inSave(baglanti_, [&]() -> QString {
            const QVariantMap m{{QStringLiteral("Musteri"), Musteri}};
            const QString kilit = baglanti_.dialect().forUpdate();
            // What the customer owes now: read under lock, so that a collection made since
            // the plan was drawn up is seen and its money is not spread again.
            const auto satisOku = [&] {
                return baglanti_
                    .scalar(QStringLiteral("SELECT COALESCE(SUM(Tutar - Pesmiktar), 0) FROM "
                                           "Sozlesme WHERE Musteri = :Musteri") +
                                kilit,
                            m)
                    .toDouble();
            };
            const double satis = satisOku();
            const double odenen =
                baglanti_
                    .scalar(QStringLiteral("SELECT COALESCE(SUM(Tahmik), 0) FROM Taksits WHERE "
                                           "Musteri = :Musteri") +
                                kilit,
                            m)
                    .toDouble();
            // The target must also match the stored figures: with 1000 sold after down payments
            // and 400 collected, only 600 may be spread. A collection of 100 made meanwhile lowers
            // that to 500, and a plan for 600 is refused.
            if (!KurusEsit(satis - odenen, Hedef))
                return YenidenDagitimToplamiMesaji();
            // Taken before the open instalments are replaced, because it is looked up from them
            // and the new rows need it.
            const int sozlesme = SonAcikTaksitSozlesmesi(QK_Temp, Musteri);
            adim(1);
            AcikTaksitleriPlanlaDegistir(QK_Temp, QK_Takekle, Musteri, sozlesme, Plan);
            // A sale to the customer that another user saved meanwhile is not locked out by the
            // read above; its open instalments may have gone with the ones spread again, so the
            // spread is undone whole when what the customer was sold has changed since.
            if (!KurusEsit(satisOku(), satis))
                throw ormo::db::DbError(YenidenDagitimToplamiMesaji());
            adim(2);
            return {};
        });
    } catch (const ormo::db::DbError& e) {
        // Puts the general save message on a line above the cause. The refusals returned earlier
        // pass through without it; only thrown errors get it, including the one for sales changed
        // meanwhile.
        throw ormo::db::DbError(TaksitlerKaydedilemediMesaji() + QStringLiteral("\r") +
                                e.message());
    }
}

QString TaksitBulunamadiMesaji() {
    return QStringLiteral("Taksit bulunamadı !..");
}

QString TekTaksitDuzeltilemezMesaji() {
    return QStringLiteral("Bu taksitden başka düzenlenebilecek bir kayıt yok !..");
}

QString ArtisSiniriMesaji(double Kalan) {
    return QStringLiteral("Kalan taksitlerin toplamı artırdığınız miktardan küçük "
                          "!..\rArtırabileceğiniz en büyük miktar : ") +
           ormo::numeric::groupedNumber(Kalan, 2);
}

QString YenidenDagitimToplamiMesaji() {
    return QStringLiteral("Kaydetmek için önce taksit toplamını\rOlması gereken toplamla aynı "
                          "hale getirmeniz gerekmektedir.");
}

QString TahsilEdilmisTaksitSilinmezMesaji() {
    return QStringLiteral("Tahsil Edilmiş Taksiti Silemezsiniz !..");
}

// Updates the invoice columns alone, so the rest of the contract keeps what is stored, even when
// Kayit is out of date there. Returns false when the update reached no row, for example because
// the contract has been deleted.
bool SozlesmeServisi::FaturaBilgileriniYaz(const SozlesmeKaydi& Kayit) {
    return ormo::db::inSave(baglanti_, [&] {
        ormo::db::Query q(
            baglanti_,
            QStringLiteral("UPDATE Sozlesme SET FUnvan = :FUnvan, FAdres1 = :FAdres1, FAdres2 = "
                           ":FAdres2, FAdres3 = :FAdres3, FSehir = :FSehir, Fvergida = "
                           ":Fvergida, FVergino = :FVergino, FBelgeno = :FBelgeno, FTarih = "
                           ":FTarih, FAciklama = :FAciklama, FYazdurum = :FYazdurum, "
                           "FEnsonyaztut = :FEnsonyaztut, FEnsonyaztar = :FEnsonyaztar WHERE "
                           "Sirano = :Sirano"));
        // These lengths repeat those in the contract's column list, because this statement does
        // not go through it; a widened column has to be changed in both places.
        const std::pair<const char*, QString> metinler[] = {
            {"FUnvan", Kayit.FUnvan.left(40)},       {"FAdres1", Kayit.FAdres1.left(40)},
            {"FAdres2", Kayit.FAdres2.left(40)},     {"FAdres3", Kayit.FAdres3.left(40)},
            {"FSehir", Kayit.FSehir.left(25)},       {"Fvergida", Kayit.Fvergida.left(20)},
            {"FVergino", Kayit.FVergino.left(20)},   {"FBelgeno", Kayit.FBelgeno.left(10)},
            {"FAciklama", Kayit.FAciklama.left(40)},
        };
        for (const auto& [ad, deger] : metinler)
            q.bind(QLatin1String(ad), deger);
        q.bind(QStringLiteral("FTarih"), Kayit.FTarih);
        q.bind(QStringLiteral("FYazdurum"), Kayit.FYazdurum);
        q.bind(QStringLiteral("FEnsonyaztut"), Kayit.FEnsonyaztut);
        q.bind(QStringLiteral("FEnsonyaztar"), Kayit.FEnsonyaztar);
        q.bind(QStringLiteral("Sirano"), Kayit.Sirano);
        q.execSql();
        return q.rowsAffected() > 0;
    });
}
