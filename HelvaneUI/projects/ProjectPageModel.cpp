/*
 * Turns the open project, the shell's project list, the host's actions and the chosen blocks into
 * the values the project page shows. Setters store their input and call refresh, which makes new
 * part models when the project's id changes, feeds them, rebuilds the page's values and signals
 * only what differs. Clicks take the other way: each method checks the detail and the action it
 * needs, then calls the host. The parts call back through the same stored actions, so they follow
 * a change of actions without being rebuilt.
 */
#include "HelvaneUI/projects/ProjectPageModel.h"

#include "HelvaneUI/foundation/ControlLooks.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/projects/ProjectAvatarModel.h"
#include "HelvaneUI/projects/ProjectsTexts.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

// Plain pointers that own nothing: the models are children of the page model. Dropping this struct
// deletes none of them, so makeParts has to schedule the old ones itself.
struct ProjectPageModel::Parts {
    ProjectInsightSectionsModel* sections = nullptr;
    ProjectInviteControlModel* invite = nullptr;
    ProjectNotesModel* notes = nullptr;
    SharingSettingsModel* sharing = nullptr;
    AgentNetworkModel* network = nullptr;
    MastersConversationModel* thread = nullptr;

    // A new part must be listed here too, or it would stay alive until the page model goes each
    // time the project changes.
    QList<QObject*> all() const { return {sections, invite, notes, sharing, network, thread}; }
};

namespace {

// A coroutine so that a refusal has the same task type as a real create; the caller awaits it and
// gets an ordinary failure.
QCoro::Task<platform::Result<ProjectInvitation>> noInvites() {
    co_return platform::fail(u"Invites are not offered here."_s);
}

// Stores the value only if it differs and tells whether it did, which refresh uses to decide on
// its signals. The type needs an equality operator.
template <typename Value>
bool storePageValue(Value& slot, Value value) {
    if (slot == value) {
        return false;
    }
    slot = std::move(value);
    return true;
}

}  // namespace

ProjectPageModel::ProjectPageModel(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    // Has to run before refresh. With no project both the id and partsFor_ are empty, so refresh
    // sees no change and would make no parts, while the getters read through parts_ without a
    // check.
    makeParts();
    refresh();
}

// Defaulted here rather than in the header because Parts is complete only in this file, and
// deleting it needs the complete type.
ProjectPageModel::~ProjectPageModel() = default;

void ProjectPageModel::setDetail(std::optional<ProjectDetail> detail) {
    detail_ = std::move(detail);
    refresh();
}

void ProjectPageModel::setProjects(QList<ShellProject> projects) {
    projects_ = std::move(projects);
    refresh();
}

void ProjectPageModel::setActions(ProjectsRouteActions actions) {
    actions_ = std::move(actions);
    refresh();
}

void ProjectPageModel::setShellData(std::optional<ShellData> data) {
    shellData_ = std::move(data);
    shellDataValue_ = shellData_ ? CanvasShellData(*shellData_) : CanvasShellData();
    refresh();
}

void ProjectPageModel::setBlocks(QSet<ProjectBlock> blocks) {
    blocks_ = std::move(blocks);
    refresh();
}

// No value built by refresh depends on this context, so the signal is sent directly, at every call
// and without a comparison.
void ProjectPageModel::setCanvasContext(CanvasContext context) {
    canvasContext_ = std::move(context);
    emit pageChanged();
}

// The order decides. A custom page with an insight but no shell data falls back to Standard; a
// local path without an insight gives Reading; with neither, the page is Reduced.
ProjectPageModel::Body ProjectPageModel::bodyOf(const ProjectDetail& detail, bool hasShellData) {
    if (detail.customPage && detail.insight && hasShellData) {
        return Body::Custom;
    }
    if (detail.insight) {
        return Body::Standard;
    }
    return detail.localPath ? Body::Reading : Body::Reduced;
}

