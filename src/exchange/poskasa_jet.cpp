/*
 * Turns a Jet till into a SQLite one that the rest of the program can query. PoskasaJetKopyala
 * opens the source, replaces the old copy with an empty till, and runs tabloKopyala for each table
 * of the till's schema inside one transaction. Values travel as text: libmdb fills bound buffers
 * row by row, and deger converts each to the type of the receiving column. The first table that
 * fails ends the run before the commit.
 */
#include "exchange/poskasa_jet.h"

#include "exchange/poskasa_dosyasi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <mdbtools.h>
#include <memory>
#include <vector>

namespace {

struct MdbKapat {
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct TabloKapat {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};

// The value of a column as libmdb gives it (dates as "yyyy-MM-dd hh:mm:ss", numbers with the
// C library's point) for a column of the copy.
QVariant deger(const ormo::db::ColumnDef& Sutun, const QString& Metin) {
    // An empty text is stored as NULL, whatever the column's type.
    if (Metin.isEmpty())
        return QVariant();
    switch (Sutun.type) {
    case ormo::db::ColumnType::Date: {
        // This pattern must agree with the one given to mdb_set_date_fmt in PoskasaJetKopyala. A
        // date that does not parse becomes NULL and does not stop the copy.
        const QDateTime t = QDateTime::fromString(Metin, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return t.isValid() ? QVariant(ormo::db::toSerial(t)) : QVariant();
    }
    case ormo::db::ColumnType::Text:
    case ormo::db::ColumnType::Memo:
        return Metin;
    case ormo::db::ColumnType::Double:
    case ormo::db::ColumnType::Currency:
        // The C locale keeps the point a decimal sign under a Turkish locale too; text that is no
        // number gives 0.
        return QVariant(QLocale::c().toDouble(Metin));
    default:
        return QVariant(QLocale::c().toLongLong(Metin));
    }
}

// Every row of one table into its twin of the copy, by the columns both have.
bool tabloKopyala(MdbHandle* Mdb, const ormo::db::TableDef& Tanim, ormo::db::Connection& Kopya,
                  QString& Hata) {
    QByteArray ad = Tanim.name.toLatin1();
    std::unique_ptr<MdbTableDef, TabloKapat> t(mdb_read_table_by_name(Mdb, ad.data(), MDB_TABLE));
    if (!t) {
        Hata = QStringLiteral("Kasa Dosyasında Tablo Yok : ") + Tanim.name;
        return false;
    }
    // This fills the column array that the loop below indexes, so it has to come before any
    // binding.
    mdb_read_columns(t.get());
    mdb_rewind_table(t.get());
    const unsigned int n = t->num_cols;
    // libmdb keeps the addresses of these buffers and lengths and writes each fetched row into
    // them, so neither vector may be resized until the last row is read.
    std::vector<std::vector<char>> tampon(n, std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> uzunluk(n, 0);
    std::vector<const ormo::db::ColumnDef*> sutun(n, nullptr);
    QStringList adlar, yerler;
    for (unsigned int i = 0; i < n; ++i) {
        auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        // libmdb counts columns from 1, while the array starts at 0.
        mdb_bind_column(t.get(), static_cast<int>(i + 1), tampon[i].data(), &uzunluk[i]);
        for (const ormo::db::ColumnDef& d : Tanim.columns)
            if (d.name.compare(QLatin1String(c->name), Qt::CaseInsensitive) == 0) {
                sutun[i] = &d;
                adlar << d.name;
                yerler << QStringLiteral(":") + d.name;
            }
    }
    // A table sharing no column with the definition is reported like a missing one. With some
    // shared, source columns without a twin are skipped, and twins absent from the source are left
    // out of the INSERT.
    if (adlar.isEmpty()) {
        Hata = QStringLiteral("Kasa Dosyasında Tablo Yok : ") + Tanim.name;
        return false;
    }
    ormo::db::Query ekle(Kopya, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(Tanim.name, adlar.join(QStringLiteral(", ")),
                                         yerler.join(QStringLiteral(", "))));
    // Every matched column is bound again for each row, so no value carries over from the row
    // before.
    while (mdb_fetch_row(t.get())) {
        for (unsigned int i = 0; i < n; ++i)
            if (sutun[i])
                ekle.bind(
                    sutun[i]->name,
                    deger(*sutun[i], QString::fromUtf8(tampon[i].data(), std::max(0, uzunluk[i]))));
        ekle.execSql();
    }
    return true;
}

} // namespace

QString PoskasaJetKopyaYolu(int Kasiyer) {
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(klasor);
    return QDir(klasor).filePath(QStringLiteral("Poskasa-0%1.tdb").arg(Kasiyer));
}

bool PoskasaJetKopyala(const QString& JetDosyasi, const QString& Kopya, QString& Hata) {
    std::unique_ptr<MdbHandle, MdbKapat> mdb(
        mdb_open(QFile::encodeName(JetDosyasi).constData(), MDB_NOFLAGS));
    if (!mdb) {
        Hata = QStringLiteral("Kasa Dosyası Okunamadı : ") + JetDosyasi;
        return false;
    }
    // This has to be set before any row is fetched, as dates are already text when they reach
    // deger.
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
    // PoskasaOlustur keeps an existing file, so the old copy must go first, together with SQLite's
    // side files, which belong to the old database. The source is already open by now, so an
    // unreadable Jet file leaves the earlier copy in place.
    for (const char* ek : {"", "-wal", "-shm"})
        QFile::remove(Kopya + QLatin1String(ek));
    PoskasaOlustur(Kopya);
    ormo::db::Connection c(QStringLiteral("poskasa-kopya"));
    if (!PoskasaBaglan(c, Kopya, Hata))
        return false;
    ormo::db::Schema s;
    PoskasaTablolariTanimla(s);
    // Declared after the connection, so it is destroyed before the connection is. Both tables are
    // committed together or not at all.
    ormo::db::Transaction tr(c);
    for (const ormo::db::TableDef& t : s.tables())
        if (!tabloKopyala(mdb.get(), t, c, Hata))
            return false;
    tr.commit();
    return true;
}
