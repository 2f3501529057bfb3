/*
 * Counts the items of each key, keeps the keys frequent enough to be groups, and picks the layout
 * from the total number of items and of groups.
 */
#include "HelvaneKit/results/CollectionLayout.h"

#include "HelvaneKit/contracts/WireText.h"
#include "HelvaneKit/results/TextOrder.h"
#include "HelvaneKit/text/Canonical.h"

#include <QHash>

#include <algorithm>

CollectionLayout CollectionLayout::choose(const QList<std::optional<QString>>& groupKeys) {
    const QString other = QStringLiteral("Other");
    QHash<QString, int> counts;
    for (const auto& key : groupKeys) {
        // A key that itself reads "Other" shares the count of the absent keys and so never becomes
        // a group either.
        ++counts[key ? Canonical::composed(*key) : other];
    }
    QStringList groups;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() >= minGroupSize && it.key() != other) {
            groups.append(it.key());
        }
    }
    // The hash yields its keys in no fixed order; the keys are distinct, so breaking ties by text
    // makes the result repeatable.
    std::sort(groups.begin(), groups.end(), [&](const QString& a, const QString& b) {
        const int byCount = counts.value(a) - counts.value(b);
        return byCount != 0 ? byCount > 0 : TextOrder::compareComposed(a, b) < 0;
    });
    const bool enough = groups.size() >= minGroups;
    // Length is tested first: 100 items are searchable even with one group, which is then not
    // offered. With two groups, 12 items are grouped and 11 stay flat.
    if (groupKeys.size() >= searchThreshold) {
        return searchable(enough ? groups : QStringList());
    }
    if (groupKeys.size() >= flatThreshold && enough) {
        return grouped(groups);
    }
    return flat();
}

bool CollectionLayout::operator==(const CollectionLayout& other) const {
    return case_ == other.case_ && WireText::equal(groups_, other.groups_);
}