// An absent role becomes an empty string, which matches none of the three, so such a project gets
// no link offer, and neither does a viewer. A project that already has a path alias is not offered
// one either.
bool ProjectPageModel::linksFolder(const ProjectDetail& detail, const ProjectsRouteActions& actions) {
    const QString role = detail.role.value_or(QString());
    return !detail.pathAlias && actions.attachFolder && (role == u"owner" || role == u"admin" || role == u"member");
}

// Goes through allCases rather than the set, as a QSet has no fixed order and the cards would
// otherwise change places. With work, plans and results chosen, Standard gives only results,
// Reduced gives work and results, and Custom and Reading give nothing.
QList<ProjectBlock> ProjectPageModel::cardBlocks(Body body, const QSet<ProjectBlock>& blocks) {
    QList<ProjectBlock> shown;
    for (const ProjectBlock block : projectblock::allCases()) {
        if (!blocks.contains(block)) {
            continue;
        }
        const bool drawnHere =
            body == Body::Standard
                ? block == ProjectBlock::connections || block == ProjectBlock::results
                : body == Body::Reduced && block != ProjectBlock::plans && block != ProjectBlock::log;
        if (drawnHere) {
            shown.append(block);
        }
    }
    return shown;
}

QString ProjectPageModel::personalNote() {
    return projectstexts::personalLayout();
}

// Every look has a title; the other keys depend on the block, so a reader must know which block it
// draws. Plans and log get the title alone.
QVariantMap ProjectPageModel::blockLook(ProjectBlock block, const ProjectDetail& detail,
                                        const ProjectsRouteActions& actions) {
    QVariantMap look{{u"title"_s, projectblock::title(block)}};
    switch (block) {
    case ProjectBlock::work: {
        QVariantList rows;
        for (const ShellWorker& worker : detail.workers) {
            rows.append(QVariantMap{{u"id"_s, worker.id},
                                    {u"provider"_s, worker.provider.rawValue()},
                                    {u"running"_s, worker.active},
                                    {u"title"_s, worker.title},
                                    {u"phase"_s, worker.phase}});
        }
        look.insert(u"empty"_s, rows.isEmpty());
        look.insert(u"note"_s, projectstexts::noWorkRunning());
        look.insert(u"askLabel"_s, projectstexts::askAboutProject());
        look.insert(u"rows"_s, rows);
        break;
    }
    case ProjectBlock::files: {
        QVariantList tiles;
        // The index is the file's place in detail.files, which openFile takes back. Both stop at
        // shownFiles, so a tile and its click mean the same file.
        for (qsizetype index = 0; index < std::min(detail.files.size(), shownFiles); ++index) {
            const FileItem& item = detail.files.at(index);
            tiles.append(QVariantMap{{u"index"_s, int(index)}, {u"path"_s, item.path}, {u"name"_s, item.name}});
        }
        // Loading comes first: while the folder is being read the form is "reading", even if files
        // are already listed. Otherwise an empty list shows the note and any file shows the tiles.
        const QString form = detail.loadingFiles ? u"reading"_s : tiles.isEmpty() ? u"note"_s : u"tiles"_s;
        look.insert(u"form"_s, form);
        look.insert(u"note"_s, detail.loadingFiles ? projectstexts::readingLocalFolder()
                               : detail.localPath  ? projectstexts::noVisibleFiles()
                                                   : projectstexts::noLinkedFolder());
        look.insert(u"tiles"_s, tiles);
        break;
    }
    case ProjectBlock::git:
        look.insert(u"checking"_s, detail.loadingFiles);
        look.insert(u"line"_s, detail.loadingFiles
                                   ? projectstexts::checkingGit()
                                   : projectstexts::gitLine(detail.branch, detail.remoteHost, detail.changedFiles));
        // An empty label stands for no button. The condition is the one inspectRepository checks
        // again when it is called.
        look.insert(u"statusLabel"_s,
                    detail.localPath && actions.inspectRepository ? projectstexts::repositoryStatus() : QString());
        break;
    case ProjectBlock::connections: {
        QVariantList rows;
        for (const ProjectDetail::Connection& connection : detail.connections) {
            rows.append(
                QVariantMap{{u"name"_s, connection.name}, {u"detail"_s, connection.detail}, {u"ok"_s, connection.ok}});
        }
        look.insert(u"empty"_s, rows.isEmpty());
        look.insert(u"note"_s, projectstexts::noConnections());
        look.insert(u"rows"_s, rows);
        break;
    }
    case ProjectBlock::results:
        look.insert(u"note"_s, projectstexts::resultsAppearHere());
        break;
    case ProjectBlock::plans:
    case ProjectBlock::log:
        break;
    }
    return look;
}

