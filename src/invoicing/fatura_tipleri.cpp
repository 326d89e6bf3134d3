/*
 * Opens the list of invoice types, copies the type a query stands on into the header record, and
 * draws new invoice ids. FaturaTipYukle reads the current row without moving the query, so the
 * caller must have opened and positioned it first.
 */
#include "invoicing/fatura_tipleri.h"

#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

namespace {

// This product's series level: the types of higher series are not offered.
constexpr int kSeriSeviyesi = 3;

} // namespace

void FaturaTipleriniAc(ormo::db::Query& K_Fattip) {
    K_Fattip.close();
    // A type with Progtip 3 is still listed, one with 4 is not.
    K_Fattip.setSql(QStringLiteral("Select Fattip.* From Fattip Where Progtip <= ") +
                    QString::number(kSeriSeviyesi));
    K_Fattip.open();
}

FaturaTipi FaturaTipYukle(const ormo::db::Query& K_Fattip, FaturaBilgi& Fatura) {
    FaturaTipi tip;
    if (K_Fattip.eof())
        return tip;
    tip.TipKodu = K_Fattip.asInt(QStringLiteral("Fattip"));
    tip.Tipprompt = K_Fattip.asText(QStringLiteral("Tipprompt"));
    // Types 1 and 3, the purchase and the purchase return, start with entry 0; any other, such as
    // sales type 2, starts with 3.
    tip.FiyatSecimi = tip.TipKodu == 1 || tip.TipKodu == 3 ? 0 : 3;
    Fatura.Crtur = K_Fattip.asInt(QStringLiteral("Crtur"));
    Fatura.Sttur = K_Fattip.asInt(QStringLiteral("Sttur"));
    Fatura.Fcalistipi = K_Fattip.asInt(QStringLiteral("Calistipi"));
    Fatura.Ftur = tip.TipKodu;
    return tip;
}

QString FaturaKilitMesaji() {
    return QStringLiteral("Başka Bir Kullanıcı Şu Anda Fatura Kayıt Ediyor !.. Tekrar Denemek "
                          "İçin Enter Tuşuna Basınız.");
}

int FaturaSiraNoAl(ormo::db::Query& Sorgu) {
    return ormo::db::inSave(
        Sorgu.connection(),
        [&] { return MsiranumNoAl(Sorgu, QStringLiteral("Fatsira"), QStringLiteral("Msiranum")); },
        FaturaKilitMesaji());
}
