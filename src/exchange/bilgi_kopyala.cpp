/*
 * Opens another company's database as a source and copies into the open company the cards it
 * lacks. KaynakSirketAc must have succeeded on the source connection before anything is counted or
 * copied. Kopyala reads all the source's keys of one kind first, then kopyala fetches each card by
 * its key, prepares it as a new one and hands it to the writer of its area. The counts go into
 * each transaction as a copy and come out with its result, so a rolled back attempt leaves no
 * trace in them.
 */
#include "exchange/bilgi_kopyala.h"

#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "ledger/hesplan_kaydet.h"
#include "ledger/hesplan_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/login/giris_denetimi.h"
#include "shell/login/veritabani_ac.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/stokkart_record.h"

namespace {

struct KopyaTablosu {
    const char* Tablo;
    const char* Anahtar;
    const char* Kod;
};

KopyaTablosu tablosu(KopyaTuru Tur) {
    switch (Tur) {
    case KopyaTuru::CariKart:
        return {"Carikart", "Crsirano", "Carikod"};
    case KopyaTuru::StokKart:
        return {"Stokkart", "Stsirano", "Stokkod"};
    case KopyaTuru::Hesap:
        break;
    }
    // The chart of accounts is keyed by its code, so a key of this kind travels as text, while the
    // keys of the two card kinds are numbers; kopyala converts each accordingly.
    return {"Hesplan", "Hesapkod", "Hesapkod"};
}

} // namespace

KaynakAcilisi KaynakSirketAc(const Oturum& Oturumu, ormo::db::Connection& Kaynak,
                             const std::vector<TFirmaKaydi>& Firmalar, const QString& Firmakod,
                             const QString& ProgramKlasorum) {
    // The connection is closed before the first refusal can return, so a refused choice does not
    // leave the company chosen before it open as the source.
    Kaynak.disconnect();
    const TFirmaKaydi* firma = Firmakod.isEmpty() ? nullptr : FirmaBul(Firmalar, Firmakod);
    if (!firma)
        return {false, QStringLiteral("Önce Bilgilerin Alınacağı Şirketi Seçin !..")};
    if (firma->Firmakod.compare(Oturumu.SirketKodu, Qt::CaseInsensitive) == 0)
        return {false, QStringLiteral("Mevcut Çalıştığınız Şirketden Bilgi Aktaramazsınız. Başka "
                                      "Bir Şirket Seçin !..")};
    const ormo::db::Backend tur = ormo::db::backendForKind(firma->Veritab);
    QString dosya = firma->Dizin;
    // Only a search result of 1 counts as a file found. A company on SqlServer gets the same
    // refusal without a search.
    if (tur == ormo::db::Backend::SqlServer ||
        (ormo::db::livesInFile(tur) && FirmaVeriDosyasiBul(*firma, ProgramKlasorum, dosya) != 1))
        return {false, QStringLiteral("Seçtiğiniz Şirkete Ait Veritabanı Bulunamadı. Başka Bir "
                                      "Şirket Seçin !..")};
    Kaynak.setTarget(SirketHedefi(firma->Veritab, dosya));
    if (!Kaynak.connect())
        return {false, QStringLiteral("Kaynak Şirkete Ait Veritabanı Açılamadı !..")};
    // SirketteEngelliKullanici also fills eski, so the barred user has to be asked about before
    // eski is looked at.
    bool eski = false;
    KaynakAcilisi a{true, {}};
    if (SirketteEngelliKullanici(Kaynak, Oturumu.Kullanici, eski))
        a = {false, QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !..")};
    else if (eski)
        a = {false, QStringLiteral("Bu şirkete ait veritabanı eski. Sürüm yükseltmelisiniz !..")};
    else if (ormo::db::Query q(Kaynak); !SirketSurumKontrol(q))
        a = {false, QString()};
    // A refusal after the connect closes the source again: on return it is open only when Acildi
    // is true.
    if (!a.Acildi)
        Kaynak.disconnect();
    return a;
}

int KaynakKayitSayisi(ormo::db::Connection& Kaynak, KopyaTuru Tur) {
    return Kaynak
        .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablosu(Tur).Tablo))
        .toInt();
}

BilgiKopyalama::BilgiKopyalama(ormo::db::Connection& Hedef, ormo::db::Connection& Kaynak,
                               AktarimDamgasi Damga)
    : hedef_(Hedef), kaynak_(Kaynak), damga_(Damga), yazici_(Hedef, Damga) {}