// The part getters return models that are replaced when the project changes; partsChanged says
// when to read them again, and an older pointer must not be kept.
ProjectInsightSectionsModel* ProjectPageModel::sections() const {
    return parts_->sections;
}

ProjectInviteControlModel* ProjectPageModel::invite() const {
    return parts_->invite;
}

ProjectNotesModel* ProjectPageModel::notes() const {
    return parts_->notes;
}

SharingSettingsModel* ProjectPageModel::sharing() const {
    return parts_->sharing;
}

AgentNetworkModel* ProjectPageModel::network() const {
    return parts_->network;
}

MastersConversationModel* ProjectPageModel::thread() const {
    return parts_->thread;
}

// Gives the page new part models, so that what belongs to one project, such as an invite just made
// or a list shown in full, does not carry over to the next. The callbacks are wired here once for
// each set of parts.
void ProjectPageModel::makeParts() {
    if (parts_) {
        // A view of the page shown before may still read them until it goes.
        for (QObject* part : parts_->all()) {
            part->deleteLater();
        }
    }
    parts_ = std::make_unique<Parts>();
    parts_->sections = new ProjectInsightSectionsModel(this);
    parts_->invite = new ProjectInviteControlModel(this);
    parts_->notes = new ProjectNotesModel(this);
    parts_->sharing = new SharingSettingsModel(this);
    parts_->network = new AgentNetworkModel(this);
    parts_->thread = new MastersConversationModel(this);
    // The parts call the actions the page holds when they act, so the host
    // may change them meanwhile.
    const QPointer<ProjectPageModel> self(this);
    // Returns the task instead of being a coroutine itself, so its capture is not needed once the
    // task has been handed over. The pointer check, the detail and the action are all tested at
    // the time of the call, and a gap in any of them gives the failure of noInvites.
    parts_->invite->setCreate([self](QString role) -> QCoro::Task<platform::Result<ProjectInvitation>> {
        if (!self || !self->detail_ || !self->actions_.invite) {
            return noInvites();
        }
        return (*self->actions_.invite)(self->detail_->id, std::move(role));
    });
    // The plain this is enough in the callbacks from here on, since the parts are children of the
    // page model.
    parts_->invite->setCopy([this](const QString& text) { actions_.copyInvite(text); });
    parts_->notes->setReveal([this](const QString& path) { actions_.reveal(path); });
    // The action is optional and may have been withdrawn since the parts were made, so it is
    // tested at each call; without it the change is dropped. The two thread signals below follow
    // the same rule.
    parts_->sharing->setSet([this](const ProjectSharing& sharing) {
        if (detail_ && actions_.setSharing) {
            (*actions_.setSharing)(detail_->id, sharing);
        }
    });
    connect(parts_->thread, &MastersConversationModel::tellRequested, this, [this](const QString& text) {
        if (detail_ && actions_.tellAI) {
            (*actions_.tellAI)(detail_->id, text);
        }
    });
    connect(parts_->thread, &MastersConversationModel::draftRequested, this, [this](const QString& text) {
        if (detail_ && actions_.draftAI) {
            (*actions_.draftAI)(detail_->id, text);
        }
    });
    // Records whose parts these are. refresh compares it with the current id; if it were left
    // stale, each refresh would make new parts and close whatever the user had opened.
    partsFor_ = detail_ ? detail_->id : QString();
}

