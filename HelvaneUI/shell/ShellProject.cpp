/*
 * Merges live activity into a project's worker rows and hashes projects. withLive filters the
 * items, words each row's second line through livePhase and returns a changed copy, leaving the
 * project itself as it was.
 */
#include "HelvaneUI/shell/ShellProject.h"

#include <QHashFunctions>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The line a live item's row shows under its title.
QString livePhase(const NowItem& item) {
    using Case = NowItem::State::Case;
    switch (item.state.kind) {
    case Case::waitingForYou:
        return u"Needs you: "_s + item.state.text;
    case Case::waitingOn:
        return u"Waiting on "_s + item.state.text;
    case Case::stopped:
        return u"Stopped: "_s + item.state.text;
    case Case::silent:
        return u"No sign of life"_s;
    case Case::working:
    case Case::done:
        break;
    }
    // Working items reach this point; done ones would too, but withLive drops them before asking
    // for a phase.
    if (!item.detail) {
        return u"Working"_s;
    }
    // The first non-empty line is shown: "\nReading\nWriting" gives "Reading". A detail made only
    // of line breaks gives an empty string, not "Working".
    const QStringList pieces = item.detail->split(u'\n', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.front();
}

}  // namespace

qsizetype ShellProject::activeCount() const {
    return std::count_if(workers.cbegin(), workers.cend(), [](const ShellWorker& worker) { return worker.active; });
}

ShellProject ShellProject::withLive(const QList<NowItem>& items) const {
    ShellProject copy = *this;
    for (const NowItem& item : items) {
        if (item.project != name || item.id.startsWith(u"goal-"_s) || item.state.kind == NowItem::State::Case::done) {
            continue;
        }
        // Searches the copy rather than workers, so rows added earlier in this loop count too: of
        // two live items with one title, only the first gets a row.
        const bool titleTaken = std::any_of(copy.workers.cbegin(), copy.workers.cend(),
                                            [&](const ShellWorker& worker) { return worker.title == item.title; });
        if (titleTaken) {
            continue;
        }
        copy.workers.prepend(ShellWorker{u"now-"_s + item.id, item.provider.value_or(ProviderKind::custom), item.title,
                                         item.who, livePhase(item), item.state.kind == NowItem::State::Case::working});
    }
    return copy;
}

size_t qHash(const ShellProject& project, size_t seed) {
    // Hashes just fields that operator== compares, which keeps equal projects at equal hashes; a
    // field left out of the comparison must stay out of here.
    seed = qHashMulti(seed, project.id, project.name, project.glyph, project.workers, project.icon.has_value());
    return project.icon ? qHash(*project.icon, seed) : seed;
}
