#include "invoicing/fatura_tipleri.h"

#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/counters_keys_barcodes.h"

namespace {

// This product's series level: the types of higher series are not offered.
constexpr int kSeriSeviyesi = 3;

} // namespace

void FaturaTipleriniAc(ormo::db::Query& K_Fattip) {
    K_Fattip.close();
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

bool FaturaKilitCakismasi(const QString& HataMetni) {
    const QString t = HataMetni.toLower();
    return t.contains(QStringLiteral("database is locked")) ||
           t.contains(QStringLiteral("lock wait timeout")) ||
           t.contains(QStringLiteral("deadlock"));
}

int FaturaSiraNoAl(ormo::db::Query& Sorgu) {
    ormo::db::Connection& c = Sorgu.connection();
    for (;;) {
        const bool kendi = c.transactionDepth() == 0;
        try {
            // Read, add one and read again under one lock, so no other user can come between.
            ormo::db::Transaction t(c);
            const int no =
                MsiranumNoAl(Sorgu, QStringLiteral("Fatsira"), QStringLiteral("Msiranum"));
            t.commit();
            return no;
        } catch (const ormo::db::DbError& e) {
            Sorgu.close();
            if (!kendi || !FaturaKilitCakismasi(e.message()))
                throw;
        }
        UyariMesaj(FaturaKilitMesaji(), 10001);
    }
}