// Passes the current detail on to the parts. An absent optional leaves the part with what it had,
// which does not show because refresh turns off that part's entry in shows_ on the same condition.
void ProjectPageModel::feedParts() {
    if (!detail_) {
        return;
    }
    const ProjectDetail& detail = *detail_;
    // A project without an insight gets an empty one, so the sections do not keep the values of an
    // earlier insight.
    parts_->sections->setProject(detail, detail.insight.value_or(ProjectInsight{}), blocks_, actions_);
    if (detail.notes) {
        parts_->notes->setNotes(*detail.notes);
    }
    if (detail.sharing) {
        parts_->sharing->setSharing(*detail.sharing);
    }
    if (detail.network) {
        parts_->network->setNetwork(*detail.network);
    }
    if (detail.masters) {
        parts_->thread->setThread(*detail.masters);
    }
    parts_->thread->setProject(detail.name);
    parts_->thread->setCanTell(actions_.tellAI.has_value());
    parts_->thread->setCanDraft(actions_.draftAI.has_value());
    // This page never offers sharing from the thread, whatever the actions hold.
    parts_->thread->setCanShare(false);
}

// Order matters here: the parts are matched to the project, then fed, then the page's values are
// built in locals and stored, and the signals come last. A handler that reads any property
// therefore finds it already up to date. Without a detail the locals keep their empty defaults,
// which clears the page.
void ProjectPageModel::refresh() {
    const QString id = detail_ ? detail_->id : QString();
    // Compares ids, not details, so new data for the same project keeps the parts and their state.
    const bool freshParts = id != partsFor_;
    if (freshParts) {
        makeParts();
    }
    feedParts();

    QVariantMap header;
    QVariantMap folderLink;
    bool hasInvite = false;
    QVariantList chips;
    Body body = Body::Reduced;
    QVariantMap people;
    QVariantMap shows;
    QStringList standardBlocks;
    QVariantMap blockLooks;
    CanvasViewValue customPage;
    ProjectPageValue pageContext = pageContext_;
    if (detail_) {
        const ProjectDetail& d = *detail_;
        // The icon comes from the shell's list, not from the detail. A project that is not in the
        // list gets an invalid QVariant.
        const auto project = std::find_if(projects_.cbegin(), projects_.cend(),
                                          [&d](const ShellProject& entry) { return entry.id == d.id; });
        header = {
            {u"projectId"_s, d.id},
            {u"name"_s, d.name},
            {u"badge"_s, d.insight ? d.insight->kind : QString()},
            {u"role"_s, d.role ? projectstexts::capitalisedWords(*d.role) : QString()},
            {u"icon"_s, project != projects_.cend() ? ProjectAvatarModel::iconValue(project->icon) : QVariant()},
            {u"editable"_s, actions_.editIcon.has_value()},
            {u"takesDrops"_s, actions_.dropIcon.has_value()},
            {u"folderLabel"_s, !d.localPath           ? QString()
                               : actions_.browseFiles ? projectstexts::browseFiles()
                                                      : projectstexts::reveal()},
            {u"customizeLabel"_s, customizing_ ? projectstexts::done() : projectstexts::customizeView()},
        };
        folderLink = {{u"shown"_s, linksFolder(d, actions_)},
                      {u"sentence"_s, projectstexts::linkFolderSentence()},
                      {u"button"_s, projectstexts::linkLocalFolder()},
                      {u"issue"_s, folderIssue_.value_or(QString())}};
        hasInvite = d.canInvite && actions_.invite.has_value();
        for (const ProjectBlock block : projectblock::allCases()) {
            const bool chosen = blocks_.contains(block);
            chips.append(QVariantMap{{u"name"_s, projectblock::rawValue(block)},
                                     {u"title"_s, projectblock::title(block)},
                                     {u"chosen"_s, chosen},
                                     {u"symbol"_s, chosen ? ControlLooks::checkmark() : symbolName("plus")}});
        }
        // Only whether shell data is there matters here, not what it holds.
        body = bodyOf(d, shellData_.has_value());
        QVariantList members;
        for (const AccountProjectMember& member : d.members.value_or(QList<AccountProjectMember>{})) {
            members.append(QVariantMap{
                {u"id"_s, member.userId},
                {u"name"_s, member.displayName.isEmpty() ? projectstexts::projectMember() : member.displayName},
                {u"role"_s, projectstexts::capitalisedWords(member.role)}});
        }
        // Custom draws its own content and Reading shows just its note, so people, network, notes
        // and sharing are limited to the other two forms.
        const bool card = body == Body::Standard || body == Body::Reduced;
        // The form follows what is known: members that have arrived are shown even if the team is
        // marked unavailable, and loading is what remains when neither is set.
        people = {{u"shown"_s, card && d.role.has_value()},
                  {u"heading"_s, projectstexts::people()},
                  {u"form"_s, d.members           ? u"rows"_s
                              : d.teamUnavailable ? u"unavailable"_s
                                                  : u"loading"_s},
                  {u"rows"_s, members},
                  {u"unavailable"_s, projectstexts::peopleUnavailable()},
                  {u"loading"_s, projectstexts::loadingPeople()}};
        // The thread is the exception among these: it also shows beside a custom page and is
        // hidden only while reading. Sharing needs the action as well as the data, since a setting
        // that cannot be saved is not offered.
        shows = {{u"network"_s, card && d.network.has_value()},
                 {u"thread"_s, body != Body::Reading && d.masters.has_value()},
                 {u"notes"_s, card && d.notes.has_value()},
                 {u"sharing"_s, card && d.sharing.has_value() && actions_.setSharing.has_value()},
                 {u"readingFiles"_s, body == Body::Reduced && d.loadingFiles}};
        for (const ProjectBlock block : cardBlocks(body, blocks_)) {
            standardBlocks.append(projectblock::rawValue(block));
        }
        // Looks are made for all blocks, not just for those in standardBlocks_, so a lookup by a
        // block's name finds its entry in every form of the page.
        for (const ProjectBlock block : projectblock::allCases()) {
            blockLooks.insert(projectblock::rawValue(block), blockLook(block, d, actions_));
        }
        if (body == Body::Custom) {
            // The same canvas keeps its value, so the column does not start over.
            customPage = customPage_.view() == *d.customPage ? customPage_ : CanvasViewValue(*d.customPage);
            // The insight can be dereferenced without a check because bodyOf returns Custom only
            // when it and the custom page are both present.
            pageContext = ProjectPageValue(ProjectPageContext{d, *d.insight, actions_});
        } else {
            pageContext = ProjectPageValue();
        }
    } else {
        pageContext = ProjectPageValue();
    }
    const QVariantMap texts{{u"customNote"_s, projectstexts::customPageNote()},
                            {u"reading"_s, projectstexts::readingProject()}};
    // Every value is stored, whichever of them changed.
    bool changed = storePageValue(header_, header);
    changed |= storePageValue(folderLink_, folderLink);
    changed |= storePageValue(hasInvite_, hasInvite);
    changed |= storePageValue(chips_, chips);
    changed |= storePageValue(body_, body);
    changed |= storePageValue(texts_, texts);
    changed |= storePageValue(people_, people);
    changed |= storePageValue(shows_, shows);
    changed |= storePageValue(standardBlocks_, standardBlocks);
    changed |= storePageValue(blockLooks_, blockLooks);
    changed |= storePageValue(customPage_, customPage);
    // While the canvas shows, the context is made anew with every change of
    // the detail or the actions, which cannot be compared, and the sections
    // in the canvas follow.
    const bool newContext = storePageValue(pageContext_, pageContext);
    // The parts are announced before the page, so views can take the new models before they react
    // to the new values.
    if (freshParts) {
        emit partsChanged();
    }
    if (changed) {
        emit pageChanged();
    }
    if (newContext) {
        emit contextChanged();
    }
}

