// The rows of a grouped list whose joined row is missing (the cards of no group): read over the
// first table's indexes, as a group of their own.

#include "platform/db/list_query.h"

#include "platform/db/query.h"

namespace ormo::db {

namespace {

// More values without a joined row than this (deleted groups by the dozen) are left to a
// condition on the joined key where the rows are read: the engine would not read so many ranges
// of an index in the order.
constexpr qsizetype kOrphanKeys = 16;
// A count reads each range alone, in no order: this many cost less than the joined key of every
// row tested (an emptied joined table leaves every row without one).
constexpr qsizetype kCountedOrphanKeys = 256;

} // namespace

std::optional<ListQuery::Range> ListQuery::orphanRange(const QString& name, bool counted) const {
    if (!haveGroups_ || groupJoin_ < 0 ||
        orphanKeys_.size() > (counted ? kCountedOrphanKeys : kOrphanKeys) ||
        (orphanKeys_.isEmpty() && !orphanNull_))
        return std::nullopt;
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    if (join.via >= 0)
        return std::nullopt;
    QStringList places;
    for (qsizetype i = 1; i <= orphanKeys_.size(); ++i)
        places << u':' + name + QString::number(i);
    QStringList either;
    if (orphanNull_)
        either << join.column + QStringLiteral(" IS NULL");
    if (places.size() == 1)
        either << join.column + QStringLiteral(" = ") + places.front();
    else if (!places.isEmpty())
        either << join.column + QStringLiteral(" IN (") + places.join(QStringLiteral(", ")) + u')';
    const QString condition =
        either.size() == 1 ? either.front() : u'(' + either.join(QStringLiteral(" OR ")) + u')';
    return Range{condition, orphanKeys_};
}

void ListQuery::orphanParts(std::vector<Part>& parts, int offset, int limit, int size) const {
    if (const ListQuery* own = orphanList()) {
        // Its runs numbered on after the parts before them.
        const int base = static_cast<int>(parts.size());
        for (Part& p : own->sliceParts(offset, limit, size)) {
            if (p.run >= 0)
                p.run += base;
            parts.push_back(std::move(p));
        }
        return;
    }
    const std::optional<Range> none = orphanRange(QStringLiteral("Gm"));
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    if (none)
        inGroup(parts, none->condition, none->values, offset, limit, size);
    else
        inGroup(parts, join.key + QStringLiteral(" IS NULL"), {}, offset, limit, size);
}

const ListQuery* ListQuery::orphanList() const {
    if (orphanListMade_ || !haveGroups_)
        return orphanList_.get();
    orphanListMade_ = true;
    const std::optional<Range> none = orphanRange(orphanName_);
    if (!none || half_ || grouped_ >= terms_.size())
        return nullptr;
    // The same select within the condition, its values bound as this list binds them.
    Binder bind = [outer = bind_, keys = orphanKeys_, name = orphanName_](Query& q) {
        if (outer)
            outer(q);
        for (qsizetype i = 0; i < keys.size(); ++i)
            q.bind(name + QString::number(i + 1), keys[i]);
    };
    auto own = std::make_unique<ListQuery>(
        *connection_, QStringLiteral("SELECT ") + columns_ + u' ' + from_ + where(none->condition),
        ordered(false, false, grouped_), keyField_, std::move(bind));
    // Only an order the rest of this one is, term by term, grouped by its leading joined table.
    bool same = own->grouped_ > 0 && own->terms_.size() == terms_.size() - grouped_;
    for (size_t i = 0; same && i < own->terms_.size(); ++i)
        same = own->terms_[i].expression == terms_[grouped_ + i].expression &&
               own->terms_[i].descending == terms_[grouped_ + i].descending;
    if (!same)
        return nullptr;
    // A list within that one names its own values apart.
    own->orphanName_ = orphanName_ + u'o';
    own->setCountedAtOnce(countedAtOnce_);
    own->setCountedReach(countedReach_);
    own->setSeekFrom(seekFrom_);
    own->setWalkReach(walkReach_);
    own->setRangesFrom(rangesFrom_);
    orphanList_ = std::move(own);
    return orphanList_.get();
}

void ListQuery::bindOrphanKeys(Query& query) const {
    if (!orphanList_)
        return;
    for (qsizetype i = 0; i < orphanKeys_.size(); ++i)
        query.bind(orphanName_ + QString::number(i + 1), orphanKeys_[i]);
    orphanList_->bindOrphanKeys(query);
}

} // namespace ormo::db
