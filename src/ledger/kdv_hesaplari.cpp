/*
 * Fills Kdvtan with default accounts for the company's VAT rates. The distinct rates are collected
 * first and the query closed, then one transaction inserts a row for each rate that has none, so a
 * second run adds nothing.
 */
#include "ledger/kdv_hesaplari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"

#include <algorithm>
#include <vector>

namespace {
const QString kIndirilecek = QStringLiteral("191");
const QString kHesaplanan = QStringLiteral("391");
} // namespace

void StandartKdvHesaplariniYaz(ormo::db::Connection& Sirket) {
    std::vector<int> oranlar;
    ormo::db::Query q(Sirket, QStringLiteral("SELECT Kdvorani FROM Kdvorans ORDER BY Sirano"));
    for (q.open(); !q.eof(); q.next()) {
        const int oran = q.asInt(QStringLiteral("Kdvorani"));
        // Keeps the first occurrence of a repeated rate: 20, 10, 20 becomes 20, 10.
        if (std::find(oranlar.begin(), oranlar.end(), oran) == oranlar.end())
            oranlar.push_back(oran);
    }
    q.close();
    ormo::db::Transaction t(Sirket);
    for (const int oran : oranlar) {
        if (Sirket
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Kdvtan WHERE Kdvor = :Oran"),
                        {{QStringLiteral("Oran"), static_cast<double>(oran)}})
                .toInt() > 0)
            continue;
        // A return undoes the original posting, so the two return columns hold the accounts
        // crosswise: Kdvind 191 with Kdvindiade 391, and Kdvhesp 391 with Kdvhesiade 191.
        ormo::db::insertRow(Sirket, QStringLiteral("Kdvtan"),
                            {{QStringLiteral("Kdvor"), static_cast<double>(oran)},
                             {QStringLiteral("Kdvind"), kIndirilecek},
                             {QStringLiteral("Kdvhesp"), kHesaplanan},
                             {QStringLiteral("Kdvindiade"), kHesaplanan},
                             {QStringLiteral("Kdvhesiade"), kIndirilecek}});
    }
    t.commit();
}
