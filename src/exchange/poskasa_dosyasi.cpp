/*
 * Finds, recognises, creates and opens till files, and prepares the buyers' titles for reading
 * them. PoskasaDosyasiBul yields a path and PoskasaDosyaTuru judges it by its first bytes alone,
 * neither opening a database. PoskasaOlustur connects through PoskasaBaglan and builds the tables
 * that PoskasaTablolariTanimla describes. PoskasaAlicilariHazirla works on two connections that
 * must already be open, reading from both but writing only to the till connection's temporary
 * database.
 */
#include "exchange/poskasa_dosyasi.h"

#include "platform/db/query.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/table_def.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The Jet copy also walks this definition and matches source columns to it by name, ignoring case.
// A column renamed here would therefore no longer be filled from a Jet till.
void PoskasaTablolariTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Dpossat"))
        .counter(QStringLiteral("Sirano"))
        .date(QStringLiteral("Dftarih"))
        .text(QStringLiteral("Dfsaat"), 10)
        .integer(QStringLiteral("Dfcarisira"))
        .integer(QStringLiteral("Dfstsirano"))
        .text(QStringLiteral("Dfstokkod"), 25)
        .text(QStringLiteral("Dfstokadi"), 50)
        .text(QStringLiteral("Dfaciklama"), 50)
        .real(QStringLiteral("Dfmiktar"))
        .real(QStringLiteral("Dffiyat"))
        .real(QStringLiteral("Dfaratutar"))
        .real(QStringLiteral("Dfkdvoran"))
        .real(QStringLiteral("Dfkdvtutar"))
        .real(QStringLiteral("Dfiskoran"))
        .real(QStringLiteral("Dfisktutar"))
        .real(QStringLiteral("Dftutar"))
        .index(QStringLiteral("Dfstsirano"),
               {QStringLiteral("Dfstsirano"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Dfcarisira"),
               {QStringLiteral("Dfcarisira"), QStringLiteral("Dfstsirano")});
    schema.table(QStringLiteral("Dposodeme"))
        .counter(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .integer(QStringLiteral("Kasasira"))
        .real(QStringLiteral("Tutar"));
}

QString PoskasaDosyasiBul(int Kasiyer, const QString& ProgramKlasoru,
                          const QString& SirketDosyasi) {
    // A single zero is put before the number: cashier 3 gives "Kasalar/03/Poskasa.Tdb".
    const QString alt = QStringLiteral("Kasalar/0%1/Poskasa.Tdb").arg(Kasiyer);
    const QString program = QDir(ProgramKlasoru).filePath(alt);
    if (QFileInfo::exists(program))
        return QDir::cleanPath(program);
    const QString yol = QDir::fromNativeSeparators(SirketDosyasi);
    // The first match counts and case matters. For "D:/Defter/Dedozaz/a.tdb" the part kept is
    // "D:/Defter/". The test below turns away both -1, which an empty path gives, and 0, where no
    // folder stands before the name.
    const qsizetype dedozaz = yol.indexOf(QStringLiteral("Dedozaz"));
    if (dedozaz > 0) {
        const QString ikinci = QDir(yol.left(dedozaz)).filePath(alt);
        if (QFileInfo::exists(ikinci))
            return QDir::cleanPath(ikinci);
    }
    return {};
}

// Yok also covers a file that exists but cannot be opened for reading.
PoskasaTuru PoskasaDosyaTuru(const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly))
        return PoskasaTuru::Yok;
    // A shorter file simply gives fewer bytes. The Jet test needs 19 of them, 4 skipped and 15 of
    // name, so an empty or tiny file ends as Bilinmeyen.
    const QByteArray bas = f.read(32);
    if (bas.startsWith(QByteArrayLiteral("SQLite format 3")))
        return PoskasaTuru::Sqlite;
    // Jet 3 and 4 files: a page of zeros and one, then the engine's name.
    if (bas.size() >= 19 && (bas.mid(4, 15) == QByteArrayLiteral("Standard Jet DB") ||
                             bas.mid(4, 15) == QByteArrayLiteral("Standard ACE DB")))
        return PoskasaTuru::Jet;
    return PoskasaTuru::Bilinmeyen;
}

bool PoskasaBaglan(ormo::db::Connection& Baglanti, const QString& Dosya, QString& Hata) {
    // The connection may still be open on another till, so it is closed before its target is
    // replaced.
    Baglanti.disconnect();
    ormo::db::ConnectionTarget t;
    t.path = Dosya;
    Baglanti.setTarget(t);
    return Baglanti.connect(&Hata);
}

void PoskasaOlustur(const QString& Dosya) {
    if (QFileInfo::exists(Dosya))
        return;
    QDir().mkpath(QFileInfo(Dosya).absolutePath());
    ormo::db::Connection c(QStringLiteral("poskasa-olustur"));
    QString hata;
    if (!PoskasaBaglan(c, Dosya, hata))
        throw ormo::db::DbError(QStringLiteral("Kasa dosyası oluşturulamadı: ") + hata);
    ormo::db::Schema s;
    PoskasaTablolariTanimla(s);
    ormo::db::createSchema(c, s);
    // The file is let go here so that the caller can open it on its own connection, as the Jet
    // copy does at once.
    c.disconnect();
}

void PoskasaAlicilariHazirla(ormo::db::Connection& k, ormo::db::Connection& Sirket) {
    k.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS Poscari (Crsirano INTEGER PRIMARY KEY, "
                          "Carikod TEXT, Unvan TEXT, Telefon1 TEXT)"));
    // The temporary table lives as long as the connection, so a second call finds the rows of the
    // first. Without this they would clash on the primary key and keep outdated titles.
    k.exec(QStringLiteral("DELETE FROM temp.Poscari"));
    // The buyers are collected first, and the inner block ends the reading query before anything
    // is inserted on the same connection. Grouping gives each buyer once, as the primary key
    // demands; 0, a sale without a buyer, is left out.
    std::vector<int> alicilar;
    {
        ormo::db::Query q(k, QStringLiteral("SELECT Dfcarisira FROM Dpossat WHERE Dfcarisira <> 0 "
                                            "GROUP BY Dfcarisira ORDER BY Dfcarisira"));
        for (q.open(); !q.eof(); q.next())
            alicilar.push_back(q.asInt(QStringLiteral("Dfcarisira")));
    }
    ormo::db::Query oku(Sirket, QStringLiteral("SELECT Carikod, Unvan, Telefon1 FROM Carikart "
                                               "WHERE Crsirano = :Crsirano"));
    ormo::db::Query ekle(k, QStringLiteral("INSERT INTO temp.Poscari (Crsirano, Carikod, Unvan, "
                                           "Telefon1) VALUES (:Crsirano, :Carikod, :Unvan, "
                                           ":Telefon1)"));
    for (int c : alicilar) {
        oku.bind(QStringLiteral("Crsirano"), c);
        oku.open();
        // A buyer without a card in the company gets no row, so a view needs an outer join to keep
        // such sales.
        if (!oku.eof()) {
            ekle.bind(QStringLiteral("Crsirano"), c);
            ekle.bind(QStringLiteral("Carikod"), oku.asText(QStringLiteral("Carikod")));
            ekle.bind(QStringLiteral("Unvan"), oku.asText(QStringLiteral("Unvan")));
            ekle.bind(QStringLiteral("Telefon1"), oku.asText(QStringLiteral("Telefon1")));
            ekle.execSql();
        }
        oku.close();
    }
}
