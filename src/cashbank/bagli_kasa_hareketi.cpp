/*
 * Keeps a cash movement in step with the row that owns it, and checks, takes and gives back slip
 * numbers. The caller supplies the queries and the connection, and nothing here begins or commits
 * a transaction, so the work belongs to the caller's save.
 */
#include "cashbank/bagli_kasa_hareketi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"

int BagliKasaHareketiYaz(ormo::db::Query& Sorgu, ormo::db::Query& Ekle, ormo::db::Query& Duzelt,
                         int Kasaharno, std::optional<KasaHareket> Yeni) {
    // With Kasaharno 57, no Yeni deletes movement 57 and returns 0, while a Yeni rewrites 57 and
    // returns 57. With Kasaharno 0, a Yeni is inserted under a fresh key, and no Yeni changes
    // nothing.
    if (!Yeni) {
        if (Kasaharno != 0)
            KasaharSil(Kasaharno, Sorgu);
        return 0;
    }
    if (Kasaharno != 0) {
        Yeni->Sirano = Kasaharno;
        KasaharYaz(Duzelt, *Yeni);
    } else {
        Yeni->Sirano = KasaharYeniSiraNo(Sorgu);
        KasaharYaz(Ekle, *Yeni);
    }
    return Yeni->Sirano;
}

int KasaDovizi(ormo::db::Query& Sorgu, int Kasasira) {
    Sorgu.setSql(QStringLiteral("SELECT Dovsira FROM Kasa WHERE Sirano = :Sirano"));
    Sorgu.bind(QStringLiteral("Sirano"), Kasasira);
    Sorgu.open();
    const int doviz = Sorgu.eof() ? 0 : Sorgu.asInt(QStringLiteral("Dovsira"));
    Sorgu.close();
    return doviz;
}

bool FisNoKullaniliyor(ormo::db::Query& Sorgu, const QString& Tablo, const QString& Fisno,
                       int Haric) {
    // Haric leaves out the row being saved, which would otherwise be reported as a clash with its
    // own number.
    Sorgu.setSql(QStringLiteral("SELECT Sirano FROM ") + Tablo +
                 QStringLiteral(" WHERE Fisno = :Fisno AND Sirano <> :Haric") +
                 Sorgu.connection().dialect().forUpdate());
    Sorgu.bind(QStringLiteral("Fisno"), Fisno).bind(QStringLiteral("Haric"), Haric);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Sorgu.close();
    return var;
}

namespace {

ormo::db::NumberColumn fisNumarasi(const QString& Tablo, int Genislik = 0) {
    return {Tablo, Tablo, QStringLiteral("Fisno"), Genislik, QStringLiteral("Sirano")};
}

// Reads the number from the table, so it must run before the row is updated or deleted. A new row,
// key 0, has none.
QString sakliFisNo(ormo::db::Connection& c, const QString& Tablo, int Sirano) {
    if (Sirano == 0)
        return {};
    return c
        .scalar(QStringLiteral("SELECT Fisno FROM ") + Tablo +
                    QStringLiteral(" WHERE Sirano = :Sirano"),
                {{QStringLiteral("Sirano"), Sirano}})
        .toString();
}

} // namespace

bool FisNoAl(ormo::db::Connection& Baglanti, const QString& Tablo, const QString& Fisno, int Sirano,
             int Genislik) {
    // A new row passes a null key in place of 0, as it has no stored row yet.
    return ormo::db::moveNumber(Baglanti, fisNumarasi(Tablo, Genislik),
                                sakliFisNo(Baglanti, Tablo, Sirano), Fisno,
                                Sirano == 0 ? QVariant() : QVariant(Sirano));
}

void FisNoBirak(ormo::db::Connection& Baglanti, const QString& Tablo, int Sirano) {
    ormo::db::releaseNumber(Baglanti, fisNumarasi(Tablo), sakliFisNo(Baglanti, Tablo, Sirano));
}

QString FisNoMevcutMesaji() {
    return QStringLiteral("Bu Numarada Bir Fiş Mevcuttur !..");
}
