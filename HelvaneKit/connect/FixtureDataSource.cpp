/*
 * Wraps a snapshot of fixture data as loaded, without awaiting anything first.
 */
#include "HelvaneKit/connect/FixtureDataSource.h"

#include "HelvaneKit/connect/Fixtures.h"

QCoro::Task<ViewState<WorkspaceSnapshot>> FixtureDataSource::load() const {
    co_return ViewState<WorkspaceSnapshot>::loaded(Fixtures::snapshot(projects, members, std::nullopt));
}