void ProjectPageModel::back() {
    actions_.back();
}

void ProjectPageModel::editIcon() {
    if (detail_ && actions_.editIcon) {
        (*actions_.editIcon)(detail_->id);
    }
}

void ProjectPageModel::dropIcon(const QUrl& file) {
    if (detail_ && actions_.dropIcon) {
        (*actions_.dropIcon)(detail_->id, file);
    }
}

// Prefers the host's file browser and otherwise reveals the folder, the same choice refresh makes
// for folderLabel, so label and click agree.
void ProjectPageModel::openFolder() {
    if (!detail_ || !detail_->localPath) {
        return;
    }
    if (actions_.browseFiles) {
        (*actions_.browseFiles)(*detail_->localPath);
    } else {
        actions_.reveal(*detail_->localPath);
    }
}

void ProjectPageModel::toggleCustomizing() {
    customizing_ = !customizing_;
    refresh();
}

// Adds or removes one block by its raw name; an unknown name changes nothing. With work and git
// chosen, "git" leaves work alone, and "git" again brings both back.
void ProjectPageModel::toggleBlock(const QString& name) {
    const std::optional<ProjectBlock> block = projectblock::fromRawValue(name);
    if (!block || !detail_) {
        return;
    }
    QSet<ProjectBlock> blocks = blocks_;
    // remove returns false when the block was not in the set, which is exactly when it has to be
    // added.
    if (!blocks.remove(*block)) {
        blocks.insert(*block);
    }
    // Stored before the host is told. If the host answers with setBlocks from inside the call, its
    // set stands, because nothing here overwrites it afterwards.
    blocks_ = blocks;
    if (writeBlocks_) {
        writeBlocks_(blocks);
    }
    refresh();
}

