/*
 * Loads the company's invoice settings into an invoice window and saves what the window holds.
 * FaturaParametreOku fills the window's Ayarlar; FaturaKaydet later takes its input, runs the save
 * under a wait window, reports an error or a changed document number and refreshes the list. The
 * refresh function is one value shared by the whole program, and the connection comes from the
 * data module Dm.
 */
#include "invoicing/windows/fatura_parametre.h"

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_kontrol.h"
#include "invoicing/windows/tffaturanew.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <exception>

using ormo::db::Query;

namespace {

// The numbering starts again with the sales prices: 3 gives "Alış Fiyatı-3", 4 gives "Satış
// Fiyatı-1" and 9 gives "Satış Fiyatı-6".
QString varsayilanFiyatAdi(int Sira) {
    return Sira <= 3 ? QStringLiteral("Alış Fiyatı-") + QString::number(Sira)
                     : QStringLiteral("Satış Fiyatı-") + QString::number(Sira - 3);
}

// Empty until a list installs its function, which is why FaturaKaydet tests it before the call.
FaturaListesiYenileyici& yenileyici() {
    static FaturaListesiYenileyici y;
    return y;
}

ormo::db::Connection& sirketBaglantisi() {
    // FaturaKaydet calls this inside its try block and shows the error as a message; from
    // FaturaParametreOku it reaches the caller.
    if (!Dm)
        throw ormo::db::DbError(QStringLiteral("Veri modülü yok"));
    return Dm->DBK_Ormodb;
}

} // namespace

FaturaGirisAyarlari FaturaGirisAyarlariniOku(ormo::db::Connection& Baglanti,
                                             FaturaListeAyarlari* Liste) {
    FaturaGirisAyarlari a;
    Query p(Baglanti, QStringLiteral("Select Params.* From Params"));
    p.open();
    if (p.eof())
        throw ormo::db::DbError(QStringLiteral("Params tablosunda ayar satırı yok"));
    const auto acik = [&](const char* alan) { return p.asInt(QString::fromLatin1(alan)) == 1; };
    a.Fatmikfiy = p.asInt(QStringLiteral("Fatmikfiy"));
    a.Alfatasagi = p.asInt(QStringLiteral("Alfatasagi"));
    a.Satfatasagi = p.asInt(QStringLiteral("Satfatasagi"));
    a.Fatekbolen = p.asDouble(QStringLiteral("Fatekbolen"));
    a.Ekalanyuvhane = p.asInt(QStringLiteral("Ekalanyuvhane"));
    a.Fatekalan = p.asInt(QStringLiteral("Fatekalan"));
    a.Ilkmiktar = p.asDouble(QStringLiteral("Ilkmiktar"));
    // A first quantity of zero or less becomes 1, so a.Ilkmiktar is above 0.
    if (a.Ilkmiktar <= 0)
        a.Ilkmiktar = 1;
    a.Defdepo = p.asInt(QStringLiteral("Defdepo"));
    a.Fatfiregir = p.asInt(QStringLiteral("Fatfiregir"));
    a.Depokon = p.asInt(QStringLiteral("Depokon"));
    a.Fatnegstuayar = p.asInt(QStringLiteral("Fatnegstuayar"));
    a.Fiyatuyari = p.asInt(QStringLiteral("Fiyatuyari"));
    a.Fataynistuayar = p.asInt(QStringLiteral("Fataynistuayar"));
    a.Riskcekdahil = p.asInt(QStringLiteral("Riskcekdahil"));
    a.Tekkrs = p.asInt(QStringLiteral("Tekkrs"));
    a.Risklisatis = p.asInt(QStringLiteral("Risklisatis"));
    a.Alfatfiyst = p.asInt(QStringLiteral("Alfatfiyst"));
    a.Satfatfiyst = p.asInt(QStringLiteral("Satfatfiyst"));
    a.Faturaper = p.asInt(QStringLiteral("Faturaper"));
    a.Otvvaryok = p.asInt(QStringLiteral("Otvvaryok"));
    a.OtvKgFiyati = a.Otvvaryok == 1 ? p.asDouble(QStringLiteral("OtvKgFiyati")) : 0;
    // Free goods, batches and the second quantity are not offered in this edition.
    a.Malfazlasi = 0;
    a.Lottakip = 0;
    a.Fatikincimiktar = 0;
    if (Liste) {
        Liste->Fatrenk = acik("Fatrenk");
        Liste->Onizleme = p.asInt(QStringLiteral("Fatonizleme")) == 0;
        Liste->Fatirstar = acik("Fatirstar");
        Liste->Otomuhasebe = acik("Otomuhasebe");
        Liste->Kapatsoru = acik("Kapatsoru");
        Liste->Fatsgun = p.asInt(QStringLiteral("Fatsgun"));
    }
    for (int i = 1; i <= 9; ++i) {
        // Price i stands at index i - 1 of FiyatAdlari, and a blank name gets its default, so the
        // list holds nine entries.
        const QString ad = p.asText(QStringLiteral("Fiy%1Adi").arg(i));
        a.FiyatAdlari << (ad.isEmpty() ? varsayilanFiyatAdi(i) : ad);
    }
    p.close();
    a.Fatbelno =
        Baglanti.scalar(QStringLiteral("Select Fatbelno From Params2")).toInt() == 1 ? 1 : 0;
    // The invoice list lets every user analyse prices and inspect the invoices found there.
    a.FiyatAnaliziAcilir = true;
    a.FaturaIncelenir = true;
    a.MinMaxFiyatKontrolu = false;
    return a;
}

