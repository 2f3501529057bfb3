#pragma once

#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/connect/WorkspaceSnapshot.h"

#include <QCoro/QCoroTask>

// Where the workspace screens' data comes from. A load never fails: every
// outcome is a state of the view.
class WorkspaceDataSource {
public:
    virtual ~WorkspaceDataSource() = default;

    virtual DataProvenance provenance() const = 0;
    virtual QCoro::Task<ViewState<WorkspaceSnapshot>> load() const = 0;
};
