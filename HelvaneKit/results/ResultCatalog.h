#pragma once

#include "HelvaneKit/results/ReceiptOp.h"
#include "HelvaneKit/results/ResultContent.h"
#include "HelvaneKit/results/ResultRecord.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// The results a device knows about: the newest record of every result with
// the user's receipt, and at most one shown content per result. It is a
// value: a holder copies it and replaces it when it changes. Every query
// walks all records; beside each record the catalogue keeps its inbox row,
// whose search pieces are folded once, when the record or its content is
// stored.
class ResultCatalog {
public:
    enum class UpsertOutcome {
        inserted,
        updated,
        ignoredStale,
        ignoredDuplicate
    };

    enum class InboxFilter {
        ready,
        needsYou,
        all
    };
    static constexpr std::array<InboxFilter, 3> allFilters{InboxFilter::ready, InboxFilter::needsYou, InboxFilter::all};
    // "Ready", "Needs you", "All".
    static QString rawValue(InboxFilter filter);
    // Only an exact raw value names a filter.
    static std::optional<InboxFilter> filterNamed(const QString& raw);

    // A record with the content stored under its id. Rows are values whose
    // copies share one immutable block, so the inbox of a large catalogue
    // costs a pointer a row, not a copy of every record and content.
    class InboxRow {
    public:
        InboxRow();
        InboxRow(ResultRecord record, std::optional<ResultContent> content);

        const ResultRecord& record() const { return fields_->record; }
        const std::optional<ResultContent>& content() const { return fields_->content; }
        const QString& id() const { return fields_->record.resultId; }
        // An approval, or a failed result.
        bool needsYou() const { return ResultCatalog::needsYou(fields_->record); }

        bool operator==(const InboxRow& other) const;

    private:
        friend class ResultCatalog;
        struct Fields {
            ResultRecord record;
            std::optional<ResultContent> content;
            // The content's title and summary and the record's kind, each
            // in search form, joined by one space: what a query searches
            // before the project name.
            QString searchText;
        };
        // A row that searches the given text.
        InboxRow(ResultRecord record, std::optional<ResultContent> content, QString searchText);

        std::shared_ptr<const Fields> fields_;
    };

    struct InboxGroup {
        std::optional<QString> projectId;
        QString day;
        QList<InboxRow> rows;

        // The project id, or "personal", then "|" and the day.
        QString id() const;

        bool operator==(const InboxGroup& other) const;
    };

    struct Page {
        QList<InboxRow> rows;
        std::optional<QString> next;
    };

    struct Counts {
        int ready = 0;
        int needsYou = 0;
        int unread = 0;
        int total = 0;

        bool operator==(const Counts&) const = default;
    };

    ResultCatalog() = default;

    const QHash<QString, ResultRecord>& records() const { return records_; }
    const QHash<QString, ResultContent>& content() const { return content_; }

    // Keeps the newest revision; the user's receipt survives a newer one.
    UpsertOutcome upsert(const ResultRecord& record);
    // Stored only while its record is known and it is neither ahead of that
    // record nor older than the content already stored.
    void setContent(const ResultContent& content);
    void apply(const ReceiptOp& op, const QString& resultId);
    void revoke(const QString& resultId);
    // Removes the project's results; results without a project stay.
    void revokeProject(const QString& projectId);

    // The rows the filter admits whose title, summary, kind or project name
    // contain the query, in priority order.
    QList<InboxRow> inboxRows(InboxFilter filter, const QString& query,
                              const QHash<QString, QString>& projectNames) const;
    Counts counts() const;
    // The project's records except superseded ones, latest update first.
    QList<ResultRecord> projectResults(const QString& projectId) const;
    // Every record of the series, latest creation first.
    QList<ResultRecord> series(const QString& seriesId) const;

    static QList<InboxGroup> group(const QList<InboxRow>& rows);
    // A negative limit gives an empty page.
    static Page page(const QList<InboxRow>& rows, const std::optional<QString>& after, qsizetype limit);
    static bool priorityOrder(const InboxRow& first, const InboxRow& second);

    static bool needsYou(const ResultRecord& record);
    static bool isReady(const ResultRecord& record);
    static bool admits(InboxFilter filter, const ResultRecord& record);
    // The form the search compares: composed and lower-cased by the root
    // locale's mapping.
    static QString searchForm(const QString& text);
    // The query with space separators and tabs trimmed from both ends (line
    // breaks stay), in search form.
    static QString searchQuery(const QString& query);

private:
    // Makes the result's row again from its stored record and content; the
    // search text is folded again only when its pieces may have changed.
    void refreshRow(const QString& resultId, bool searchTextChanged);

    QHash<QString, ResultRecord> records_;
    QHash<QString, ResultContent> content_;
    // Per result id: the row the inbox lists, kept in step with the two
    // above.
    QHash<QString, InboxRow> rows_;
};
