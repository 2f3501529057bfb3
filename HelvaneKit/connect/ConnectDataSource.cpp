/*
 * Turns one request for the first page of projects into a view state of the workspace. load()
 * awaits the client, sends a failure through failedLoad() and maps each project with
 * listedProject(). A page without projects becomes the empty state; any other is partial, because
 * live activity is not part of the answer.
 */
#include "HelvaneKit/connect/ConnectDataSource.h"

namespace {

using WorkspaceState = ViewState<WorkspaceSnapshot>;

// Only the id, name and role come from the service; the glyph, the member count of 1 and the dash
// are fixed values, alike for every row.
ProjectRow listedProject(const ProjectSummary& project) {
    ProjectRow row;
    row.id = project.id;
    row.name = project.name;
    row.summary = project.role.value_or(QString());
    row.glyph = QStringLiteral("\u25CC");
    row.shared = false;
    row.memberCount = 1;
    row.lastUpdate = QStringLiteral("\u2014");
    return row;
}

WorkspaceState failedLoad(const ConnectFailure& failure) {
    const ConnectClientError* error = failure.clientError();
    // A failure handed on from below, such as one of the network, has no client error and shows as
    // offline.
    if (error == nullptr) {
        return WorkspaceState::offline(std::nullopt, std::nullopt);
    }
    switch (error->kind()) {
    case ConnectClientError::Case::api: {
        // apiError() cannot be null for this kind. A 403 becomes denied; a 500 marked retryable
        // becomes an error that keeps the mark.
        const ConnectAPIError& refusal = *error->apiError();
        if (refusal.httpStatus == 403) {
            return WorkspaceState::denied(refusal.message);
        }
        return WorkspaceState::error(refusal.message, refusal.retryable);
    }
    case ConnectClientError::Case::unauthenticated:
        return WorkspaceState::denied(QStringLiteral("Sign in again to load your projects."));
    case ConnectClientError::Case::transport:
    case ConnectClientError::Case::decoding:
        break;
    }
    return WorkspaceState::offline(std::nullopt, std::nullopt);
}

}  // namespace

DataProvenance ConnectDataSource::provenance() const {
    return DataProvenance::connect(client->baseURL().toString(QUrl::FullyEncoded));
}

QCoro::Task<ViewState<WorkspaceSnapshot>> ConnectDataSource::load() const {
    // Held here, so the load outlives this source.
    const std::shared_ptr<const ConnectClient> held = client;
    // Read before the co_await: this source may be gone once the answer arrives, so no member is
    // touched after it.
    const DataProvenance provenance = this->provenance();
    const ConnectClient::Result<ProjectList> page = co_await held->projects(std::nullopt);
    if (!page) {
        co_return failedLoad(page.error());
    }
    if (page->projects.isEmpty()) {
        co_return WorkspaceState::empty(QStringLiteral("No projects yet. Start one from Ask anything."));
    }
    WorkspaceSnapshot workspace;
    workspace.provenance = provenance;
    for (const ProjectSummary& project : page->projects) {
        workspace.projects.append(listedProject(project));
    }
    // Only an answer the service really gave makes the workspace connected.
    workspace.connection = QStringLiteral("Connected");
    co_return WorkspaceState::partial(std::move(workspace), {QStringLiteral("live activity")});
}
