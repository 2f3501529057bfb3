#pragma once

#include "HelvaneKit/connect/WorkspaceDataSource.h"

// The sample workspace of a chosen size, made on the spot.
class FixtureDataSource : public WorkspaceDataSource {
public:
    FixtureDataSource(int projects, int members) : projects(projects), members(members) {}

    DataProvenance provenance() const override { return DataProvenance::fixture(); }
    QCoro::Task<ViewState<WorkspaceSnapshot>> load() const override;

    int projects;
    int members;
};
