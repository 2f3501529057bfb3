/*
 * Filters a workspace's members by the searched text, cuts the result to the limit and joins each
 * listed member with a tally of the agents they own. Each setter that changes an input runs
 * list(), which stores the match count and the listed members; the row and footer getters only
 * format what it stored. Agents are joined to members by name, with both sides passed through
 * canonical(). The title counts and counters read the whole snapshot, so a search does not change
 * them.
 */
#include "HelvaneUI/phone/PhoneTeamModel.h"

#include "HelvaneUI/phone/PhoneListing.h"

#include <QHash>

#include <algorithm>

namespace {

// Texts that differ only in Unicode composition are one name.
QString canonical(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

// Folding comes first because it can leave text uncomposed; composing afterwards lets "É" and "e"
// plus a combining accent match. The query and the names must both pass through here.
QString searchable(const QString& text) {
    return text.toCaseFolded().normalized(QString::NormalizationForm_C);
}

// What the agents of one owner come to.
struct Tally {
    qsizetype agents = 0;
    // One bit per provider case.
    quint32 providers = 0;
};

// One pass over the agents, so that listing a member costs a lookup instead of another scan. The
// keys are canonical names, and a lookup must use the same form.
QHash<QString, Tally> tallyByOwner(const QList<AgentRow>& agents) {
    QHash<QString, Tally> tallies;
    tallies.reserve(agents.size());
    for (const AgentRow& agent : agents) {
        // operator[] inserts a zero tally for an owner seen for the first time.
        Tally& tally = tallies[canonical(agent.owner)];
        tally.agents += 1;
        // Setting a bit twice changes nothing, so ten agents on one provider still count as one
        // provider. The case values must stay below 32 to fit the mask.
        tally.providers |= 1u << int(ProviderKind::Value(agent.provider));
    }
    return tallies;
}

// The provider cases by raw value, in ascending text order.
const QList<ProviderKind>& byRawValue() {
    // Sorted once, on the first call, and then shared by all models.
    static const QList<ProviderKind> sorted = [] {
        QList<ProviderKind> kinds(ProviderKind::allCases().begin(), ProviderKind::allCases().end());
        std::sort(kinds.begin(), kinds.end(),
                  [](ProviderKind a, ProviderKind b) { return a.rawValue() < b.rawValue(); });
        return kinds;
    }();
    return sorted;
}

// Walks the sorted cases, not the agents, so the order of agents has no influence: with four bits
// set, the three lowest raw values are shown.
QList<ProviderKind> firstProviders(quint32 present) {
    QList<ProviderKind> shown;
    for (const ProviderKind kind : byRawValue()) {
        if (shown.size() == PhoneTeamModel::shownProviders) {
            break;
        }
        if (present & (1u << int(ProviderKind::Value(kind)))) {
            shown.append(kind);
        }
    }
    return shown;
}

// Gives "1 device", but "0 devices" and "2 devices".
QString counted(qsizetype count, const QString& singular) {
    return QString::number(count) + u' ' + singular + (count == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace

PhoneTeamModel::PhoneTeamModel(QObject* parent) : QObject(parent) {}

void PhoneTeamModel::setSnapshot(const WorkspaceSnapshot& snapshot) {
    snapshot_ = snapshot;
    list();
}

void PhoneTeamModel::setLimit(int limit) {
    limit_ = limit;
    list();
}

void PhoneTeamModel::setQuery(const QString& query) {
    // Writing the same text back stops here, without a signal or a new listing.
    if (query_ == query) {
        return;
    }
    query_ = query;
    emit queryChanged();
    list();
}

void PhoneTeamModel::list() {
    const QString sought = searchable(query_);
    const qsizetype room = std::max(limit_, 0);
    // These pointers lead into snapshot_.members, so the snapshot must not change before the
    // listed members are copied out below.
    QList<const Member*> kept;
    for (const Member& member : snapshot_.members) {
        if (sought.isEmpty() || searchable(member.name).contains(sought)) {
            kept.append(&member);
        }
    }
    // Counted before the limit is applied, since footer() compares the two.
    matches_ = kept.size();
    listed_.clear();
    const qsizetype shown = std::min(room, kept.size());
    // The agents are not tallied at all when no row will be shown.
    if (shown > 0) {
        const QHash<QString, Tally> tallies = tallyByOwner(snapshot_.agents);
        for (qsizetype at = 0; at < shown; ++at) {
            // A member who owns no agent is missing from the hash and gets a default tally: no
            // agents, no providers.
            const Tally tally = tallies.value(canonical(kept.at(at)->name));
            listed_.append({*kept.at(at), tally.agents, firstProviders(tally.providers)});
        }
    }
    emit shownChanged();
}

QString PhoneTeamModel::title() {
    return QStringLiteral("Team");
}

QString PhoneTeamModel::subtitle() const {
    return QString::number(snapshot_.members.size()) + QStringLiteral(" members \u00B7 shared workspace");
}

QString PhoneTeamModel::back() {
    return QStringLiteral("Home");
}

QVariantList PhoneTeamModel::counters() const {
    return {QStringList{QString::number(snapshot_.members.size()), QStringLiteral("Members")},
            QStringList{QString::number(snapshot_.agents.size()), QStringLiteral("Resources")},
            QStringList{QString::number(snapshot_.counters().needsYou), QStringLiteral("Needs review")}};
}

QVariantList PhoneTeamModel::memberRows() const {
    QVariantList rows;
    for (qsizetype at = 0; at < listed_.size(); ++at) {
        const Listed& listed = listed_.at(at);
        QStringList providers;
        for (const ProviderKind kind : listed.providers) {
            providers.append(kind.rawValue());
        }
        rows.append(QVariantMap{{QStringLiteral("id"), listed.member.id},
                                {QStringLiteral("name"), listed.member.name},
                                {QStringLiteral("subtitle"), counted(listed.member.devices, QStringLiteral("device")) +
                                                                 QStringLiteral(" \u00B7 ") +
                                                                 counted(listed.resources, QStringLiteral("resource"))},
                                {QStringLiteral("providers"), providers},
                                {QStringLiteral("separator"), phonelisting::separated(at, listed_.size())}});
    }
    return rows;
}

// With limit 8, twelve matches give "Showing 8 of 12" and eight give no footer. A negative limit
// is clamped to 0 as in list(), so the two agree.
QString PhoneTeamModel::footer() const {
    if (matches_ <= std::max(limit_, 0)) {
        return {};
    }
    return QStringLiteral("Showing %1 of %2 \u00B7 search to find anyone")
        .arg(QString::number(listed_.size()), QString::number(matches_));
}

QVariantMap PhoneTeamModel::texts() {
    return {{QStringLiteral("search"), QStringLiteral("Search members")},
            {QStringLiteral("invite"), QStringLiteral("Invite")}};
}
