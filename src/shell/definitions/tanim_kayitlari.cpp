/*
 * Writes the rows of the VAT, warehouse, group and type tables through the shared insert, update
 * and delete helpers. The save functions take Islem: 1 inserts under a new number, anything else
 * updates the row whose number is passed. Where a number is taken with YeniSiraNo, the transaction
 * is already open, so reading the number and inserting the row belong to one unit. Table and
 * column names come from constants or the TipTuru entry, while the callers supply the values.
 */
#include "shell/definitions/tanim_kayitlari.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/definitions/tip_turleri.h"
#include "shell/util/counters_keys_barcodes.h"

namespace {

constexpr int kAltGrup = 3;
const QString kSirano = QStringLiteral("Sirano");
const QString kKdvorans = QStringLiteral("Kdvorans");
const QString kDepolar = QStringLiteral("Depolar");

} // namespace

QVariant KdvOraniEkle(ormo::db::Connection& Baglanti, const ormo::db::RowValues& Alanlar) {
    return ormo::db::insertRow(Baglanti, kKdvorans, Alanlar);
}

void KdvOraniDuzelt(ormo::db::Connection& Baglanti, const QVariant& Sirano,
                    const ormo::db::RowValues& Alanlar) {
    ormo::db::updateRows(Baglanti, kKdvorans, Alanlar, kSirano, Sirano);
}

void KdvOraniSil(ormo::db::Connection& Baglanti, const QVariant& Sirano) {
    ormo::db::deleteRows(Baglanti, kKdvorans, kSirano, Sirano);
}

void YururlukteKdvOranlariniYaz(ormo::db::Connection& Baglanti) {
    ormo::db::Transaction t(Baglanti);
    // Rate 10 becomes group "10", rate 10 and text "%10 KDV": in "%%1" only "%1" is replaced, and
    // the first percent sign stays.
    for (const int oran : {1, 10, 20})
        KdvOraniEkle(Baglanti, {{QStringLiteral("Kdvgrubu"), QString::number(oran)},
                                {QStringLiteral("Kdvorani"), oran},
                                {QStringLiteral("Kdvacik"), QStringLiteral("%%1 KDV").arg(oran)}});
    t.commit();
}

void DepoKaydet(ormo::db::Connection& Baglanti, int Islem, int DepoNo,
                ormo::db::RowValues Degerler) {
    ormo::db::Transaction t(Baglanti);
    if (Islem == 1) {
        ormo::db::Query sayac(Baglanti);
        // Degerler is this function's own copy, so adding the key leaves the caller's list
        // unchanged. The caller must not put Sirano in it, or the column would be named twice.
        Degerler.insert(Degerler.begin(), {kSirano, YeniSiraNo(sayac, kSirano, kDepolar)});
        ormo::db::insertRow(Baglanti, kDepolar, Degerler);
    } else {
        ormo::db::updateRows(Baglanti, kDepolar, Degerler, kSirano, DepoNo);
    }
    t.commit();
}

void DepoSil(ormo::db::Connection& Baglanti, const QVariant& Sirano) {
    ormo::db::deleteRows(Baglanti, kDepolar, kSirano, Sirano);
}

// GrupKaydet and GrupKaydiSil use the result as the table name without testing it, so their
// callers must pass 1, 2 or 3.
QString GrupTablosu(int GrupTipi) {
    switch (GrupTipi) {
    case 1:
        return QStringLiteral("Stokgrup");
    case 2:
        return QStringLiteral("Carigrup");
    case kAltGrup:
        return QStringLiteral("Stokaltgr");
    default:
        return {};
    }
}

int GrupKaydet(ormo::db::Connection& Baglanti, int GrupTipi, int Islem, int GrupNo, int AnaGrupNo,
               const QString& Aciklama, qint64 Renk) {
    const QString tablo = GrupTablosu(GrupTipi);
    ormo::db::RowValues alanlar{{QStringLiteral("Aciklama"), Aciklama},
                                {QStringLiteral("Renk"), Renk}};
    ormo::db::Transaction t(Baglanti);
    if (Islem == 1) {
        ormo::db::Query sayac(Baglanti);
        const int yeni = YeniSiraNo(sayac, kSirano, tablo);
        alanlar.insert(alanlar.begin(), {kSirano, yeni});
        // The parent is written only here. An update ignores AnaGrupNo, so a sub-group stays under
        // the stock group it was created in.
        if (GrupTipi == kAltGrup)
            alanlar.push_back({QStringLiteral("Grupsira"), AnaGrupNo});
        ormo::db::insertRow(Baglanti, tablo, alanlar);
        t.commit();
        return yeni;
    }
    ormo::db::updateRows(Baglanti, tablo, alanlar, kSirano, GrupNo);
    t.commit();
    return GrupNo;
}

void GrupKaydiSil(ormo::db::Connection& Baglanti, int GrupTipi, int GrupNo) {
    ormo::db::deleteRows(Baglanti, GrupTablosu(GrupTipi), kSirano, GrupNo);
}

void TipKaydet(ormo::db::Connection& Baglanti, const TipTuru& Tur, int Islem, int KayitNo,
               ormo::db::RowValues Alanlar) {
    ormo::db::Transaction t(Baglanti);
    if (Islem == 1) {
        if (Tur.DurumVar)
            Alanlar.push_back({QStringLiteral("Durum"), 1});
        // A kind without a number column (18) gets no key here. Kind 5 gets Sirano alone; kind 15
        // gets Degtipsira and Sirano, so if the next number is 4, both are 4.
        if (!Tur.NumaraAlani.isEmpty()) {
            ormo::db::Query sayac(Baglanti);
            const int yeni = YeniSiraNo(sayac, Tur.NumaraAlani, Tur.Tablo);
            Alanlar.insert(Alanlar.begin(), {Tur.NumaraAlani, yeni});
            // Sirano follows the number column, so the two keep the same value.
            if (AyriNumarali(Tur))
                Alanlar.insert(Alanlar.begin() + 1, {kSirano, yeni});
        }
        ormo::db::insertRow(Baglanti, Tur.Tablo, Alanlar);
    } else {
        if (Tur.DurumVar)
            Alanlar.push_back({QStringLiteral("Durum"), 2});
        // KayitNo is compared with the kind's own number column where it has one, such as Nitsira
        // for kind 16, else with Sirano.
        ormo::db::updateRows(Baglanti, Tur.Tablo, Alanlar, TipAnahtarAlani(Tur), KayitNo);
    }
    t.commit();
}

// Deleting by Sirano also fits the kinds with their own number column, because TipKaydet inserts
// the same value in both.
void TipSil(ormo::db::Connection& Baglanti, const TipTuru& Tur, int Sirano) {
    ormo::db::deleteRows(Baglanti, Tur.Tablo, kSirano, Sirano);
}
