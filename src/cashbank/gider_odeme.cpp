/*
 * Pays an expense entry out of a cash box and takes such a payment back. Both ways run in one
 * save: the entry's Kasaharno is read under a lock, the cash movement is written or deleted, and
 * the entry's link is set to match. Kasaharno 0 stands for unpaid, so paying insists on 0 and
 * cancelling on a value other than 0.
 */
#include "cashbank/gider_odeme.h"

#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <QTime>

namespace {

// Kind 10 alone lives in Giderbas; any other value leads to Genelgid, so the same Tip must be
// given for paying and for cancelling an entry.
QString tablo(int Tip) {
    return Tip == 10 ? QStringLiteral("Giderbas") : QStringLiteral("Genelgid");
}

// The entry's payment movement under the save's lock; false when there is no such entry.
bool sakliOdeme(ormo::db::Query& q, int Tip, int Sirano, int& Kasaharno) {
    q.setSql(QStringLiteral("SELECT Kasaharno FROM ") + tablo(Tip) +
             QStringLiteral(" WHERE Sirano = :Sirano") + q.connection().dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    const bool var = !q.eof();
    Kasaharno = var ? q.asInt(QStringLiteral("Kasaharno")) : 0;
    q.close();
    return var;
}

void bagla(ormo::db::Connection& c, int Tip, int Sirano, int Kasaharno, int Kasasira) {
    c.exec(QStringLiteral("UPDATE ") + tablo(Tip) +
               QStringLiteral(" SET Kasaharno = :Kasaharno, Kasasira = :Kasasira WHERE Sirano "
                              "= :Sirano"),
           {{QStringLiteral("Kasaharno"), Kasaharno},
            {QStringLiteral("Kasasira"), Kasasira},
            {QStringLiteral("Sirano"), Sirano}});
}

} // namespace

QString GiderOdenmisMesaji() {
    return QStringLiteral("Bu Gider Ödenmiş !..");
}

int GiderOdemeYaz(ormo::db::Connection& Baglanti, const GiderOdemesi& o) {
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti);
        int odenen = 0;
        if (!sakliOdeme(q, o.Tip, o.Sirano, odenen))
            throw ormo::db::DbError(QStringLiteral("Gidere Ait Bilgiler Bulunamadı !.."));
        // The value was read with the row locked, so of two payments of one entry at the same time
        // the second waits and then ends here.
        if (odenen != 0)
            throw ormo::db::DbError(GiderOdenmisMesaji());
        KasaHareket k;
        KasaharTemizle(k);
        // The key is drawn before the insert because the entry's link and the return value both
        // need it.
        k.Sirano = KasaharYeniSiraNo(q);
        k.Kasasira = o.Kasasira;
        k.Kasakod = Baglanti
                        .scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :Sirano"),
                                {{QStringLiteral("Sirano"), o.Kasasira}})
                        .toString()
                        .left(10);
        k.Tarih = o.Tarih;
        k.Saat = o.Saat.left(5);
        k.Islem = 1;
        k.Tur = o.Tip == 10 ? 38 : 37;
        k.Aciklama = o.Aciklama.left(40);
        k.Keyvalue = o.Keyvalue;
        k.Cikan = o.Tutar;
        // The movement points back at the entry, as the entry points at it through Kasaharno.
        k.Hareketno = o.Sirano;
        k.Acan = o.Kullanici;
        k.Actarih = QDate::currentDate();
        k.Acsaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        ormo::db::Query ekle(Baglanti, KasaharEkleSql());
        KasaharYaz(ekle, k);
        bagla(Baglanti, o.Tip, o.Sirano, k.Sirano, o.Kasasira);
        return k.Sirano;
    });
}

bool GiderOdemeIptal(ormo::db::Connection& Baglanti, int Tip, int Sirano) {
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti);
        int odenen = 0;
        // A missing entry and an unpaid one give the same false, and nothing is changed.
        if (!sakliOdeme(q, Tip, Sirano, odenen) || odenen == 0)
            return false;
        // The movement to delete is the one found in the locked entry, not one named by the
        // caller. The link is cleared in the same save, so the entry does not go on naming a
        // deleted movement.
        KasaharSil(odenen, q);
        bagla(Baglanti, Tip, Sirano, 0, 0);
        return true;
    });
}
