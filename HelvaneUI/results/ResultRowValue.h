#pragma once

#include "HelvaneKit/results/ResultCatalog.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One inbox row (a record and its content, if any) as QML holds it. The
// default value is an empty record without content.
class ResultRowValue {
    Q_GADGET
    QML_VALUE_TYPE(resultrow)

public:
    ResultRowValue() = default;
    explicit ResultRowValue(ResultCatalog::InboxRow row) : row_(std::move(row)) {}

    const ResultCatalog::InboxRow& row() const { return row_; }

    bool operator==(const ResultRowValue& other) const { return row_ == other.row_; }

private:
    ResultCatalog::InboxRow row_;
};
