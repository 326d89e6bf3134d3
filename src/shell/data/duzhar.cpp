/*
 * Defines the Duzhar table and adds rows to it. The column names are listed in kColumns, from
 * which DuzharEkleSql builds the statement; DuzharYaz binds a value to each name and runs it. A
 * caller puts that statement on its query first, fills a DuzharKayit, usually starting from
 * DuzharTemizle, and then writes. A new column has to be added to the list, the bindings and the
 * table definition alike.
 */
#include "shell/data/duzhar.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"

#include <QStringList>

namespace {
// The names serve both as columns and as parameters, so each needs a binding of exactly the same
// name in DuzharYaz. Their order here is free, since values are matched by name.
const QStringList kColumns = {
    QStringLiteral("Tip"),       QStringLiteral("Islem"),      QStringLiteral("Modul"),
    QStringLiteral("Tarih"),     QStringLiteral("Saat"),       QStringLiteral("Kullanici"),
    QStringLiteral("Harsirano"), QStringLiteral("Ongirtarih"), QStringLiteral("Ongirsaat"),
    QStringLiteral("Ongirkul"),  QStringLiteral("Onduztarih"), QStringLiteral("Onduzsaat"),
    QStringLiteral("Onduzkul"),  QStringLiteral("Orkultutar"), QStringLiteral("Orkulmiktar"),
    QStringLiteral("Sontutar"),  QStringLiteral("Sonmiktar"),  QStringLiteral("Oncari"),
    QStringLiteral("Onstok"),    QStringLiteral("Soncari"),    QStringLiteral("Sonstok"),
    QStringLiteral("Oldkasa"),   QStringLiteral("Sonkasa"),    QStringLiteral("Durum")};
}

// Replaces the whole record, so nothing of an earlier row is carried into the next one. Durum is
// set afterwards because the replacement would overwrite it.
void DuzharTemizle(DuzharKayit& Kayit) {
    Kayit = DuzharKayit{};
    Kayit.Durum = 1;
}

QString DuzharEkleSql() {
    // The opening "(:" gives the first parameter its colon and the separator ", :" gives it to the
    // others: Tip and Islem alone would make "(Tip, Islem) VALUES (:Tip, :Islem)".
    return QStringLiteral("INSERT INTO Duzhar (") + kColumns.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (:") + kColumns.join(QStringLiteral(", :")) + u')';
}

// Sorgu must already carry the text of DuzharEkleSql, as no statement is set here. One query can
// therefore write many records in turn. No transaction is begun and no error caught, so both are
// up to the caller.
void DuzharYaz(ormo::db::Query& Sorgu, const DuzharKayit& k) {
    Sorgu.close();
    // Times are cut to 5 characters and user codes to 8, the widths given in DuzharTablosuTanimla:
    // "14:35:20" is stored as "14:35". Shorter texts stay as they are.
    Sorgu.bind(QStringLiteral("Tip"), k.Tip)
        .bind(QStringLiteral("Islem"), k.Islem)
        .bind(QStringLiteral("Modul"), k.Modul)
        .bindDate(QStringLiteral("Tarih"), k.Tarih)
        .bind(QStringLiteral("Saat"), k.Saat.left(5))
        .bind(QStringLiteral("Harsirano"), k.Harsirano)
        .bind(QStringLiteral("Kullanici"), k.Kullanici.left(8))
        .bindDate(QStringLiteral("Ongirtarih"), k.Ongirtarih)
        .bind(QStringLiteral("Ongirsaat"), k.Ongirsaat.left(5))
        .bind(QStringLiteral("Ongirkul"), k.Ongirkul.left(8))
        .bindDate(QStringLiteral("Onduztarih"), k.Onduztarih)
        .bind(QStringLiteral("Onduzsaat"), k.Onduzsaat.left(5))
        .bind(QStringLiteral("Onduzkul"), k.Onduzkul.left(8))
        .bind(QStringLiteral("Orkultutar"), k.Orkultutar)
        .bind(QStringLiteral("Orkulmiktar"), k.Orkulmiktar)
        .bind(QStringLiteral("Sontutar"), k.Sontutar)
        .bind(QStringLiteral("Sonmiktar"), k.Sonmiktar)
        .bind(QStringLiteral("Oncari"), k.Oncari)
        .bind(QStringLiteral("Onstok"), k.Onstok)
        .bind(QStringLiteral("Soncari"), k.Soncari)
        .bind(QStringLiteral("Sonstok"), k.Sonstok)
        .bind(QStringLiteral("Oldkasa"), k.Oldkasa)
        .bind(QStringLiteral("Sonkasa"), k.Sonkasa)
        .bind(QStringLiteral("Durum"), k.Durum);
    Sorgu.execSql();
}

// The text widths of the times and user codes must stay in step with the cuts in DuzharYaz:
// widening a column here alone would still store the shortened text.
void DuzharTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Duzhar"))
        .integer(QStringLiteral("Tip"))
        .integer(QStringLiteral("Islem"))
        .text(QStringLiteral("Modul"), 20)
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 5)
        .text(QStringLiteral("Kullanici"), 8)
        .integer(QStringLiteral("Harsirano"))
        .date(QStringLiteral("Ongirtarih"))
        .text(QStringLiteral("Ongirsaat"), 5)
        .text(QStringLiteral("Ongirkul"), 8)
        .date(QStringLiteral("Onduztarih"))
        .text(QStringLiteral("Onduzsaat"), 5)
        .text(QStringLiteral("Onduzkul"), 8)
        .real(QStringLiteral("Orkultutar"))
        .real(QStringLiteral("Orkulmiktar"))
        .real(QStringLiteral("Sontutar"))
        .real(QStringLiteral("Sonmiktar"))
        .integer(QStringLiteral("Oncari"))
        .integer(QStringLiteral("Onstok"))
        .integer(QStringLiteral("Soncari"))
        .integer(QStringLiteral("Sonstok"))
        .integer(QStringLiteral("Oldkasa"))
        .integer(QStringLiteral("Sonkasa"))
        .integer(QStringLiteral("Durum"));
}
