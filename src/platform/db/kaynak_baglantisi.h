#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <functional>

namespace ormo::db {

// Where another program's SQL database is reached through ODBC: a data source of odbc.ini by
// name, or a driver (FreeTDS for SQL Server) with a server and a database. The password is
// asked each time and lives only in this value; nothing writes it anywhere.
struct KaynakAdresi {
    QString Dsn;        // a data source of odbc.ini; when set, Surucu and Sunucu are not used
    QString Surucu;     // an ODBC driver's name or the path of its library
    QString Sunucu;     // "host", "host:port", "host,port" or the path of a local socket
    QString Dosya;      // a database file (an Access copy) the driver opens
    QString Veritabani; // may be empty with a data source
    QString Kullanici;
    QString Sifre;
};

// The ODBC driver a SQL Server source is reached through unless the ini names another.
QString VarsayilanKaynakSurucusu();
// The connection text of an address: every value braced, so that no character a user types
// (";", "=", "}") can add a keyword of its own; a data source's name, which the driver manager
// takes unbraced, only of letters, digits, blanks and "_.-" (empty text otherwise).
QString KaynakBaglantiMetni(const KaynakAdresi& Adres);

// The read-only connection to a source database (the wizard's DB_Data). Statements read forward
// only, row by row; table and column names are quoted by the driver.
class KaynakBaglantisi {
public:
    explicit KaynakBaglantisi(const QString& Ad);
    ~KaynakBaglantisi();
    KaynakBaglantisi(const KaynakBaglantisi&) = delete;
    KaynakBaglantisi& operator=(const KaynakBaglantisi&) = delete;

    // False with the driver's text in Hata (the password never in it).
    bool Ac(const KaynakAdresi& Adres, QString* Hata = nullptr);
    void Kapat();
    bool Acik() const;

    // A name of the source as its driver quotes it; a database file's driver (the Access copy's)
    // reads our names of letters, digits and "_" only as they stand.
    QString Ad(const QString& Isim) const;
    // Runs Sql with the positional values, handing every row to Al; false with the driver's
    // text in Hata when the statement cannot run.
    bool Oku(const QString& Sql, const QVariantList& Degerler,
             const std::function<void(const QSqlRecord&)>& Al, QString* Hata = nullptr);
    // The first column of the first row; invalid when the statement fails or has no row.
    QVariant Deger(const QString& Sql, const QVariantList& Degerler = {});

private:
    QString ad_;
    QString sifre_; // to keep it out of any error text
    bool yalinAdlar_ = false;
};

} // namespace ormo::db
