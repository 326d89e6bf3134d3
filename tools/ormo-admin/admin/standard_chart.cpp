/*
 * Reads a chart of accounts from a text file and replaces the contents of Defana and Defhesap with
 * it. The whole file is parsed into memory first, so a malformed line throws before either table
 * is touched. The deletes and inserts then run together inside db::inSave.
 */
#include "admin/standard_chart.h"

#include "admin/admin_error.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <QFile>
#include <QStringConverter>
#include <QTextStream>
#include <utility>
#include <vector>

// The shipped chart lives in the static library's resources; they must be registered by hand.
static void registerShippedChart() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // ormo::admin.
    Q_INIT_RESOURCE(tekduzen_hesap_plani);
}

namespace ormo::admin {

namespace {

const QString kShipped = QStringLiteral(":/ormo-admin/tekduzen_hesap_plani.txt");

// Accepts ASCII 0 to 9 only, so other Unicode digits are refused, and so is an empty code.
bool digitsOnly(const QString& code) {
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return !code.isEmpty();
}

} // namespace

LoadedChart loadStandardChart(db::Connection& general, const QString& file) {
    if (file.isEmpty())
        registerShippedChart();
    const QString path = file.isEmpty() ? kShipped : file;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw AdminError(QStringLiteral("Hesap planı dosyası açılamadı: ") + path);
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    std::vector<std::pair<QString, QString>> rows;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Counts skipped lines too, so the number in the error matches the one a text editor
        // shows.
        ++lineNo;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // Without a tab, indexOf gives -1 and left(-1) returns the whole line; the tab < 0 test
        // below refuses such a line.
        const QString code = line.left(tab).trimmed();
        const QString name = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        if (tab < 0 || !digitsOnly(code) || code.size() > 3 || name.isEmpty() || name.size() > 50)
            throw AdminError(QStringLiteral("Hesap planı dosyasının %1. satırı okunamadı: %2")
                                 .arg(lineNo)
                                 .arg(line));
        rows.emplace_back(code, name);
    }
    return db::inSave(general, [&] {
        // Made inside the lambda, so the counts start from zero whenever it runs.
        LoadedChart loaded;
        general.exec(QStringLiteral("DELETE FROM Defana"));
        general.exec(QStringLiteral("DELETE FROM Defhesap"));
        db::Query groups(general, QStringLiteral("INSERT INTO Defana (Hesapkod, Hesapadi) VALUES "
                                                 "(:Hesapkod, :Hesapadi)"));
        db::Query accounts(general, QStringLiteral("INSERT INTO Defhesap (Hesapkod, Hesapadi) "
                                                   "VALUES (:Hesapkod, :Hesapadi)"));
        for (const auto& [code, name] : rows) {
            // The length of the code picks the table: "1" and "10" go to Defana, "100" to
            // Defhesap.
            db::Query& q = code.size() < 3 ? groups : accounts;
            q.bind(QStringLiteral("Hesapkod"), code).bind(QStringLiteral("Hesapadi"), name);
            q.execSql();
            ++(code.size() < 3 ? loaded.groups : loaded.accounts);
        }
        return loaded;
    });
}

} // namespace ormo::admin
