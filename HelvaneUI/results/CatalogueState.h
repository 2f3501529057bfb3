#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/results/ResultCatalog.h"

#include <QVariantMap>

// The catalogue's load state as the state container reads it; the
// catalogue itself stays in C++, so the value the container hands its
// content only says that there is one.
QVariantMap catalogueStateMap(const ViewState<ResultCatalog>& state);
// The empty state with its message, for a list with nothing to show.
QVariantMap emptyStateMap(const QString& message);