// Returns whether the row was written and adds it to one of the counts. A source row that is gone
// since its key was read is counted nowhere, so the counts may add up to less than the keys.
bool BilgiKopyalama::kopyala(KopyaTuru Tur, const QVariant& Anahtar, KopyaSayilari& Sayilar) {
    const auto sayi = [&](bool Yazildi) {
        ++(Yazildi ? Sayilar.Kopyalanan : Sayilar.Atlanan);
        return Yazildi;
    };
    switch (Tur) {
    case KopyaTuru::CariKart: {
        CariKart k;
        CariKartGetir(kaynak_, Anahtar.toInt(), k);
        if (k.Bulundu != 1)
            return false;
        CariKartKopyaHazirla(k);
        return sayi(yazici_.CariKartAktarYaz(k));
    }
    case KopyaTuru::StokKart: {
        StokKartBilgi k;
        StokKartGetir(kaynak_, Anahtar.toInt(), k);
        if (k.Bulundu != 1)
            return false;
        // The barcode is taken before the preparation and set again after it, so the copy carries
        // the source's barcode whatever StokKartKopyaHazirla leaves in the field.
        const QString barkod = k.Barkod.trimmed();
        StokKartKopyaHazirla(k);
        k.Barkod = barkod;
        k.Acsaat = damga_.Saat;
        // The code is asked before the barcode: a card whose code and barcode are both here counts
        // once, in Atlanan, and not in BarkodAtlanan.
        const bool kodVar =
            hedef_
                .scalar(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokkod = :K"),
                        {{QStringLiteral("K"), k.Stokkod.trimmed()}})
                .isValid();
        if (!kodVar && !barkod.isEmpty() &&
            hedef_
                .scalar(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Barkod = :B"),
                        {{QStringLiteral("B"), barkod}})
                .isValid()) {
            ++Sayilar.BarkodAtlanan;
            return false;
        }
        return sayi(!kodVar && yazici_.StokkartAktarYaz(k));
    }
    case KopyaTuru::Hesap: {
        HesplanKaydi h;
        HesplanTemizle(h);
        ormo::db::Query q(kaynak_);
        HesplanOku(Anahtar.toString(), q, h);
        if (h.Bulundu != 1)
            return false;
        if (hedef_
                .scalar(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :K"),
                        {{QStringLiteral("K"), h.Hesapkod.trimmed()}})
                .isValid())
            return sayi(false);
        h.Sirano = 0;
        h.Mod = 1;
        h.Acan = damga_.Acan;
        h.Actarih = damga_.Tarih;
        h.AcSaat = damga_.Saat;
        h.Degistiren.clear();
        h.DegSaat.clear();
        h.Degtarih = QDate();
        // A code another user saves meanwhile is refused by the account's own save.
        return sayi(HesplanKaydet(hedef_, QString(), h).isEmpty());
    }
    }
    return false;
}

KopyaSayilari BilgiKopyalama::Kopyala(KopyaTuru Tur,
                                      const std::function<void(int, int)>& Ilerleme) {
    const KopyaTablosu t = tablosu(Tur);
    // The source's keys in code order; the cards are read one by one as they are copied.
    QVariantList anahtarlar;
    {
        // The query ends with this block, before the first transaction on the target; from then on
        // the key list in memory is walked.
        ormo::db::Query q(kaynak_,
                          QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                              .arg(QString::fromLatin1(t.Anahtar), QString::fromLatin1(t.Tablo),
                                   QString::fromLatin1(t.Kod)));
        for (q.open(); !q.eof(); q.next())
            anahtarlar << q.value(QString::fromLatin1(t.Anahtar));
    }
    KopyaSayilari toplam;
    // toplam changes only when inSave returns, so a batch that fails leaves the counts of the
    // batches before it as they were.
    const auto yaz = [&](qsizetype Bas, qsizetype Son) {
        toplam = ormo::db::inSave(hedef_, [&] {
            KopyaSayilari s = toplam; // each attempt starts from the counts committed
            for (qsizetype i = Bas; i < Son; ++i)
                kopyala(Tur, anahtarlar[i], s);
            return s;
        });
    };
    // With 2500 keys the batches are [0, 1000), [1000, 2000) and [2000, 2500); Son is one past the
    // last row.
    for (qsizetype bas = 0; bas < anahtarlar.size(); bas += kPartiBoyu) {
        const qsizetype son = std::min<qsizetype>(bas + kPartiBoyu, anahtarlar.size());
        try {
            yaz(bas, son);
        } catch (const ormo::db::DbError& e) {
            // Other failures end the copy, and the batches committed before them stay.
            if (e.failure() != ormo::db::DbFailure::PartRefused)
                throw;
            // A card another user saved meanwhile undid the transaction: the cards go one by
            // one, and the refused one stays out.
            for (qsizetype i = bas; i < son; ++i) {
                try {
                    yaz(i, i + 1);
                } catch (const ormo::db::DbError& r) {
                    if (r.failure() != ormo::db::DbFailure::PartRefused)
                        throw;
                    // The counts of the failed attempt were lost with it, so the refused card is
                    // added here, straight to the total.
                    ++toplam.Atlanan;
                }
            }
        }
        if (Ilerleme)
            Ilerleme(static_cast<int>(son), static_cast<int>(anahtarlar.size()));
    }
    return toplam;
}
