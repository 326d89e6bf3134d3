/*
 * Sets up the promissory note report on top of the shared cheque and note report window. The
 * constructor hands the base class its fixed texts and filter labels, then adds the orderings, the
 * grid columns and the finishing of the filters. When rows are wanted, buildQuery puts together
 * the select list, the joins, and the conditions and parameters that the shared filter methods
 * append.
 */
#include "cheques/windows/trsenetler.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "shell/data/tdm.h"

namespace {

const CekSenetRaporTanimi kSenetRaporu{
    "RSenetler",
    "Senet Raporu",
    75,
    "RSenrapor",
    "Senet",
    false,
    "Alınan Senetler",
    "Verilen Senetler",
    " Senet Özel Kodu ",
    " Vade Aralığı",
    " Alınan Senet Durumu ",
    " Verilen Senet Durumu ",
    SenetRaporuAlinanDurumlari(),
    "RSenler",
};

// Pairs a result column of buildQuery with its grid heading. Sendurtip is the alias given there to
// Sendurtip.Tipprompt, so the status shows as text; renaming the alias means renaming it here too.
const std::pair<const char*, const char*> kSenetRaporSutunlari[] = {
    {"Carikod", "Cari Kod"},       {"Unvan", "Ünvan"},
    {"Salvertar", "İşlem Tarihi"}, {"Svade", "Vade"},
    {"Ssenetno", "Senet No"},      {"Kisaadi", "Tür"},
    {"Sbelgeno", "Belge No"},      {"Sendurtip", "Durumu"},
    {"Stutar", "Tutar"},           {"Sasilsahip", "Asıl Sahibi"},
};

} // namespace

TRSenetler::TRSenetler(QWidget* parent) : CekSenetRaporu(kSenetRaporu, parent) {
    // The clauses name Carikart and Senet directly, so both tables must stay in the FROM part of
    // buildQuery under these names.
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("İşlem Tarihi"), QStringLiteral("ORDER BY Senet.SAlvertar")},
                  {QStringLiteral("Vade"), QStringLiteral("ORDER BY Senet.SVade")},
                  {QStringLiteral("Sıra No"), QStringLiteral("ORDER BY Senet.Ssirano")}});
    gridColumns(kSenetRaporSutunlari);
    finishFilters();
    resize(900, 640);
}

ormo::reporting::ReportWindow::QueryParts TRSenetler::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral("SELECT Senet.*, Sendurtip.Tipprompt AS Sendurtip, Sentip.*, "
                              "Carikart.*, %1 AS Ayno")
                   .arg(Dm->DBK_Ormodb.dialect().monthOfDate(QStringLiteral("Senet.Svade")));
    // The notes drive: each one's kind and status are looked up by their keys, and its account
    // as hesapBaglantisi joins it, so that a page in the order of a note's index is read from its
    // first notes.
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    q.from =
        QStringLiteral("FROM Senet ") + hesapBaglantisi() +
        QStringLiteral(" ON Senet.Scrsirano = Carikart.Crsirano ") +
        d.lookedUpJoin(QStringLiteral("Sentip"), QStringLiteral("Sentip_Senettip")) +
        QStringLiteral(" ON Senet.Stur = Sentip.Senettip ") +
        d.lookedUpJoin(QStringLiteral("Sendurtip"), QStringLiteral("Sendurtip_SentipSendurtip")) +
        QStringLiteral(" ON Senet.Stur = Sendurtip.Sentip AND Senet.Sdurum = "
                       "Sendurtip.Sendurtip");
    // Conditions and parameters are filled together, so that a placeholder in a condition finds
    // its value.
    cariKosullari(q.conditions, q.parameters);
    belgeKosullari(q.conditions, q.parameters);
    q.key = QStringLiteral("Ssirano");
    ilkSayfaIcin(q);
    return q;
}
