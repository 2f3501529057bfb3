// The inbox search keeps each content's search pieces folded in advance.
// A plain reference that folds every piece on every query must give the same
// rows in the same order, across receipt and content changes. The catalogue
// is kept small enough for a thousand queries under the sanitizers.

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace {

constexpr int catalogSize = 2000;

QString folded(const QString& text) {
    return Canonical::composed(Folding::lower(text));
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
    QList<ResultRecord> kept;
    for (const ResultRecord& record : catalog.records()) {
        if (!ResultCatalog::admits(filter, record)) {
            continue;
        }
        QStringList pieces;
        if (catalog.content().contains(record.resultId)) {
            pieces << folded(catalog.content().value(record.resultId).title)
                   << folded(catalog.content().value(record.resultId).shortSummary);
        }
        pieces << folded(record.kind);
        if (record.projectId && names.contains(*record.projectId)) {
            pieces << folded(names.value(*record.projectId));
        }
        if (q.isEmpty() || pieces.join(u' ').contains(q)) {
            kept.append(record);
        }
    }
    const auto key = [](const ResultRecord& r) {
        const bool needsYou = r.kind == u"approval" || r.state == ResultState::failed;
        return std::make_tuple(!r.isUnread(), !needsYou, !r.receipt.pinned);
    };
    std::sort(kept.begin(), kept.end(), [&](const ResultRecord& a, const ResultRecord& b) {
        if (key(a) != key(b)) {
            return key(a) < key(b);
        }
        if (a.updatedAt != b.updatedAt) {
            return a.updatedAt > b.updatedAt;
        }
        return a.resultId < b.resultId;
    });
    QStringList ids;
    for (const ResultRecord& record : kept) {
        ids.append(record.resultId);
    }
    return ids;
}

TEST(ResultInboxOracle, CachedSearchEqualsPlainReference) {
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
    for (int round = 0; round < 1000; ++round) {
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
        QStringList found;
        for (const auto& row : catalog.inboxRows(filter, q, names)) {
            found.append(row.id());
        }
        ASSERT_EQ(found, reference(catalog, filter, q, names)) << "round " << round << " query " << q.toStdString();
    }
}

}  // namespace
