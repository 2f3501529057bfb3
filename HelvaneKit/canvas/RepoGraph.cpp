/*
 * Turns the text of a branch listing into branch values and long ages into short tokens. parseRefs
 * cuts each line into fields, sorts the branches into local and remote ones, then appends the
 * remote ones that no local branch names as upstream. The age stays as listed in the branch and is
 * shortened when Branch::age asks for it. Text that does not fit is skipped, counted as 0 or
 * passed through, so no reader here reports an error.
 */
#include "HelvaneKit/canvas/RepoGraph.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/SearchPattern.h"
#include "HelvaneKit/text/Folding.h"

#include <QSet>

#include <limits>

namespace {

constexpr qsizetype fieldCount = 7;

// A count written in any decimal digits; 0 when it does not fit 64 bits.
qint64 count(QStringView digits) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        char32_t scalar = digits[i].unicode();
        if (digits[i].isHighSurrogate() && i + 1 < digits.size()) {
            // Some decimal digits lie outside the Basic Multilingual Plane and take two code
            // units, so the pair is joined and the second unit stepped over.
            scalar = QChar::surrogateToUcs4(digits[i], digits[i + 1]);
            ++i;
        }
        const int digit = QChar::digitValue(scalar);
        // Tests before multiplying, since signed overflow is undefined. With value
        // 922337203685477580 a digit 7 still fits and gives the largest qint64; a digit 8 lowers
        // the bound to 922337203685477579 and the count becomes 0.
        if (digit < 0 || value > (most - digit) / 10) {
            return 0;
        }
        value = value * 10 + digit;
    }
    return value;
}

qint64 tracked(const SearchPattern& pattern, QStringView tracking) {
    const std::optional<SearchPattern::Match> match = pattern.find(tracking);
    return match ? count(match->groups.value(1)) : 0;
}

// The first six "|" separate fields; the seventh keeps every further "|".
QList<QStringView> refFields(QStringView line) {
    QList<QStringView> parts;
    qsizetype start = 0;
    while (parts.size() < fieldCount - 1) {
        const qsizetype bar = line.indexOf(u'|', start);
        if (bar < 0) {
            break;
        }
        parts.append(line.sliced(start, bar - start));
        start = bar + 1;
    }
    // The rest of the line is the last field even when empty, so six bars give seven fields and
    // "a|b" gives two, which parseRefs rejects by the count.
    parts.append(line.sliced(start));
    return parts;
}

}  // namespace

std::vector<RepoGraph::Branch> RepoGraph::parseRefs(QStringView listing) {
    static const SearchPattern ahead(uR"(ahead (\d+))");
    static const SearchPattern behind(uR"(behind (\d+))");

    std::vector<Branch> local;
    std::vector<Branch> remote;
    for (QStringView line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const QList<QStringView> field = refFields(line);
        // The count is tested first because the fields are then read by fixed index.
        if (field.size() != fieldCount || field[1].endsWith(u"/HEAD")) {
            continue;
        }
        Branch branch;
        branch.current = field[0] == u"*";
        branch.name = field[2].toString();
        if (!field[3].isEmpty()) {
            branch.upstream = field[3].toString();
        }
        // An empty tracking text or "[gone]" matches neither pattern and leaves both counts at 0;
        // "[ahead 2, behind 1]" gives 2 and 1.
        branch.ahead = tracked(ahead, field[4]);
        branch.behind = tracked(behind, field[4]);
        branch.gone = field[4].contains(u"gone");
        branch.when = field[5].toString();
        branch.subject = field[6].toString();
        branch.remoteOnly = field[1].startsWith(u"refs/remotes/");
        (branch.remoteOnly ? remote : local).push_back(std::move(branch));
    }

    // The set has to be complete before any remote branch is judged. A local "main" with upstream
    // "origin/main" keeps the remote row "origin/main" out of the result.
    QSet<QString> upstreams;
    for (const Branch& branch : local) {
        if (branch.upstream) {
            upstreams.insert(*branch.upstream);
        }
    }
    for (Branch& branch : remote) {
        if (!upstreams.contains(branch.name)) {
            local.push_back(std::move(branch));
        }
    }
    return local;
}

QString RepoGraph::compactAge(const QString& age) {
    static const SearchPattern amount(uR"((\d+)\s+(minute|hour|day|week|month|year))");
    static const QList<std::pair<QStringView, QStringView>> units{
        {u"minute", u"m"}, {u"hour", u"h"}, {u"day", u"d"}, {u"week", u"w"}, {u"month", u"mo"}, {u"year", u"y"}};

    const QString lower = Folding::lower(age);
    if (lower.contains(u"yesterday")) {
        return QStringLiteral("1d");
    }
    // Comes before the number search, whose units start at minutes: "30 seconds ago" becomes "now"
    // here and would otherwise come back unchanged.
    if (lower.contains(u"now") || lower.contains(u"second")) {
        return QStringLiteral("now");
    }
    const std::optional<SearchPattern::Match> match = amount.find(lower);
    if (!match) {
        return age;
    }
    for (const auto& [unit, shortForm] : units) {
        // The pattern holds the singular, so "3 minutes ago" captures "3" and "minute" and gives
        // "3m".
        if (match->groups.value(2) == unit) {
            return match->groups.value(1) + shortForm.toString();
        }
    }
    return age;
}

QString RepoGraph::Branch::age() const {
    return compactAge(when);
}

// Equality looks at what fields() ties together, so a new member counts only once it is added
// there.
bool RepoGraph::Branch::operator==(const Branch& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}

bool RepoGraph::PullRequest::operator==(const PullRequest& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}

bool RepoGraph::operator==(const RepoGraph& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
