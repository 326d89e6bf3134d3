#include "ledger/hesplan_kaydet.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

#include <optional>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// The key of the account with the code, leaving out the row whose code is Haric.
std::optional<int> hesapSirano(Query& q, const QString& Kod, const QString& Haric = {}) {
    q.setSql(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :Kod") +
             (Haric.isEmpty() ? QString() : QStringLiteral(" AND Hesapkod <> :Haric")));
    q.bind(QStringLiteral("Kod"), Kod);
    if (!Haric.isEmpty())
        q.bind(QStringLiteral("Haric"), Haric);
    q.open();
    std::optional<int> s;
    if (!q.eof())
        s = q.asInt(QStringLiteral("Sirano"));
    q.close();
    return s;
}

struct HesapReddi {
    QString Mesaj;
};

// Rows whose code begins with the code and is longer.
bool altHesabiVar(Query& q, const QString& Kod) {
    q.setSql(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod > :Kod AND Hesapkod <> "
                            ":Kod2 AND Hesapkod LIKE :Desen ESCAPE '!'"));
    q.bind(QStringLiteral("Kod"), Kod)
        .bind(QStringLiteral("Kod2"), Kod)
        .bind(QStringLiteral("Desen"), IcerirDeseni(Kod).mid(1));
    q.open();
    const bool var = !q.eof();
    q.close();
    return var;
}

} // namespace

QString HesapKoduVarMesaji() {
    return QStringLiteral("Dikkat !.. Bu Hesap Kodu Önceden Tanımlanmış !..");
}

bool HesabaHareketVar(Query& Sorgu, int Sirano) {
    Sorgu.setSql(QStringLiteral("SELECT Hessirano FROM Fissat WHERE Hessirano = :Sirano"));
    Sorgu.bind(QStringLiteral("Sirano"), Sirano);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Sorgu.close();
    return var;
}

QString HesapKoduHatasi(Query& Sorgu, const QString& Yazilan, const QString& EskiKod, int Mod) {
    const QString Kod = Yazilan.trimmed();
    if (Kod.isEmpty())
        return QStringLiteral("Lütfen Hesap Kodunu Giriniz !..");
    if (Kod.size() <= 2)
        return QStringLiteral("Dikkat !.. Hesap Kodu En Az 3 Hane Olmalıdır.");
    if (Kod.size() > 3) {
        if (Kod.at(3) != u'.')
            return QStringLiteral("Hesap Kodunu Doğru Tanımlamamışsınız. Örnek 100.01.001");
        // Before the parents: a main account turned into its own sub-account would otherwise
        // be told that its own code, left out as the row being edited, is missing.
        if (Mod == 2 && EskiKod.size() == 3)
            return QStringLiteral("Ana Hesap Kodunu Alt Hesap Olarak Değiştiremezsiniz !..");
        // Every dotted prefix, the main account first, must be there and carry no lines.
        qsizetype son = 3;
        while (son > 0) {
            const QString P = Kod.left(son);
            // An edit leaves its own row out (its code is about to change); a copy does not,
            // so the source account counts as the parent it is.
            const std::optional<int> s = hesapSirano(Sorgu, P, Mod == 2 ? EskiKod : QString());
            if (!s)
                return QStringLiteral("Tanımsız Hesap Kodu : ") + P +
                       QStringLiteral(" Alt Hesap Tanımlarken Önce Üst Hesapları Açmalısınız.");
            if (HesabaHareketVar(Sorgu, *s))
                return QStringLiteral("Üst hesaba hareket girilmiş : ") + P +
                       QStringLiteral(" Alt hesap açamazsınız.");
            son = Kod.indexOf(u'.', son + 1);
        }
    }
    const bool degisti = Kod != EskiKod;
    if ((Mod == 1 || degisti) && hesapSirano(Sorgu, Kod))
        return HesapKoduVarMesaji();
    if (Mod == 2 && degisti) {
        const QString altMesaji = QStringLiteral(
            " kodlu hesabın altında tanımlanmış alt hesaplar var. Hesap kodunu değiştiremezsiniz. "
            "!..");
        if (altHesabiVar(Sorgu, EskiKod))
            return EskiKod + altMesaji;
        if (altHesabiVar(Sorgu, Kod))
            return Kod + altMesaji;
    }
    return {};
}

int HesplanYeniSirano(Query& Sorgu) {
    int no = MsiranumNoAl(Sorgu, QStringLiteral("Hesapkod"), QStringLiteral("Msiranum"));
    // Accounts written past the counter (a copied company, an older program) move it on; the
    // counter row is locked by the step just taken, so no other user reads the same maximum.
    const int enBuyuk =
        Sorgu.connection().scalar(QStringLiteral("SELECT MAX(Sirano) FROM Hesplan")).toInt();
    if (no <= enBuyuk) {
        no = enBuyuk + 1;
        Sorgu.connection().exec(QStringLiteral("UPDATE Msiranum SET Hesapkod = :No"),
                                {{QStringLiteral("No"), no}});
    }
    return no;
}

QString HesplanKaydet(Connection& Baglanti, const QString& EskiKod, HesplanKaydi& Kayit) {
    try {
        ormo::db::saveOnCopy(Baglanti, Kayit, [&](HesplanKaydi& k) {
            Query q(Baglanti);
            // The counter's lock first: a second user's new account waits here until this
            // one is committed, and then sees its code.
            if (k.Mod == 1)
                k.Sirano = HesplanYeniSirano(q);
            const QString red = HesapKoduHatasi(q, k.Hesapkod, EskiKod, k.Mod);
            // A refusal rolls the save back, the counter's step with it.
            if (!red.isEmpty())
                throw HesapReddi{red};
            k.Hesapkod = k.Hesapkod.trimmed();
            k.Seviye = HesapSeviyesi(k.Hesapkod);
            Query deyim(Baglanti, k.Mod == 1 ? HesplanEkleSql() : HesplanDuzeltSql());
            HesplanYaz(deyim, k);
        });
    } catch (const HesapReddi& r) {
        return r.Mesaj;
    } catch (const ormo::db::DbError& e) {
        // The unique index refused a code another user has just saved.
        if (e.failure() != ormo::db::DbFailure::Other)
            throw;
        Query q(Baglanti);
        if (hesapSirano(q, Kayit.Hesapkod.trimmed(), Kayit.Mod == 2 ? EskiKod : QString()))
            return HesapKoduVarMesaji();
        throw;
    }
    return {};
}

QString HesplanSil(Connection& Baglanti, int Sirano, const QString& Hesapkod) {
    return ormo::db::inSave(Baglanti, [&]() -> QString {
        Query q(Baglanti);
        if (HesabaHareketVar(q, Sirano))
            return QStringLiteral("Bu hesaba hareket girilmiş. Silemezsiniz.");
        q.setSql(QStringLiteral("DELETE FROM Hesplan WHERE Sirano = :Sirano AND Hesapkod = :Kod"));
        q.bind(QStringLiteral("Sirano"), Sirano).bind(QStringLiteral("Kod"), Hesapkod);
        q.execSql();
        return {};
    });
}
