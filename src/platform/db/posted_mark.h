#pragma once

#include <QString>
#include <QVariantMap>

namespace ormo::db {

class Connection;

// Where a document table keeps its ledger posting mark: the mark column holds "M" once the row
// is posted and the voucher column the voucher's key. Names are the program's fixed names.
struct PostedMark {
    QString table;
    QString keyColumn;
    QString markColumn = QStringLiteral("Muhasebe");
    QString voucherColumn = QStringLiteral("Muhfisno");
};

// Marks row key posted on voucher unless it is posted already; false when it was (another user
// posted it first) or when there is no such row. Written inside the posting's own save.
bool markPosted(Connection& connection, const PostedMark& mark, int key, int voucher);
// Marks every row whose key the statement keys selects (one column; its parameters in params)
// posted on voucher, unless it is posted already or the condition also on the table's own
// columns fails; how many rows it marked. Written inside the posting's own save.
int markPostedAll(Connection& connection, const PostedMark& mark, const QString& keys,
                  const QVariantMap& params, int voucher, const QString& also = {});
// Clears the mark of row key and, when voucher is not 0, of every row posted on that voucher.
void clearPosted(Connection& connection, const PostedMark& mark, int key, int voucher = 0);

} // namespace ormo::db
