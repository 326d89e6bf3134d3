/*
 * Answers small questions about Dovkur, Stokkart, Carikart and Hesplan rows with one or two
 * SELECTs on a query the caller lends. Each lookup opens its statement through openWith, copies
 * what it needs from the first row and then closes the query, so the same query can serve the next
 * lookup. A missing row gives zero, empty text or false rather than an error. RaporDegiskenAta
 * stands apart: it reads no table and refills the global report variables.
 */
#include "shell/util/lookups_rates.h"

#include "platform/db/query.h"
#include "platform/report_data/report_variables.h"
#include "shell/core/process_values.h"
#include "shell/util/conversion_error.h"

using ormo::db::Query;

namespace {

// Opens the statement with the given parameters; the caller reads the first row and closes.
void openWith(Query& q, const QString& sql, const QVariantMap& params) {
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
}

} // namespace

double DovizKuruGetir(Query& Sorgu, const QString& DovizSira, int KurNo, const QDate& Tarih) {
    // The key text is converted before KurNo is looked at, so a text that is not a number raises
    // even where KurNo would give 0.
    const qint64 currency = ormo::integerFromText(DovizSira);
    if (KurNo != 1 && KurNo != 2)
        return 0;
    const QString column = KurNo == 1 ? QStringLiteral("Kur1") : QStringLiteral("Kur2");
    openWith(Sorgu,
             QStringLiteral("SELECT Kur1, Kur2 FROM Dovkur WHERE Tarih = :Tarih AND Dovsira = "
                            ":Dovsira ORDER BY Sirano"),
             {{QStringLiteral("Tarih"), Tarih}, {QStringLiteral("Dovsira"), currency}});
    // The fallback goes by the highest Sirano: if the row for 5 March was added after the one for
    // 10 March, a day without a row gets the rate of 5 March.
    if (Sorgu.eof()) {
        // The rate row stored last for the currency, whatever its date.
        openWith(Sorgu,
                 QStringLiteral("SELECT Kur1, Kur2 FROM Dovkur WHERE Dovsira = :Dovsira ORDER BY "
                                "Sirano DESC LIMIT 1"),
                 {{QStringLiteral("Dovsira"), currency}});
    }
    const double rate = Sorgu.eof() ? 0.0 : Sorgu.asDouble(column);
    Sorgu.close();
    return rate;
}

double DovizliTutar(Query& Sorgu, const QString& DovizKodu, int KurNo, const QDate& Tarih,
                    double Tutar) {
    if (DovizKodu.isEmpty())
        return 0;
    openWith(Sorgu,
             QStringLiteral("SELECT Kur1, Kur2, Kur3, Kur4, Kur5 FROM Dovkur WHERE Tarih = :Tarih "
                            "AND Dovcins = :Dovcins ORDER BY Sirano"),
             {{QStringLiteral("Tarih"), Tarih}, {QStringLiteral("Dovcins"), DovizKodu}});
    // Unlike DovizKuruGetir, there is no fallback to another day. The rate stays 0 without a row
    // or with KurNo outside 1 to 5: an amount of 100 at a Kur2 of 32.5 gives 3250, at KurNo 6 it
    // gives 0.
    double rate = 0;
    if (!Sorgu.eof() && KurNo >= 1 && KurNo <= 5)
        rate = Sorgu.asDouble(QStringLiteral("Kur") + QString::number(KurNo));
    Sorgu.close();
    return Tutar * rate;
}

void StokKodAdiGetir(Query& Sorgu, int Stsirano, QString& Stokkod, QString& Stokadi) {
    openWith(Sorgu, QStringLiteral("SELECT Stokkod, Stokadi FROM Stokkart WHERE Stsirano = :Sira"),
             {{QStringLiteral("Sira"), Stsirano}});
    // Both outputs are written even when the key is missing, so values left from an earlier call
    // do not survive.
    Stokkod = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Stokkod"));
    Stokadi = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Stokadi"));
    Sorgu.close();
}

void CariKodAdiGetir(Query& Sorgu, int Crsirano, QString& Carikod, QString& Unvan) {
    openWith(Sorgu, QStringLiteral("SELECT Carikod, Unvan FROM Carikart WHERE Crsirano = :Sira"),
             {{QStringLiteral("Sira"), Crsirano}});
    Carikod = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Carikod"));
    Unvan = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Unvan"));
    Sorgu.close();
}

bool HesapKodVarmi(Query& Sorgu, const QString& Hesapkod) {
    if (Hesapkod.isEmpty())
        return true;
    openWith(Sorgu, QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :Kod"),
             {{QStringLiteral("Kod"), Hesapkod}});
    const bool found = !Sorgu.eof();
    Sorgu.close();
    return found;
}

bool CariKodVarmi(Query& Sorgu, const QString& Carikod) {
    if (Carikod.isEmpty())
        return false;
    openWith(Sorgu, QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Kod"),
             {{QStringLiteral("Kod"), Carikod}});
    const bool found = !Sorgu.eof();
    Sorgu.close();
    return found;
}

QString HesapKodGetir(Query& Sorgu, int Sirano) {
    openWith(Sorgu, QStringLiteral("SELECT Hesapkod FROM Hesplan WHERE Sirano = :Sira"),
             {{QStringLiteral("Sira"), Sirano}});
    const QString code = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Hesapkod"));
    Sorgu.close();
    return code;
}

void RaporDegiskenAta() {
    // This is the shared map itself, not a copy. The clear also drops variables set elsewhere, so
    // report-specific ones must be added after this call.
    QVariantMap& variables = ormo::report::globalVariables();
    variables.clear();
    variables.insert(QStringLiteral("SirketAdi"), SirketAdi);
    variables.insert(QStringLiteral("Kullanici"), Kullanici);
}
