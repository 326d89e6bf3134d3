/*
 * Keeps the list of users barred from a company: a row in its Users table means barred, no row
 * means allowed. KullaniciIzinleriOku builds the selection, IzinleriDenetle judges it and
 * IzinleriKaydet stores it. Saving does not check anything itself, so IzinleriDenetle has to be
 * called before it.
 */
#include "shell/access/kullanici_izin.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/settings/user_settings.h"

#include <algorithm>

std::vector<TIzinKullanici> KullaniciIzinleriOku(ormo::db::Query& Q_Kullanici,
                                                 ormo::db::Query& SirketSorgusu) {
    std::vector<TIzinKullanici> sonuc;
    Q_Kullanici.close();
    Q_Kullanici.setSql(QStringLiteral("Select User.* From User Order By Username"));
    Q_Kullanici.open();
    for (; !Q_Kullanici.eof(); Q_Kullanici.next()) {
        TIzinKullanici k;
        k.Userkod = Q_Kullanici.asText(QStringLiteral("Userkod"));
        k.Username = Q_Kullanici.asText(QStringLiteral("Username"));
        const QString genel = Q_Kullanici.asText(QStringLiteral("Genel"));
        // Positions in Genel count from 1, hence the minus 1. The length is tested first, so a
        // short or empty text means not authorised instead of a read past its end.
        k.Yetkili = genel.size() >= GenelYetki::YetkiliKullanici &&
                    genel.at(GenelYetki::YetkiliKullanici - 1) == u'1';
        sonuc.push_back(k);
    }
    Q_Kullanici.close();
    SirketSorgusu.close();
    SirketSorgusu.setSql(QStringLiteral("Select Users.* From Users Where Userkod = :Userkod"));
    // The bars come through a query of their own, so they are looked up user by user; finding a
    // row is enough, its contents are not read.
    for (TIzinKullanici& k : sonuc) {
        SirketSorgusu.bind(QStringLiteral("Userkod"), k.Userkod);
        SirketSorgusu.open();
        k.Engelli = !SirketSorgusu.eof();
        SirketSorgusu.close();
    }
    return sonuc;
}

bool IzinleriDenetle(const std::vector<TIzinKullanici>& Secim) {
    // all_of is also true for an empty selection, so a list without users is refused with the same
    // warning.
    if (std::all_of(Secim.begin(), Secim.end(), [](const auto& k) { return k.Engelli; })) {
        UyariMesaj(
            QStringLiteral("En Azından Bir Kullanıcıya Şirkete Girmeye İzin Vermelisiniz !.."),
            10001);
        return false;
    }
    for (const TIzinKullanici& k : Secim) {
        if (k.Engelli && k.Yetkili) {
            UyariMesaj(k.Username + QStringLiteral(" Kullanıcısı Yetkili Bir Kullanıcıdır. Yetkili "
                                                   "Kullanıcıya Yasaklama Yapamazsınız !.."),
                       10001);
            return false;
        }
    }
    return true;
}

// Writes only the differences, in one transaction: a barred user without a row gets one, an
// allowed user with a row loses it, and the rest stay untouched. Saving the same selection twice
// therefore changes nothing the second time.
void IzinleriKaydet(ormo::db::Connection& Sirket, const std::vector<TIzinKullanici>& Secim) {
    ormo::db::Transaction islem(Sirket);
    ormo::db::Query var(Sirket,
                        QStringLiteral("Select Users.* From Users Where Userkod = :Userkod"));
    ormo::db::Query ekle(Sirket, QStringLiteral("Insert Into Users (Userkod) Values (:Userkod)"));
    ormo::db::Query sil(Sirket, QStringLiteral("Delete From Users Where Userkod = :Userkod"));
    for (const TIzinKullanici& k : Secim) {
        var.bind(QStringLiteral("Userkod"), k.Userkod);
        var.open();
        const bool kayitli = !var.eof();
        var.close();
        if (k.Engelli && !kayitli) {
            ekle.bind(QStringLiteral("Userkod"), k.Userkod);
            ekle.execSql();
        } else if (!k.Engelli && kayitli) {
            sil.bind(QStringLiteral("Userkod"), k.Userkod);
            sil.execSql();
        }
    }
    islem.commit();
}
