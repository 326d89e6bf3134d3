/*
 * Opens the work database and the company database at a login and joins them. Trouble with the
 * work database is reported as DbError inside the helpers and turned into one warning, after which
 * the company is still opened; trouble with the company database asks the program to end.
 * VeritabanlariniAc sets both targets before the helpers connect, and the attach comes last
 * because it needs both sides open.
 */
#include "shell/login/veritabani_ac.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/whole_database.h"
#include "platform/db/work_claim.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/schema/surum_kapisi.h"
#include "workdb/tfgecici.h"
#include "workdb/version_check.h"
#include "workdb/work_seat.h"

#include <QFileInfo>

namespace {

const QString kGeciciUyarisi =
    QStringLiteral("Dikkat !.. Geçici Veritabanına Bağlanılırken Bir "
                   "Problem Oluştu. Programınız Sağlıklı Çalışmayabilir.");

// Compaction rewrites the file in place. Nothing else may hold the file at this point; that is
// why it runs only before the first connection of a run.
void geciciyiSikistir(const ormo::db::ConnectionTarget& gecici) {
    // Works on a connection of its own rather than DBK_Temp and disconnects before returning, so
    // that the file is free for the opening that follows.
    ormo::db::Connection c(QStringLiteral("Gecici-sikistir"));
    c.setTarget(gecici);
    bool tamam = c.connect();
    if (tamam) {
        try {
            c.compact();
        } catch (const ormo::db::DbError&) {
            tamam = false;
        }
    }
    c.disconnect();
    if (!tamam)
        UyariMesaj(QStringLiteral("Her Kullanıcı İçin Ayrı Bir Geçici Dosya Tanımlanmalıdır. "
                                  "Tanımlar İçin Okav programında kullanıcılara gelip geçici "
                                  "dosya alanını boş bırakın."),
                   10001);
}

// Expects the target of DBK_Temp to be set already. It throws DbError when the file is missing or
// will not connect, but returns normally when the version check fails, having asked for the end.
void geciciyiAc(ormo::db::Connection& DBK_Temp, ormo::db::Query& K_Temptemp,
                const ormo::db::ConnectionTarget& gecici) {
    if (!ormo::db::databaseExists(gecici))
        GeciciDosyaYarat(gecici, Kullanici, SirketAdi);
    // Asked a second time to learn whether the creation above worked.
    if (!ormo::db::databaseExists(gecici)) {
        UygulamaSonlandir();
        // Connecting now would create an empty file; the connection counts as failed.
        throw ormo::db::DbError(QStringLiteral("Geçici veritabanı yok: ") + gecici.path);
    }
    QString hata;
    if (!DBK_Temp.connect(&hata))
        throw ormo::db::DbError(hata);
    // A failed check is run once more; the program is asked to end only when both calls return
    // false.
    if (!GeciciSurumKontrol(K_Temptemp) && !GeciciSurumKontrol(K_Temptemp)) {
        UygulamaSonlandir();
        return;
    }
    GeciciTablolariTamamla(DBK_Temp);
}

} // namespace

bool SirketSurumKontrol(ormo::db::Query& QK_Temp) {
    int surum = 0;
    try {
        QK_Temp.setSql(QStringLiteral("Select Versiyon.* From Versiyon"));
        QK_Temp.open();
        if (!QK_Temp.eof())
            surum = QK_Temp.asInt(QStringLiteral("Versiyonno"));
    } catch (const ormo::db::DbError&) {
        surum = 0;
    }
    // Stands after the try block so that the query is closed on the failing path too. An empty
    // Versiyon table also leaves surum at 0 and is refused.
    QK_Temp.close();
    if (surum >= 1)
        return true;
    UyariMesaj(QStringLiteral("Şirket dosyanızda yenilemeler yapılması gerekiyor.OKAV programına "
                              "girin. Şirketlere gelin.Tüm şirketler için Kontrol Et(F6) "
                              "Butonuna basın ve şirketleri güncelleyin"),
               10001);
    return false;
}

void VeritabanlariniAc(ormo::db::Connection& DBK_Ormodb, ormo::db::Connection& DBK_Temp,
                       ormo::db::Query& K_Temptemp, ormo::db::Query& QK_Temp,
                       const ormo::db::ConnectionTarget& Sirket,
                       const ormo::db::ConnectionTarget& Gecici) {
    // Must be read before setTarget below: an empty path means that DBK_Temp has not been given a
    // file in this run, and after that call the sign is gone.
    const bool ilkAcilis = DBK_Temp.target().path.isEmpty();
    if (ilkAcilis && Gecici.livesInFile() && QFileInfo::exists(Gecici.path))
        geciciyiSikistir(Gecici);

    DBK_Ormodb.setTarget(Sirket);
    DBK_Temp.setTarget(Gecici);

    try {
        geciciyiAc(DBK_Temp, K_Temptemp, Gecici);
    } catch (const ormo::db::DbError&) {
        UyariMesaj(kGeciciUyarisi, 10001);
    }

    QString hata;
    if (!DBK_Ormodb.connect(&hata)) {
        DBK_Ormodb.disconnect();
        UyariMesaj(QStringLiteral("Programınıza Aynı Anda Birden Fazla Kişinin Girmesi "
                                  "Veritabanında Bozukluğa Neden Olabilir !.."),
                   10001);
        UygulamaSonlandir();
        return;
    }
    // The order matters: the layout upgrade is not tried on a database whose version was refused.
    if (!SirketSurumKontrol(QK_Temp) || !SirketVeritabaniniYukselt(DBK_Ormodb, Kullanici)) {
        UygulamaSonlandir();
        return;
    }
    // Without the work database there is nothing to attach; the company connection stays open.
    if (!DBK_Temp.connected())
        return;
    try {
        DBK_Ormodb.attachWork(Gecici.path);
    } catch (const ormo::db::DbError&) {
        UyariMesaj(kGeciciUyarisi, 10001);
    }
}

ormo::db::ConnectionTarget GeciciKoltukAl(ormo::db::Connection& DBK_Ormodb,
                                          ormo::db::Connection& DBK_Temp,
                                          ormo::db::WorkClaim& Koltuk,
                                          const ormo::db::ConnectionTarget& Temel) {
    DBK_Ormodb.disconnect();
    DBK_Temp.disconnect();
    // Let go before KoltukAl runs, so that this copy does not still hold its old seat while it
    // looks for a new one.
    Koltuk.release();
    try {
        return KoltukAl(Koltuk, Temel);
    } catch (const ormo::db::DbError&) {
        UyariMesaj(kGeciciUyarisi, 10001);
        return Temel;
    }
}
