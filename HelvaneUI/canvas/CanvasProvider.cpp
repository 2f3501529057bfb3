/*
 * Builds a provider in steps: the constructor fills the repository and ledger fields, and each
 * with-method copies the receiver, replaces its own group in the copy and returns it. The groups
 * share no field, so the calls chain in any order, and repeating one replaces what it set before.
 */
#include "CanvasProvider.h"

#include <utility>

CanvasProvider::CanvasProvider(RepositoryLoader repository, PathAction openFile, TextLoader ledger,
                               std::optional<RepoGraph> preloaded, std::optional<QString> preloadedLedger)
    : repository(std::move(repository)),
      openFile(std::move(openFile)),
      ledger(std::move(ledger)),
      preloaded(std::move(preloaded)),
      preloadedLedger(std::move(preloadedLedger)) {}

CanvasProvider CanvasProvider::withHealth(HealthLoader health, PathAction fix) const {
    CanvasProvider copy = *this;
    // The parameter hides the field of the same name here, so the field is reached through the
    // copy.
    copy.health = std::move(health);
    copy.fixHealth = std::move(fix);
    return copy;
}

CanvasProvider CanvasProvider::withSkills(SkillsLoader skills) const {
    CanvasProvider copy = *this;
    copy.skills = std::move(skills);
    return copy;
}

CanvasProvider CanvasProvider::withWorktrees(DiffLoader diff, TextLoader activity) const {
    CanvasProvider copy = *this;
    copy.worktreeDiff = std::move(diff);
    copy.activity = std::move(activity);
    return copy;
}

CanvasProvider CanvasProvider::withMasters(KeyedTextLoader thread) const {
    CanvasProvider copy = *this;
    copy.mastersThread = std::move(thread);
    return copy;
}
