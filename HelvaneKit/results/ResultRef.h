#pragma once

#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// A reference to one revision of a result, and its deep link
// "helvane://result/<id>?revision=<n>" (the project is not part of the link).
struct ResultRef {
    QString resultId;
    qint64 revision = 0;
    std::optional<QString> projectId;

    QString deepLink() const;

    // The reference a deep link names, or none for anything that is not
    // exactly such a link: the scheme "helvane" and host "result", an id of
    // 8 to 64 characters made of letters, numbers and "-", and a first
    // "revision" query item holding a whole number above 0.
    static std::optional<ResultRef> parse(const QString& deepLink);

    static platform::Result<ResultRef> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const ResultRef& other) const;
};

size_t qHash(const ResultRef& ref, size_t seed = 0);
