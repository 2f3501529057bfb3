// The inbox search keeps each row with its search pieces folded in advance.
// A program of its own, so that its queries run beside the area's other
// tests.
// A plain reference that builds every search text from the stored record,
// content and project names on every query must give the same rows in the
// same order, across receipt and content changes, and each row must carry
// the record and content stored now.

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Folding is a pure function of the text: the reference remembers each
// answer under the address of the text's characters, so that a lookup hashes
// a pointer rather than the text. The answer holds the text itself, so the
// address cannot be reused by another text while the answer is remembered.
const QString& folded(const QString& text) {
    struct Answer {
        QString text;
        QString folded;
    };
    static QHash<const QChar*, Answer> answers;
    auto answer = answers.find(text.constData());
    if (answer == answers.end() || answer->text.size() != text.size()) {
        answer = answers.insert(text.constData(), {text, Canonical::composed(Folding::lower(text))});
    }
    return answer->folded;
}

QString trimmedQuery(const QString& query) {
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype start = 0;
    qsizetype end = query.size();
    while (start < end && blank(query[start])) {
        ++start;
    }
    while (end > start && blank(query[end - 1])) {
        --end;
    }
    return folded(query.mid(start, end - start));
}

QStringList reference(const ResultCatalog& catalog, ResultCatalog::InboxFilter filter, const QString& query,
                      const QHash<QString, QString>& names) {
    const QString q = trimmedQuery(query);
    // The inbox order: read after unread, not needing the user after
    // needing, unpinned after pinned, the later update first, then the lower
    // id (the ids and times here are ASCII, whose unit order is text order).
    struct Kept {
        bool read;
        bool noNeed;
        bool unpinned;
        const QString* updatedAt;
        const QString* id;
    };
    std::vector<Kept> kept;
    QString searchText;
    for (const ResultRecord& record : catalog.records()) {
        if (!ResultCatalog::admits(filter, record)) {
            continue;
        }
        searchText.clear();
        if (const auto content = catalog.content().constFind(record.resultId);
            content != catalog.content().constEnd()) {
            searchText += folded(content->title);
            searchText += u' ';
            searchText += folded(content->shortSummary);
            searchText += u' ';
        }
        searchText += folded(record.kind);
        if (const auto name = record.projectId ? names.constFind(*record.projectId) : names.constEnd();
            name != names.constEnd()) {
            searchText += u' ';
            searchText += folded(*name);
        }
        if (q.isEmpty() || searchText.contains(q)) {
            const bool needsYou = record.kind == u"approval" || record.state == ResultState::failed;
            kept.push_back(
                {!record.isUnread(), !needsYou, !record.receipt.pinned, &record.updatedAt, &record.resultId});
        }
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        if (a.read != b.read) {
            return b.read;
        }
        if (a.noNeed != b.noNeed) {
            return b.noNeed;
        }
        if (a.unpinned != b.unpinned) {
            return b.unpinned;
        }
        if (const int updated = a.updatedAt->compare(*b.updatedAt); updated != 0) {
            return updated > 0;
        }
        return a.id->compare(*b.id) < 0;
    });
    QStringList ids;
    ids.reserve(qsizetype(kept.size()));
    for (const Kept& record : kept) {
        ids.append(*record.id);
    }
    return ids;
}

// The row holds what the catalogue stores under its id now.
void expectCurrent(const ResultCatalog& catalog, const ResultCatalog::InboxRow& row) {
    EXPECT_EQ(row.record(), catalog.records().value(row.id())) << row.id().toStdString();
    const auto content = catalog.content().constFind(row.id());
    EXPECT_EQ(row.content(),
              content == catalog.content().constEnd() ? std::nullopt : std::optional<ResultContent>(*content))
        << row.id().toStdString();
}

// Changes `rounds` random results one at a time (read, unread, pinned,
// archived, a newer revision that may need the user) and compares one random
// query after each change.
void compareWithReference(int catalogSize, int rounds) {
    auto [catalog, names] = ResultFixtures::scaleCatalog(catalogSize, 7);
    std::mt19937 random(20261217);
    const QStringList words{"research",  "Report",  "DESIGN", "code", "file", "brackwell", "square one", "crew",
                            "project 0", "fixture", "1",      "99",   "é",    "Ünïcode",   "0 f",        "s 1"};
    const auto pick = [&](qsizetype size) { return qsizetype(random() % quint32(size)); };
    const auto query = [&] {
        const QString word = words[pick(words.size())];
        const qsizetype start = pick(word.size());
        const QString cut = word.mid(start, 1 + pick(word.size() - start));
        const QStringList pads{"", " ", "\t", "\u00a0", "\n"};
        return pads[pick(pads.size())] + cut + pads[pick(3)];
    };
    const ResultCatalog::InboxFilter filters[] = {
        ResultCatalog::InboxFilter::ready, ResultCatalog::InboxFilter::needsYou, ResultCatalog::InboxFilter::all};
    for (int round = 0; round < rounds; ++round) {
        const QString id = QStringLiteral("fixture-scale-%1").arg(pick(catalogSize), 5, 10, QChar(u'0'));
        switch (round % 4) {
        case 0:
            catalog.apply(ReceiptOp::markRead(catalog.records().value(id).revision), id);
            break;
        case 1:
            catalog.apply(round % 8 == 1 ? ReceiptOp::pin() : ReceiptOp::archive(), id);
            break;
        case 2: {
            ResultRecord newer = catalog.records().value(id);
            newer.revision += 1;
            newer.kind = round % 3 == 0 ? QStringLiteral("approval") : newer.kind;
            catalog.upsert(newer);
            ResultContent content = catalog.content().value(id);
            content.revision = newer.revision;
            content.title = QStringLiteral("Überarbeitet Ünïcode %1").arg(round);
            catalog.setContent(content);
            break;
        }
        default:
            catalog.apply(ReceiptOp::markUnread(), id);
        }
        const QString q = query();
        const auto filter = filters[round % 3];
        const QList<ResultCatalog::InboxRow> rows = catalog.inboxRows(filter, q, names);
        QStringList found;
        for (const auto& row : rows) {
            found.append(row.id());
            if (row.id() == id) {
                expectCurrent(catalog, row);
            }
        }
        ASSERT_EQ(found, reference(catalog, filter, q, names)) << "round " << round << " query " << q.toStdString();
        for (qsizetype shown = 0; shown < std::min<qsizetype>(rows.size(), 3); ++shown) {
            expectCurrent(catalog, rows.at(shown));
        }
    }
}

// Every kind of change, filter and query occurs many times over within a few
// hundred rounds; the catalogue holds every kind, state and project.
TEST(ResultInboxOracle, CachedSearchEqualsPlainReference) {
    compareWithReference(2000, 400);
}

// The size of a long-used inbox: minutes under the sanitizers, so it runs
// when asked for (--gtest_also_run_disabled_tests).
TEST(ResultInboxOracle, DISABLED_CachedSearchEqualsPlainReferenceAtFullSize) {
    compareWithReference(20000, 1000);
}

}  // namespace
