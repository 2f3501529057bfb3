#pragma once

#include "HelvaneKit/results/Facet.h"
#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneKit/results/ResultState.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A named list of results from a catalogue: a smart collection, a query
// evaluated afresh over every record and its content, or a manual one, the
// ids the user chose in the user's order.
class ResultCollection {
public:
    // What a smart collection keeps; and/or nest it up to maxDepth levels.
    class Query {
    public:
        enum class Case {
            kind,
            facet,
            project,
            series,
            unread,
            pinned,
            state,
            and_,
            or_
        };

        static Query kind(QString kind) { return Query(Case::kind, std::move(kind)); }
        static Query facet(Facet::Dimension dimension, QString valueId);
        static Query project(QString projectId) { return Query(Case::project, std::move(projectId)); }
        static Query series(QString seriesId) { return Query(Case::series, std::move(seriesId)); }
        static Query unread() { return Query(Case::unread, {}); }
        static Query pinned() { return Query(Case::pinned, {}); }
        static Query state(ResultState state);
        // An empty list matches every record.
        static Query all(QList<Query> queries);
        // An empty list matches no record.
        static Query any(QList<Query> queries);

        static constexpr int maxDepth = 4;

        Case value() const { return case_; }
        // 1, or for and/or one more than the deepest listed query.
        int depth() const;

        bool operator==(const Query& other) const;

    private:
        friend class ResultCollection;
        Query(Case value, QString text) : case_(value), text_(std::move(text)) {}

        Case case_;
        QString text_;
        Facet::Dimension dimension_ = Facet::Dimension::kind;
        ResultState state_ = ResultState::draft;
        QList<Query> queries_;
    };

    class Mode {
    public:
        static Mode smart(Query query) { return Mode(std::move(query), {}); }
        static Mode manual(QStringList resultIds) { return Mode(std::nullopt, std::move(resultIds)); }

        bool isSmart() const { return query_.has_value(); }
        const std::optional<Query>& query() const { return query_; }
        const QStringList& resultIds() const { return resultIds_; }

        bool operator==(const Mode& other) const;

    private:
        Mode(std::optional<Query> query, QStringList resultIds)
            : query_(std::move(query)), resultIds_(std::move(resultIds)) {}

        std::optional<Query> query_;
        QStringList resultIds_;
    };

    ResultCollection(QString id, QString title, Mode mode)
        : id(std::move(id)), title(std::move(title)), mode(std::move(mode)) {}

    QString id;
    QString title;
    Mode mode;

    // Manual: the listed ids that have a record, as listed (twice if listed
    // twice). Smart: the matching ids in ascending text order, none when the
    // query is deeper than maxDepth.
    QStringList resultIds(const ResultCatalog& catalog) const;
    // How many different ids the collections hold together.
    static qsizetype uniqueCount(const QList<ResultCollection>& collections, const ResultCatalog& catalog);
    static bool matches(const ResultRecord& record, const std::optional<ResultContent>& content, const Query& query);

    bool operator==(const ResultCollection& other) const;
};
