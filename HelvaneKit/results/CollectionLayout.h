#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How a list of results is shown: one flat list, grouped by key, or, when
// long, searchable with the group keys offered beside it (possibly none).
class CollectionLayout {
public:
    enum class Case {
        grouped,
        searchable,
        flat
    };

    static constexpr int flatThreshold = 12;
    static constexpr int minGroupSize = 3;
    static constexpr int minGroups = 2;
    static constexpr int searchThreshold = 100;

    static CollectionLayout grouped(QStringList groups) { return {Case::grouped, std::move(groups)}; }
    static CollectionLayout searchable(QStringList groups) { return {Case::searchable, std::move(groups)}; }
    static CollectionLayout flat() { return {Case::flat, {}}; }

    // One optional key per item; an absent key counts as "Other", which is
    // never a group. Groups are the keys of at least minGroupSize items,
    // most items first, equal counts in text order.
    static CollectionLayout choose(const QList<std::optional<QString>>& groupKeys);

    Case value() const { return case_; }
    const QStringList& groups() const { return groups_; }

    bool operator==(const CollectionLayout& other) const;

private:
    CollectionLayout(Case value, QStringList groups) : case_(value), groups_(std::move(groups)) {}

    Case case_;
    QStringList groups_;
};
