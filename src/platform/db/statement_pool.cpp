/*
 * Reads the named placeholders of a statement text and keeps prepared statements between uses.
 * Placeholders scans a text once, and its list of uses lets the text be rewritten with "?" marks.
 * StatementPool hands a statement over on take() and accepts it back on give() only under the
 * opening number last set by startOpening(), so no statement outlives the opening it was prepared
 * in.
 */
#include "platform/db/statement_pool.h"

#include <QSqlQuery>
#include <algorithm>

namespace ormo::db {

namespace {
// What the driver takes for a letter of a placeholder's name.
bool nameLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_';
}
} // namespace

Placeholders::Placeholders(const QString& sql) {
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        // A doubled quote needs no case of its own: in 'it''s' the first stretch ends at the
        // second quote and the next begins at the third. An unclosed quote ends the scan.
        if (c == u'\'' || c == u'"' || c == u'`') {
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? n : end;
        } else if (c == u':' && i + 1 < n && nameLetter(sql.at(i + 1)) &&
                   (i == 0 || sql.at(i - 1) != u':')) {
            qsizetype j = i + 1;
            while (j < n && nameLetter(sql.at(j)))
                ++j;
            const QString bare = sql.mid(i + 1, j - i - 1);
            auto place = places_.constFind(bare);
            if (place == places_.constEnd()) {
                place = places_.insert(bare, names_.size());
                names_ << sql.mid(i, j - i);
            }
            // ":A + :B + :A" gives two names and three uses, with places 0, 1, 0.
            uses_.append({i, j - i, place.value()});
            i = j - 1;
        }
    }
}

QString Placeholders::positional(const QString& sql) const {
    QString text;
    text.reserve(sql.size());
    qsizetype from = 0;
    for (const Use& use : uses_) {
        text += QStringView(sql).mid(from, use.from - from);
        text += u'?';
        from = use.from + use.length;
    }
    text += QStringView(sql).mid(from);
    return text;
}

qsizetype Placeholders::placeOf(const QString& name) const {
    const auto it =
        name.startsWith(u':') ? places_.constFind(name.mid(1)) : places_.constFind(name);
    return it == places_.constEnd() ? -1 : it.value();
}

StatementPool::StatementPool() = default;

StatementPool::~StatementPool() = default;

PreparedStatement StatementPool::take(const QString& sql) {
    const auto it = idle_.find(sql);
    if (it == idle_.end())
        return {};
    PreparedStatement statement = std::move(it->second.statement);
    idle_.erase(it);
    return statement;
}

void StatementPool::give(const QString& sql, PreparedStatement statement, quint64 opening) {
    if (!statement.query || opening == 0 || opening != opening_)
        return;
    statement.query->finish();
    // given_ only grows, so the smallest number marks the statement given back longest ago.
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
