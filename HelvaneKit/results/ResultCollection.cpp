/*
 * Works out which results of a catalogue a collection holds. For a manual collection resultIds
 * filters the stored id list, and for a smart one it runs matches on each record together with its
 * content; uniqueCount merges such lists through a set. A query is a tree: leaves test one
 * property, while and/or nodes recurse both in depth and in matches. The depth limit is applied in
 * resultIds, before matching starts.
 */
#include "HelvaneKit/results/ResultCollection.h"

#include "HelvaneKit/contracts/WireText.h"
#include "HelvaneKit/results/TextOrder.h"

#include <QSet>

#include <algorithm>

ResultCollection::Query ResultCollection::Query::facet(Facet::Dimension dimension, QString valueId) {
    Query query(Case::facet, std::move(valueId));
    query.dimension_ = dimension;
    return query;
}

ResultCollection::Query ResultCollection::Query::state(ResultState state) {
    Query query(Case::state, {});
    query.state_ = state;
    return query;
}

ResultCollection::Query ResultCollection::Query::all(QList<Query> queries) {
    Query query(Case::and_, {});
    query.queries_ = std::move(queries);
    return query;
}

ResultCollection::Query ResultCollection::Query::any(QList<Query> queries) {
    Query query(Case::or_, {});
    query.queries_ = std::move(queries);
    return query;
}

// A leaf counts 1, and so does an and/or with an empty list, because deepest stays 0. An all
// around an any around one kind query gives 3.
int ResultCollection::Query::depth() const {
    if (case_ != Case::and_ && case_ != Case::or_) {
        return 1;
    }
    int deepest = 0;
    for (const Query& query : queries_) {
        deepest = std::max(deepest, query.depth());
    }
    return deepest + 1;
}

// Fields that a case doesn't use keep their defaults, so comparing every field is harmless. The
// order of nested queries counts: all of a, b differs from all of b, a.
bool ResultCollection::Query::operator==(const Query& other) const {
    return case_ == other.case_ && WireText::equal(text_, other.text_) && dimension_ == other.dimension_ &&
           state_ == other.state_ && queries_ == other.queries_;
}

bool ResultCollection::Mode::operator==(const Mode& other) const {
    return query_ == other.query_ && WireText::equal(resultIds_, other.resultIds_);
}

bool ResultCollection::operator==(const ResultCollection& other) const {
    return WireText::equal(id, other.id) && WireText::equal(title, other.title) && mode == other.mode;
}

// Recurses without a depth check of its own, so a direct caller has to bound the query itself.
bool ResultCollection::matches(const ResultRecord& record, const std::optional<ResultContent>& content,
                               const Query& query) {
    // An unset project or series matches no query, not even one for an empty text.
    const auto equalsText = [&](const std::optional<QString>& field) {
        return field && WireText::equal(*field, query.text_);
    };
    switch (query.case_) {
    case Query::Case::kind:
        return WireText::equal(record.kind, query.text_);
    case Query::Case::facet:
        // Facets are part of the content, so a record without stored content fails here. Dimension
        // and value must match on the same facet.
        return content && std::any_of(content->facets.begin(), content->facets.end(), [&](const Facet& facet) {
                   return facet.dimension == query.dimension_ && WireText::equal(facet.valueId, query.text_);
               });
    case Query::Case::project:
        return equalsText(record.projectId);
    case Query::Case::series:
        return equalsText(record.seriesId);
    case Query::Case::unread:
        return record.isUnread();
    case Query::Case::pinned:
        return record.receipt.pinned;
    case Query::Case::state:
        return record.state == query.state_;
    case Query::Case::and_:
        return std::all_of(query.queries_.begin(), query.queries_.end(),
                           [&](const Query& inner) { return matches(record, content, inner); });
    case Query::Case::or_:
        // Leaves the switch for the any_of below, so the function ends in a return on every path.
        break;
    }
    return std::any_of(query.queries_.begin(), query.queries_.end(),
                       [&](const Query& inner) { return matches(record, content, inner); });
}

QStringList ResultCollection::resultIds(const ResultCatalog& catalog) const {
    QStringList ids;
    if (!mode.isSmart()) {
        for (const QString& id : mode.resultIds()) {
            // Ids without a record are left out of the answer only; the stored list keeps them.
            if (catalog.records().contains(id)) {
                ids.append(id);
            }
        }
        return ids;
    }
    const Query& query = *mode.query();
    // Four nested and/or levels around a leaf have depth 5, so they give an empty list rather than
    // an error.
    if (query.depth() > Query::maxDepth) {
        return ids;
    }
    for (const ResultRecord& record : catalog.records()) {
        const auto content = catalog.content().constFind(record.resultId);
        // A record without content is still tested, since most cases read the record alone.
        const std::optional<ResultContent> stored =
            content == catalog.content().constEnd() ? std::nullopt : std::optional<ResultContent>(*content);
        if (matches(record, stored, query)) {
            ids.append(record.resultId);
        }
    }
    // Makes the result independent of the order in which the catalogue yields its records.
    std::sort(ids.begin(), ids.end(), TextOrder::less);
    return ids;
}

// The set also folds an id listed twice in one manual collection: lists a, a, b and b, c count 3.
qsizetype ResultCollection::uniqueCount(const QList<ResultCollection>& collections, const ResultCatalog& catalog) {
    QSet<QString> ids;
    for (const ResultCollection& collection : collections) {
        for (const QString& id : collection.resultIds(catalog)) {
            ids.insert(id);
        }
    }
    return ids.size();
}
