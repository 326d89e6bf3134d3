#include "platform/db/statement_pool.h"

#include <QSqlQuery>
#include <algorithm>

namespace ormo::db {

StatementPool::StatementPool() = default;

StatementPool::~StatementPool() = default;

std::unique_ptr<QSqlQuery> StatementPool::take(const QString& sql) {
    const auto it = idle_.find(sql);
    if (it == idle_.end())
        return nullptr;
    std::unique_ptr<QSqlQuery> statement = std::move(it->second.statement);
    idle_.erase(it);
    return statement;
}

void StatementPool::give(const QString& sql, std::unique_ptr<QSqlQuery> statement,
                         quint64 opening) {
    if (!statement || opening == 0 || opening != opening_)
        return;
    statement->finish();
    if (idle_.size() >= kCapacity)
        idle_.erase(std::min_element(idle_.begin(), idle_.end(), [](const auto& a, const auto& b) {
            return a.second.given < b.second.given;
        }));
    idle_.emplace(sql, Idle{++given_, std::move(statement)});
}

void StatementPool::startOpening(quint64 opening) {
    idle_.clear();
    opening_ = opening;
}

} // namespace ormo::db