void ProjectPageModel::linkFolder() {
    // The same test as the link's "shown" value. It also proves that attachFolder is set, which
    // the dereference below relies on.
    if (!detail_ || !linksFolder(*detail_, actions_)) {
        return;
    }
    // The earlier message is taken down before the new try, so that during the call the page does
    // not hold the failure of the last one.
    folderIssue_.reset();
    refresh();
    // A copy, so the host may hand new actions from inside the call.
    const auto attach = *actions_.attachFolder;
    const platform::Outcome<> linked = attach(detail_->id);
    if (!linked) {
        folderIssue_ = linked.error().message;
    }
    // Needed after a failure to show its message; after a success it leaves the message empty.
    refresh();
}

void ProjectPageModel::ask() {
    if (detail_) {
        actions_.ask(detail_->id);
    }
}

void ProjectPageModel::openFile(int index) {
    // The index comes from QML and may belong to tiles built from an earlier list, so it is
    // checked against the present files and the same limit the tiles use.
    if (!detail_ || index < 0 || index >= std::min(detail_->files.size(), shownFiles)) {
        return;
    }
    const FileItem& item = detail_->files.at(index);
    // A folder is revealed; only a file goes to the quick look.
    if (item.isDirectory) {
        actions_.reveal(item.path);
    } else {
        actions_.quickLook(item.path);
    }
}

void ProjectPageModel::inspectRepository() {
    if (detail_ && detail_->localPath && actions_.inspectRepository) {
        (*actions_.inspectRepository)(detail_->id);
    }
}

// The page's texts are fetched during refresh, so a change of locale has to run it again. The
// filter sits on the application and sees other objects' events too, hence the test of the watched
// object; the event goes on to its receiver.
bool ProjectPageModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}
