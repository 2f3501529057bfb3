#pragma once

#include "HelvaneUI/shell/ImportCandidate.h"
#include "HelvaneUI/shell/ProjectSharing.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// An invitation to a project: the link to share and when it expires.
struct ProjectInvitation {
    QString link;
    QDateTime expires;
    bool operator==(const ProjectInvitation&) const = default;
};

// What the Projects page hands its host, one callback per thing the user
// does. Every callback starts at its default: one that does nothing, or
// absent for the optional ones, whose controls the pages then leave out.
// All of them are called on the GUI thread; a callback about one project
// takes the project's id first.
struct ProjectsRouteActions {
    // "Import existing": the host lets the user choose a folder and moves
    // the phase to scanning and on.
    std::function<void()> chooseFolder = [] {};
    // The project's id and its changed sharing settings.
    std::optional<std::function<void(const QString& projectId, const ProjectSharing& sharing)>> setSharing;
    // No page calls it: the import steps call `importLearning`.
    std::function<void(const QList<ImportCandidate>& candidates)> importSelected = [](const QList<ImportCandidate>&) {};
    // The ticked candidates, in list order: the host moves the phase to
    // context and fills in their past work as it finds it.
    std::function<void(const QList<ImportCandidate>& candidates)> toContext = [](const QList<ImportCandidate>&) {};
    // Every candidate of the context step and the paths to learn from.
    std::function<void(const QList<ImportCandidate>& candidates, const QSet<QString>& learn)> importLearning =
        [](const QList<ImportCandidate>&, const QSet<QString>&) {};
    std::function<void(const QString& projectId)> openProject = [](const QString&) {};
    // Links a folder of this computer to the project; a failure says why.
    std::optional<std::function<platform::Outcome<>(const QString& projectId)>> attachFolder;
    std::optional<std::function<void(const QString& projectId)>> inspectRepository;
    // Leaves the open project or the import flow.
    std::function<void()> back = [] {};
    // Shows the item at the path in the file manager.
    std::function<void(const QString& path)> reveal = [](const QString&) {};
    // Previews the file at the path.
    std::function<void(const QString& path)> quickLook = [](const QString&) {};
    // Opens the host's file browser on the folder.
    std::optional<std::function<void(const QString& folder)>> browseFiles;
    // Starts a conversation with the user's AI about the project.
    std::function<void(const QString& projectId)> ask = [](const QString&) {};
    std::optional<std::function<void(const QString& projectId, const QString& text)>> tellAI;
    std::optional<std::function<void(const QString& projectId, const QString& text)>> draftAI;
    // Invites to the project in a role; a failure says why.
    std::optional<std::function<QCoro::Task<platform::Result<ProjectInvitation>>(QString projectId, QString role)>>
        invite;
    // Joins by the invite link or code as typed and gives the project's
    // name; a failure says why. The asynchronous callbacks take their texts
    // by value, as a coroutine keeps its own copies while it waits.
    std::optional<std::function<QCoro::Task<platform::Result<QString>>(QString code)>> join;
    // Puts the invitation link on the clipboard.
    std::function<void(const QString& link)> copyInvite = [](const QString&) {};
    // Lets the user replace the project's picture.
    std::optional<std::function<void(const QString& projectId)>> editIcon;
    // Makes the dropped file the project's picture.
    std::optional<std::function<void(const QString& projectId, const QUrl& file)>> dropIcon;
};
