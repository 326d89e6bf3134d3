/*
 * Fills the single-row parameter table that an account statement is printed with, and works out
 * the closing balance as amount, direction text and words. The totals come from the caller or are
 * summed from the statement's work table; both ways end in the same overload. That overload
 * computes the balance, has the shared step prepare an insert or update with default values, binds
 * its own values over them and only then executes. Column names and text widths come from the
 * table's schema definition, so the statement and the cuts follow it.
 */
#include "accounts/ekstre_parametreleri.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "shell/core/oturum.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"
#include "workdb/work_tables.h"

#include <QTime>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kParametreler = QStringLiteral("RaporParams");

// Built once on first use and kept for the life of the program, so the returned reference stays
// valid. The dereference relies on CariCalismaTablolariTanimla defining RaporParams.
const ormo::db::TableDef& parametreTablosu() {
    static const ormo::db::Schema s = [] {
        ormo::db::Schema schema;
        CariCalismaTablolariTanimla(schema);
        return schema;
    }();
    return *s.find(kParametreler);
}

// An unknown column gives 0, which the callers treat differently: left(0) empties the text, while
// sozcukteKes takes 0 as no limit.
int genislik(const QString& sutun) {
    const ormo::db::ColumnDef* c = parametreTablosu().column(sutun);
    return c ? c->width : 0;
}

QString tabloAdi(const Connection& c, const QString& tablo) {
    return c.hasWork() ? c.work(tablo) : tablo;
}

// Amounts in words are written together; a text too long for its column is cut where a word
// begins, so no word is left half.
QString sozcukteKes(const QString& metin, int en) {
    if (en <= 0 || metin.size() <= en)
        return metin;
    // Starts at the first character that would be dropped, so a word ending exactly at the limit
    // is kept whole. "BinYuz" with a limit of 4 steps back to the Y at index 3 and gives "Bin";
    // with no capital after index 0 the text is cut hard at the limit.
    int kes = en;
    while (kes > 0 && !metin[kes].isUpper())
        --kes;
    return metin.left(kes > 0 ? kes : en);
}

} // namespace

// Leaves the statement prepared and bound but not run: the caller binds its own values and then
// calls execSql.
void RaporParamsYaz(Query& Sorgu) {
    const QString tablo = tabloAdi(Sorgu.connection(), kParametreler);
    Sorgu.setSql(QStringLiteral("SELECT FirmaUnvani FROM ") + tablo);
    Sorgu.open();
    const bool bos = Sorgu.eof();
    Sorgu.close();
    const QStringList sutunlar = parametreTablosu().columnNames();
    QStringList parcalar;
    for (const QString& s : sutunlar)
        parcalar << (bos ? QString(u':' + s) : QString(s + QStringLiteral(" = :") + s));
    if (bos) {
        Sorgu.setSql(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                     sutunlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                     parcalar.join(QStringLiteral(", ")) + u')');
    } else {
        // There is no WHERE, so the update relies on the table holding one row at most.
        Sorgu.setSql(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") +
                     parcalar.join(QStringLiteral(", ")));
    }
    // Each column gets a value first, so one the caller does not bind is blanked instead of
    // keeping the previous report's value.
    for (const ormo::db::ColumnDef& c : parametreTablosu().columns) {
        if (c.type == ormo::db::ColumnType::Text)
            Sorgu.bind(c.name, QString());
        else
            Sorgu.bind(c.name, 0.0);
    }
    Sorgu.bind(QStringLiteral("FirmaUnvani"),
               BaglantiOturumu(Sorgu.connection())
                   .SirketAdi.left(genislik(QStringLiteral("FirmaUnvani"))));
    Sorgu.bind(QStringLiteral("RaporTarihi"), ormo::db::toSerial(QDate::currentDate()));
    Sorgu.bind(QStringLiteral("RaporSaati"),
               QTime::currentTime().toString(QStringLiteral("hh:mm")));
}

EkstreBakiyesi EkstreBakiyesiHesapla(double Girtop, double Ciktop) {
    EkstreBakiyesi b;
    b.Girtop = Girtop;
    b.Ciktop = Ciktop;
    // The direction and the difference both use the rounded totals, while Girtop and Ciktop keep
    // the raw ones. Bakiye is never negative: 100 in and 150 out gives 50, and only Bakflag tells
    // the side.
    const double giren = Yuvarla(2, Girtop), cikan = Yuvarla(2, Ciktop);
    if (cikan < giren) {
        b.Bakflag = QStringLiteral("Alacak Bakiyesi vermektedir");
        b.Bakiye = Yuvarla(2, giren - cikan);
    } else if (cikan > giren) {
        b.Bakflag = QStringLiteral("Borç Bakiyesi vermektedir");
        b.Bakiye = Yuvarla(2, cikan - giren);
    } else {
        b.Bakflag = QStringLiteral("Bakiyesiz");
        b.Bakiyeyazi = QStringLiteral("Sıfır");
        return b;
    }
    b.Bakiyeyazi = YaziyaCevir(QString(), QString(), b.Bakiye);
    return b;
}

bool EkstreParametreleriYaz(Connection& Sirket, const EkstreCarisi& Cari, const QDate& Bastar,
                            const QDate& Bittar, EkstreBakiyesi& Bakiye) {
    Query q(Sirket, QStringLiteral("SELECT SUM(Giren) AS Girtop, SUM(Cikan) AS Ciktop FROM ") +
                        Sirket.work(QStringLiteral("Dcariekst")));
    q.open();
    const double girtop = q.asDouble(QStringLiteral("Girtop"));
    const double ciktop = q.asDouble(QStringLiteral("Ciktop"));
    q.close();
    return EkstreParametreleriYaz(Sirket, Cari, Bastar, Bittar, girtop, ciktop, Bakiye);
}

bool EkstreParametreleriYaz(Connection& Sirket, const EkstreCarisi& Cari, const QDate& Bastar,
                            const QDate& Bittar, double Girtop, double Ciktop,
                            EkstreBakiyesi& Bakiye) {
    // Computed before the try, so the caller has the balance even when the write fails and false
    // is returned.
    Bakiye = EkstreBakiyesiHesapla(Girtop, Ciktop);
    try {
        Query p(Sirket);
        RaporParamsYaz(p);
        p.bind(QStringLiteral("CariKodBas"),
               Cari.Carikod.left(genislik(QStringLiteral("CariKodBas"))));
        p.bind(QStringLiteral("CariUnvanBas"),
               Cari.Unvan.left(genislik(QStringLiteral("CariUnvanBas"))));
        p.bind(QStringLiteral("BaslangicTarihi"), ormo::db::toSerial(Bastar));
        p.bind(QStringLiteral("BitisTarihi"), ormo::db::toSerial(Bittar));
        p.bind(QStringLiteral("Bakiye"), Bakiye.Bakiye);
        p.bind(QStringLiteral("Bakiyeyazi"),
               sozcukteKes(Bakiye.Bakiyeyazi, genislik(QStringLiteral("Bakiyeyazi"))));
        p.bind(QStringLiteral("Bakflag"), Bakiye.Bakflag);
        p.execSql();
    } catch (const ormo::db::DbError&) {
        return false;
    }
    return true;
}
