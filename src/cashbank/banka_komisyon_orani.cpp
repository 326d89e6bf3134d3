/*
 * Reads and writes the card commission row of one bank account and picks the rate for a number of
 * instalments. TaksitOraniAlani turns an instalment number into a column name, and the reading,
 * the writing and the table definition go through it, so the 36 rate columns carry the same names
 * in all three. BankaKomisyonOranOku fills the record that KomisyonOrani later looks into without
 * touching the database. BankaKomisyonOranYaz chooses between update and insert by looking for the
 * stored row, not by Bulundu, so the record need not have been read first; its Bankasira must be
 * set.
 */
#include "cashbank/banka_komisyon_orani.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"

#include <QStringList>

QString TaksitOraniAlani(int Taksit) {
    if (Taksit < 1 || Taksit > kEnCokTaksit)
        return {};
    return QStringLiteral("Takor") + QString::number(Taksit);
}

double KomisyonOrani(const BankaKomisyonOrani& Oran, int Taksit) {
    if (Taksit == 0)
        return Oran.Komisyonoran;
    if (Taksit < 1 || Taksit > kEnCokTaksit)
        return 0;
    // Instalments count from 1 and the array from 0: 6 instalments read Takor[5] and 36 the last
    // element, Takor[35]. The range test has to come first, as operator[] checks no bounds.
    return Oran.Takor[static_cast<size_t>(Taksit - 1)];
}

void BankaKomisyonOranOku(ormo::db::Query& Sorgu, int Bankasira, BankaKomisyonOrani& Oran) {
    // Cleared before the query, so an account without a row leaves zero rates under its own key
    // and not those of the account read before.
    Oran = {};
    Oran.Bankasira = Bankasira;
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT * FROM Bankakomisyon WHERE Bankasira = :Banka"));
    Sorgu.bind(QStringLiteral("Banka"), Bankasira);
    Sorgu.open();
    Oran.Bulundu = Sorgu.eof() ? -1 : 1;
    if (!Sorgu.eof()) {
        Oran.Karttip = Sorgu.asInt(QStringLiteral("Karttip"));
        Oran.Aciklama = Sorgu.asText(QStringLiteral("Aciklama"), 50);
        Oran.Gidertur = Sorgu.asInt(QStringLiteral("Gidertur"));
        Oran.Komisyonoran = Sorgu.asDouble(QStringLiteral("Komisyonoran"));
        Oran.Bonusoran = Sorgu.asDouble(QStringLiteral("Bonusoran"));
        for (int i = 1; i <= kEnCokTaksit; ++i)
            Oran.Takor[static_cast<size_t>(i - 1)] = Sorgu.asDouble(TaksitOraniAlani(i));
    }
    Sorgu.close();
}

namespace {

QStringList oranAlanlari() {
    // Bankasira is left out because each statement places the key itself. A column added here also
    // needs its bind in BankaKomisyonOranYaz.
    QStringList a{QStringLiteral("Karttip"), QStringLiteral("Aciklama"), QStringLiteral("Gidertur"),
                  QStringLiteral("Komisyonoran"), QStringLiteral("Bonusoran")};
    for (int i = 1; i <= kEnCokTaksit; ++i)
        a << TaksitOraniAlani(i);
    return a;
}

} // namespace

void BankaKomisyonOranYaz(ormo::db::Connection& Baglanti, BankaKomisyonOrani& Oran) {
    ormo::db::runSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti);
        q.setSql(QStringLiteral("SELECT Bankasira FROM Bankakomisyon WHERE Bankasira = :Banka") +
                 Baglanti.dialect().forUpdate());
        q.bind(QStringLiteral("Banka"), Oran.Bankasira);
        q.open();
        const bool var = !q.eof();
        q.close();
        const QStringList alanlar = oranAlanlari();
        QStringList atamalar, isimler;
        for (const QString& a : alanlar) {
            // Gidertur gives "Gidertur = :Gidertur" for the update and ":Gidertur" for the insert,
            // so one set of binds serves either statement.
            atamalar << a + QStringLiteral(" = :") + a;
            isimler << u':' + a;
        }
        const QString guncelle = QStringLiteral("UPDATE Bankakomisyon SET ") + atamalar.join(u',') +
                                 QStringLiteral(" WHERE Bankasira = :Bankasira");
        const QString ekle = QStringLiteral("INSERT INTO Bankakomisyon (Bankasira, ") +
                             alanlar.join(u',') + QStringLiteral(") VALUES (:Bankasira, ") +
                             isimler.join(u',') + u')';
        q.setSql(var ? guncelle : ekle);
        // Karttip is stored as 1 whatever the record holds.
        q.bind(QStringLiteral("Bankasira"), Oran.Bankasira)
            .bind(QStringLiteral("Karttip"), 1)
            .bind(QStringLiteral("Aciklama"), Oran.Aciklama.left(50))
            .bind(QStringLiteral("Gidertur"), Oran.Gidertur)
            .bind(QStringLiteral("Komisyonoran"), Oran.Komisyonoran)
            .bind(QStringLiteral("Bonusoran"), Oran.Bonusoran);
        for (int i = 1; i <= kEnCokTaksit; ++i)
            q.bind(TaksitOraniAlani(i), Oran.Takor[static_cast<size_t>(i - 1)]);
        q.execSql();
        q.close();
    });
    // Set after the save, so an exception leaving runSave skips both.
    Oran.Karttip = 1;
    Oran.Bulundu = 1;
}

void BankaKomisyonTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Bankakomisyon"))
                                .integer(QStringLiteral("Bankasira"))
                                .integer(QStringLiteral("Karttip"))
                                .text(QStringLiteral("Aciklama"), 50)
                                .integer(QStringLiteral("Gidertur"))
                                .real(QStringLiteral("Komisyonoran"))
                                .real(QStringLiteral("Bonusoran"));
    for (int i = 1; i <= kEnCokTaksit; ++i)
        t.real(TaksitOraniAlani(i));
    t.index(QStringLiteral("Bankasira"), {QStringLiteral("Bankasira")}, true);
}
