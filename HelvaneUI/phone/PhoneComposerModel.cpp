/*
 * Connects the message bar to the conversation store. Reads ask the store each time, and three of
 * its change signals are passed on as the single shownChanged, which makes QML read all the shown
 * values again. Edits and choices go the other way, into the store, and come back through those
 * signals. Only the project list is held here. Without a store the reads give their empty or
 * "Auto" values and the actions do nothing.
 */
#include "HelvaneUI/phone/PhoneComposerModel.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/phone/PhoneListing.h"

#include <algorithm>

namespace {

// The AIs the bar offers, whatever else the platform knows.
const ProviderKind offered[] = {ProviderKind::claude, ProviderKind::codex, ProviderKind::gemini};

}  // namespace

PhoneComposerModel::PhoneComposerModel(QObject* parent) : QObject(parent) {}

void PhoneComposerModel::setStore(PresentationStore* store) {
    // Cuts the links to the former store, whose changes would otherwise still refresh the bar;
    // setting the same store twice would also connect it twice.
    if (store_) {
        disconnect(store_, nullptr, this, nullptr);
    }
    store_ = store;
    if (store_) {
        for (auto signal : {&PresentationStore::draftChanged, &PresentationStore::selectedScopeChanged,
                            &PresentationStore::preferredProviderChanged}) {
            connect(store_, signal, this, &PhoneComposerModel::shownChanged);
        }
    }
    emit shownChanged();
}

void PhoneComposerModel::setProjects(const QList<ProjectRow>& projects) {
    projects_ = projects;
    emit projectsChanged();
}

QString PhoneComposerModel::draft() const {
    return store_ ? store_->draft() : QString();
}

bool PhoneComposerModel::isBlank(const QString& draft) {
    // An empty draft passes, since all_of holds for no characters. " \t" is blank and so is a
    // no-break space, but "\n" is not.
    return std::all_of(draft.begin(), draft.end(), [](QChar character) {
        return character == u'\t' || character.category() == QChar::Separator_Space;
    });
}

bool PhoneComposerModel::blank() const {
    return isBlank(draft());
}

QString PhoneComposerModel::sendSymbol() const {
    // Goes by the draft's text alone; attachments play no part.
    return blank() ? QStringLiteral("waveform") : QStringLiteral("arrow.up");
}

QString PhoneComposerModel::sendLabel() const {
    return blank() ? QStringLiteral("Voice") : QStringLiteral("Send");
}

QString PhoneComposerModel::scopeLabel() const {
    return QStringLiteral("Scope: ") + (store_ ? store_->selectedScope() : ProjectScope::autoScope()).label();
}

QString PhoneComposerModel::providerMark() const {
    if (!store_ || !store_->preferredProvider()) {
        return {};
    }
    return phonelisting::brandMark(store_->preferredProvider()->rawValue());
}

QString PhoneComposerModel::scopeChip() const {
    return store_ && store_->selectedScope().isProject() ? store_->selectedScope().projectName() : QString();
}

QVariantList PhoneComposerModel::providerItems() {
    QVariantList items;
    for (const ProviderKind provider : offered) {
        items.append(QVariantMap{{QStringLiteral("title"), provider.shortName()},
                                 {QStringLiteral("provider"), provider.rawValue()}});
    }
    return items;
}

QVariantList PhoneComposerModel::projectItems() const {
    QVariantList items;
    // With 250 projects this lists positions 0 to 199; chooseProject() must keep the same limit.
    for (qsizetype at = 0; at < std::min(projects_.size(), mostProjects); ++at) {
        items.append(
            QVariantMap{{QStringLiteral("title"), projects_.at(at).name}, {QStringLiteral("id"), projects_.at(at).id}});
    }
    return items;
}

QVariantMap PhoneComposerModel::texts() {
    return {{QStringLiteral("placeholder"), QStringLiteral("Ask anything")},
            {QStringLiteral("aiSection"), QStringLiteral("AI")},
            {QStringLiteral("autoAI"), QStringLiteral("Auto (your primary AI)")},
            {QStringLiteral("projectSection"), QStringLiteral("Project")},
            {QStringLiteral("autoProject"), QStringLiteral("Auto")}};
}

void PhoneComposerModel::edit(const QString& text) {
    // Text equal to the draft stops here, so a field that echoes the store's own draft back does
    // not write it again.
    if (store_ && text != store_->draft()) {
        store_->setDraft(text, Surface::phone, false);
    }
}

// Does not consult blank(), so the store alone decides whether a draft can go.
void PhoneComposerModel::send() {
    if (store_) {
        // A draft the store refuses (nothing in it but blanks and line
        // breaks, and no attachment) stays as it is, without a word.
        (void)store_->submit();
    }
}

void PhoneComposerModel::chooseProvider(const QString& provider) {
    if (store_) {
        // The name is not compared with the offered providers before it is passed on.
        store_->setPreferredProvider(ProviderKind::fromRawValue(provider));
    }
}

void PhoneComposerModel::chooseProject(const QString& id) {
    if (!store_) {
        return;
    }
    if (id.isEmpty()) {
        store_->select(ProjectScope::autoScope());
        return;
    }
    // Ends the search where projectItems() ends its list, so a project at position 200 or later
    // cannot be chosen. The smaller of the two counts also keeps the iterator within a short list.
    const auto listed = projects_.cbegin() + std::min(projects_.size(), mostProjects);
    const auto row = std::find_if(projects_.cbegin(), listed, [&](const ProjectRow& each) { return each.id == id; });
    // Reaching `listed` means no match, and the current scope stays. If two rows share an id, the
    // first one wins.
    if (row != listed) {
        store_->select(ProjectScope::project(row->id, row->name));
    }
}
