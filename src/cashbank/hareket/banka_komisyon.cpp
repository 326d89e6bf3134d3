/*
 * Works out the commission on a card amount and saves it as a bank movement. The rates are read
 * and the rows written inside one inSave, which BankaHareketKaydet joins; it leaves the new key in
 * the record, and that key is returned with the amount.
 */
#include "cashbank/hareket/banka_komisyon.h"

#include "cashbank/banka_komisyon_orani.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/save_retry.h"
#include "shell/util/numbers_text_dates.h"

#include <QTime>

KomisyonHareketi BankaKomisyonHareketiYaz(ormo::db::Connection& Baglanti, int Bankasira, int Taksit,
                                          double Tutar) {
    return ormo::db::inSave(Baglanti, [&] {
        BankaHareketServisi servis(Baglanti);
        BankaKomisyonOrani oran;
        BankaKomisyonOranOku(servis.QK_Temp, Bankasira, oran);
        // The rate is a percentage: 1000 at a rate of 2.5 gives 25.00.
        const double komisyon = Yuvarla(2, Tutar * KomisyonOrani(oran, Taksit) / 100);
        // Tested after rounding, so an amount too small to give one kuruş writes no movement
        // either.
        if (komisyon == 0)
            return KomisyonHareketi{};
        BankaHareket k;
        BankaharTemizle(k);
        k.Hesap = Bankasira;
        k.Tarih = QDate::currentDate();
        k.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        k.Tur = 14;
        k.Calismatip = 2;
        k.Miktar = komisyon;
        k.Aciklama = QStringLiteral("Komisyon Tutarı");
        k.Gidsirano = oran.Gidertur;
        k.Kayitmodu = 1;
        servis.BankaHareketKaydet(k);
        return KomisyonHareketi{k.Sirano, komisyon};
    });
}

bool BankaKomisyonHareketiSil(ormo::db::Connection& Baglanti, int Sirano) {
    return BankaHareketServisi(Baglanti).BankaHareketiBaglantilariylaSil(Sirano);
}
