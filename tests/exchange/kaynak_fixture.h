#pragma once

#include "platform/db/kaynak_baglantisi.h"
#include "support/db/test_backends.h"

#include <QString>
#include <QStringList>
#include <memory>

// Another program's database for the takeovers: a fresh MariaDB database of the test server
// holding the sample LKS, Fet and Vega Windows tables, reached through ODBC (odbc-mariadb) as the
// program reaches SQL Server. Without a test server or the ODBC driver it is not made.
class OrnekKaynak {
public:
    // Why there is none (for GTEST_SKIP), empty when it was made.
    static QString Eksik();
    OrnekKaynak();
    // A database holding only what Komutlar make.
    explicit OrnekKaynak(const QStringList& Komutlar);
    // The address the ODBC driver reaches it at; Sifre the given one.
    ormo::db::KaynakAdresi Adres(const QString& Sifre) const;
    ormo::db::KaynakAdresi Adres() const;
    // The ODBC driver of MariaDB: the path of its library.
    static QString Surucu();
    // A statement on the source (an extra row for a case).
    void Calistir(const QString& Sql);
    // A connection of the program's own to fill it.
    std::unique_ptr<ormo::db::Connection> Baglan();

private:
    std::unique_ptr<TestDatabase> db_;
};
