/*
 * Moves cash between two companies by writing one movement through each connection. No transaction
 * spans both, so Gonder writes the other company's side first and, if ours fails, takes it back by
 * the key both movements share. The result tells how far it came. Only database errors are turned
 * into a result; any other exception leaves Gonder as it is.
 */
#include "exchange/kasa_aktarimi.h"

#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"

using ormo::db::Query;

namespace {

constexpr int kGelenTur = 93;
constexpr int kGidenTur = 92;

// One of the two movements of a transfer: its box, direction, type, text and amounts.
struct AktarimYonu {
    int Kasasira;
    QString Kasakod;
    int Islem, Tur;
    QString Aciklama;
    double Giren, Cikan;
};

// Both movements take time, user and key from the same transfer, so they differ only in what Y
// holds. Box code and user are cut to 10 and 8 characters.
KasaHareket aktarimHareketi(const KasaAktarimi& A, const QString& Anahtar, const AktarimYonu& Y) {
    KasaHareket k;
    KasaharTemizle(k);
    const QString saat = A.Zaman.time().toString(QStringLiteral("hh:mm"));
    k.Kasasira = Y.Kasasira;
    k.Kasakod = Y.Kasakod.left(10);
    k.Islem = Y.Islem;
    k.Tur = Y.Tur;
    k.Aciklama = Y.Aciklama;
    k.Giren = Y.Giren;
    k.Cikan = Y.Cikan;
    k.Tarih = A.Zaman.date();
    k.Saat = saat;
    k.Keyvalue = Anahtar;
    k.Acan = A.Kullanici.left(8);
    k.Actarih = A.Zaman.date();
    k.Acsaat = saat;
    return k;
}

// The movement k into Baglanti, its key the highest there plus one.
void yaz(ormo::db::Connection& Baglanti, const KasaHareket& Kayit) {
    // inSave may run the block again after a lock, so the number is drawn inside it, on a fresh
    // copy; one drawn outside could be taken by then.
    ormo::db::inSave(Baglanti, [&] {
        KasaHareket k = Kayit;
        Query q(Baglanti);
        k.Sirano = KasaharYeniSiraNo(q);
        Query ekle(Baglanti, KasaharEkleSql());
        KasaharYaz(ekle, k);
        return k.Sirano;
    });
}

} // namespace

// The full text can reach 55 characters (15 + 6 + 15 + 19), so the final cut can shorten the last
// word.
QString GelenAktarimAciklamasi(const KasaAktarimi& A) {
    return QString(A.SirketKodu.left(15) + QStringLiteral(" Şir.,") + A.Kasaadi.left(15) +
                   QStringLiteral(" Kasasından Aktarım"))
        .left(50);
}

// Names the other box by its code, as KasaAktarimi carries no name for it.
QString GidenAktarimAciklamasi(const KasaAktarimi& A) {
    return QString(A.KarsiSirketKodu.left(15) + QStringLiteral(" Şir.,") + A.KarsiKasakod.left(15) +
                   QStringLiteral(" Kasasına Aktarım"))
        .left(50);
}

KasaAktarimSonucu KasaAktarimServisi::Gonder(ormo::db::Connection& Bizim,
                                             ormo::db::Connection& Karsi, const KasaAktarimi& A,
                                             QString& Anahtar, QString& Hata) {
    Anahtar = KeyvalueUret();
    // Rounded once for both sides, so the amount going out equals the amount coming in.
    const double miktar = Yuvarla(2, A.Miktar);
    const KasaHareket gelen = aktarimHareketi(
        A, Anahtar,
        {A.KarsiKasasira, A.KarsiKasakod, 2, kGelenTur, GelenAktarimAciklamasi(A), miktar, 0});
    const KasaHareket giden = aktarimHareketi(
        A, Anahtar, {A.Kasasira, A.Kasakod, 1, kGidenTur, GidenAktarimAciklamasi(A), 0, miktar});
    try {
        yaz(Karsi, gelen);
    } catch (const ormo::db::DbError& e) {
        Hata = e.message();
        return KasaAktarimSonucu::GelenYazilamadi;
    }
    try {
        if (ArayaGir)
            ArayaGir();
        yaz(Bizim, giden);
        return KasaAktarimSonucu::Gonderildi;
    } catch (const ormo::db::DbError& e) {
        // Control goes on to the deletion below. Hata keeps this first reason even if the deletion
        // fails as well.
        Hata = e.message();
    }
    try {
        ormo::db::inSave(Karsi, [&] {
            // The key is on the incoming movement just written, so the deletion needs no row
            // number.
            Karsi.exec(QStringLiteral("DELETE FROM Kasahar WHERE Keyvalue = :Keyvalue"),
                       {{QStringLiteral("Keyvalue"), Anahtar}});
            return 0;
        });
    } catch (const ormo::db::DbError&) {
        return KasaAktarimSonucu::GeriAlinamadi;
    }
    return KasaAktarimSonucu::GidenYazilamadi;
}

QString KasaAktarimiYarimKaldiMesaji(const KasaAktarimi& A, const QString& Anahtar) {
    return QStringLiteral("Aktarım yarım kaldı !.. %1 şirketinin kasasına %2 anahtarıyla yazılan "
                          "hareket silinemedi; %3 şirketinin kasasına yazılamadı.")
        .arg(A.KarsiSirketKodu, Anahtar, A.SirketKodu);
}
