/*
 * Fills a MariaDB test database over the program's own connection and describes it as an ODBC
 * source, so both sides see the same data. The constructors do not check for server or driver;
 * callers ask Eksik first. Adres and Baglan both work from db_.
 */
#include "kaynak_fixture.h"

#include "exchange/ornek_kaynaklar.h"
#include "platform/db/connection.h"

#include <QFileInfo>
#include <QSqlDatabase>

QString OrnekKaynak::Surucu() {
    for (const char* yol :
         {"/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so",
          "/usr/lib/aarch64-linux-gnu/odbc/libmaodbc.so", "/usr/lib/odbc/libmaodbc.so"})
        if (QFileInfo::exists(QString::fromLatin1(yol)))
            return QString::fromLatin1(yol);
    return {};
}

// Reports the first thing missing, in the order server, Qt plugin, driver library.
QString OrnekKaynak::Eksik() {
    if (!mariaDbAvailable())
        return QStringLiteral("MariaDB test server not configured (ORMO_TEST_MARIADB_*)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        return QStringLiteral("Qt's ODBC driver is not installed (libqt6sql6-odbc)");
    if (Surucu().isEmpty())
        return QStringLiteral("MariaDB's ODBC driver is not installed (odbc-mariadb)");
    return {};
}

OrnekKaynak::OrnekKaynak() : OrnekKaynak(OrnekKaynakKomutlari(QDate(2026, 12, 19))) {}

OrnekKaynak::OrnekKaynak(const QStringList& Komutlar)
    : db_(std::make_unique<TestDatabase>(TestBackend::MariaDb)) {
    auto c = Baglan();
    for (const QString& k : Komutlar)
        c->exec(k);
}

std::unique_ptr<ormo::db::Connection> OrnekKaynak::Baglan() {
    return db_->connect(QStringLiteral("ornek-kaynak"));
}

ormo::db::KaynakAdresi OrnekKaynak::Adres(const QString& Sifre) const {
    const ormo::db::ConnectionTarget t = db_->target();
    ormo::db::KaynakAdresi a;
    a.Surucu = Surucu();
    // A socket wins over host and port; without one, host "db1" and port 3307 give "db1:3307".
    a.Sunucu = t.socket.isEmpty() ? QStringLiteral("%1:%2").arg(t.host).arg(t.port) : t.socket;
    a.Veritabani = t.path;
    a.Kullanici = t.user;
    a.Sifre = Sifre;
    return a;
}

ormo::db::KaynakAdresi OrnekKaynak::Adres() const {
    return Adres(db_->target().password);
}

void OrnekKaynak::Calistir(const QString& Sql) {
    // The temporary connection ends with this statement, so session settings do not carry over to
    // the next call.
    Baglan()->exec(Sql);
}