FaturaListeAyarlari FaturaParametreOku(TFFaturanew& F, int Tur) {
    FaturaListeAyarlari liste;
    // For a Tur other than 1 the list options are not read, and the result holds only the defaults
    // of its type.
    F.Ayarlar = FaturaGirisAyarlariniOku(sirketBaglantisi(), Tur == 1 ? &liste : nullptr);
    return liste;
}

void FaturaListesiYenileyiciKur(FaturaListesiYenileyici Yenileyici) {
    yenileyici() = std::move(Yenileyici);
}

bool FaturaKaydet(TFFaturanew& F, bool Yenile) {
    // Copied before the save, which may give F.Fatura another number; afterwards the proposed one
    // could no longer be compared or shown.
    const QString onerilen = F.Fatura.Fbelgeno;
    try {
        FaturaSatirlariBeklemeli(F.KayitGirdisi(), [&F](const FaturaKayit& Girdi) {
            // This is the overload that takes a connection and writes the invoice, not a call of
            // this function itself.
            FaturaKaydet(sirketBaglantisi(), F.Fatura, Girdi);
        });
    } catch (const std::exception& e) {
        HataMesaj(QString::fromUtf8(e.what()), 0);
        return false;
    }
    if (F.Fatura.Fbelgeno != onerilen)
        BilgiKutusu(FaturaBelgeNoDegistiMesaji(onerilen, F.Fatura.Fbelgeno));
    // Reached only after a successful save, when F.Fatura.Sirano holds the key the list is to
    // stand on.
    if (Yenile && yenileyici())
        yenileyici()(F.Fatura.Sirano);
    return true;
}

void FaturaSatirlariBeklemeli(FaturaKayit Girdi,
                              const std::function<void(const FaturaKayit&)>& Kaydet) {
    // A local object, so it is gone on return and also when Kaydet throws; FaturaKaydet shows its
    // error only after that.
    WaitWindow bekle(QStringLiteral("Fatura satırları kayıt ediliyor..."), true);
    // The callback refers to the local wait window and must not be kept beyond this call. Girdi is
    // a copy, so the caller's own record does not receive it.
    Girdi.Ilerleme = [&bekle](int Yapilan, int Toplam) { bekle.setProgress(Yapilan, Toplam); };
    Kaydet(Girdi);
}
