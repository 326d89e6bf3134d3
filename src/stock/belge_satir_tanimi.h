#pragma once

#include <QSet>
#include <QString>

// Which work table a document's lines are edited in. The line component (belge_satir_hesap.h,
// belge_satir_tablosu.h, belge_satir_girisi.h) states its columns under the names of the invoice
// lines, Dfatsatir: "Df" followed by the column's own name (Dfmiktar, Dffiyat, Dfstsirano …).
// A document plugs in with a descriptor that names its table and its column prefix ("Di" for
// the delivery-note lines Dirssatir: Dimiktar, Difiyat, Distsirano …) and lists the columns its
// table does not have; those read as 0 or empty and are not written. Every line has a row key
// column, Sirano unless the descriptor names another: a counter in Dfatsatir, numbered by the
// component (highest + 1) in the others, whose tables are the user's own. The component reads
// it under the name Sirano.
struct BelgeSatirTanimi {
    QString Tablo;
    QString Onek;              // the document's column prefix in place of "Df"
    bool SayacAnahtar = false; // the row key is numbered by the engine
    QSet<QString> Olmayanlar;  // columns (under their Df name) the table lacks, lower case
    QString Anahtar = QStringLiteral("Sirano"); // the row key column

    // The document's name of a column given under its Df name; other names stay.
    QString ad(const QString& DfAdi) const;
    // Whether the table has that column.
    bool var(const QString& DfAdi) const;
    // SQL text written for Dfatsatir, for this table: the table name and every Df column name.
    QString sql(const QString& DfSql) const;
};

// The invoice lines, the delivery-note lines and the order lines (Dsipsatir, prefix "Ds").
const BelgeSatirTanimi& DfatsatirTanimi();
const BelgeSatirTanimi& DirssatirTanimi();
const BelgeSatirTanimi& DsipsatirTanimi();
// The warehouse transfer lines (Depfissatir): columns without a prefix, the row key the counter
// Depsirano; its Sirano is the stored line's key, not a document's.
const BelgeSatirTanimi& DepfissatirTanimi();
