/*
 * Stores a user's shown columns as rows of EkranAlan, so hiding a column means deleting its row.
 * The three statements share the same parameters, which satirBagla fills; the user comes from the
 * process-wide Kullanici, so callers pass only the screen and the caption.
 */
#include "shell/definitions/ekran_alanlari.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"

#include <QSet>

using ormo::db::Query;

namespace {

const QString kVarmi = QStringLiteral("Select EkranAlan.* From EkranAlan Where "
                                      "Kullanici=:Kullanici And Modul=:Modul And Alanadi=:Alanadi");
const QString kEkle = QStringLiteral(
    "Insert Into EkranAlan (Kullanici, Modul, Alanadi) Values (:Kullanici, :Modul, :Alanadi)");
const QString kSil = QStringLiteral(
    "Delete From EkranAlan Where Kullanici=:Kullanici And Modul=:Modul And Alanadi=:Alanadi");

void satirBagla(Query& q, const QString& modul, const QString& alan) {
    q.bind(QStringLiteral("Kullanici"), Kullanici);
    q.bind(QStringLiteral("Modul"), modul);
    q.bind(QStringLiteral("Alanadi"), alan);
}

void satirYaz(ormo::db::Connection& c, const QString& sql, const QString& modul,
              const QString& alan) {
    Query q(c, sql);
    satirBagla(q, modul, alan);
    q.execSql();
}

} // namespace

bool EkranAlaniVar(ormo::db::Connection& Baglanti, const QString& Modul, const QString& Alan) {
    Query q(Baglanti, kVarmi);
    satirBagla(q, Modul, Alan);
    q.open();
    return !q.eof();
}

void EkranAlanSecimiKaydet(ormo::db::Connection& Baglanti, const QString& Modul,
                           const std::vector<std::pair<QString, bool>>& Secim) {
    ormo::db::Transaction t(Baglanti);
    for (const auto& [alan, isaretli] : Secim) {
        // Looked up for each entry so that an unchanged column writes nothing: ticked with a row,
        // or unticked without one, falls through both branches.
        const bool var = EkranAlaniVar(Baglanti, Modul, alan);
        if (isaretli && !var)
            satirYaz(Baglanti, kEkle, Modul, alan);
        else if (!isaretli && var)
            satirYaz(Baglanti, kSil, Modul, alan);
    }
    t.commit();
}

void EkranAlanlariEkle(ormo::db::Connection& Baglanti, const QString& Modul,
                       const QStringList& Alanlar) {
    ormo::db::Transaction t(Baglanti);
    // Remembers the captions of this call only and does not look into the table, whose index is
    // not unique; a screen that already has rows would get them twice. Captions A, B, A give two
    // rows.
    QSet<QString> eklenen;
    for (const QString& alan : Alanlar) {
        if (!eklenen.contains(alan))
            satirYaz(Baglanti, kEkle, Modul, alan);
        eklenen.insert(alan);
    }
    t.commit();
}
