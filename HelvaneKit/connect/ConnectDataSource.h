#pragma once

#include "HelvaneKit/connect/ConnectClient.h"
#include "HelvaneKit/connect/WorkspaceDataSource.h"

#include <memory>

// The workspace from the connect service: the first page of the user's
// projects, without their live activity. Every failure is a view state:
// refused access and a lapsed sign-in are denied, the service's errors are
// errors with its message, and a service out of reach or an answer that
// does not read is offline.
class ConnectDataSource : public WorkspaceDataSource {
public:
    explicit ConnectDataSource(std::shared_ptr<const ConnectClient> client) : client(std::move(client)) {}

    // The connect service at the client's base address.
    DataProvenance provenance() const override;
    QCoro::Task<ViewState<WorkspaceSnapshot>> load() const override;

    std::shared_ptr<const ConnectClient> client;
};
