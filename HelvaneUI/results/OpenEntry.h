#pragma once

#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneUI/results/KeyedEntries.h"
#include "HelvaneUI/results/ResultActionsHandler.h"

#include <QString>
#include <QVariantMap>

// A list entry's fields for a result row: the row as QML draws it, under
// "result".
void putResultRow(QVariantMap& fields, const ResultCatalog::InboxRow& row);
// Hands the result of the entry under the key, when that entry is a result
// row, to the host's open with the record's id, revision and project.
void openEntry(const KeyedEntries& entries, const QString& key, const ResultActionsHandler& actions);
