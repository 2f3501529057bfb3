#pragma once

#include "Platform/result/Result.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <variant>

namespace pugi {
class xml_document;
}

// The parts of an Office Open XML package (a zip archive of XML parts) that
// a reader names by unzip's patterns, unpacked with the system's unzip into
// a fresh private temporary folder, and read from there as XML. Sizes the
// archive declares are only a first screen: the unpack is watched against
// the bytes really written and ended past what was declared, and each part
// is read only up to its limit. Links in the archive are never made, and a
// part is read only as a regular file inside the folder. The folder goes
// with the value. Blocks while unzip runs: call it off the GUI thread.
class PackageParts {
public:
    struct Bounds {
        // Bytes one part may declare and be read with at most.
        qint64 part = 0;
        // Bytes all selected parts together may declare.
        qint64 total = 0;
        std::chrono::milliseconds time{0};
    };

    // Why nothing was unpacked.
    enum class Refusal {
        // Not a zip archive, or a damaged one.
        notAnArchive,
        // The parts declare more than the bounds, write more than they
        // declare, or the unpack ran out of time.
        tooLarge,
    };
    // A refusal, or why the folder could not be made.
    using Trouble = std::variant<Refusal, platform::Failure>;

    // Bytes written beyond what the listing declares before the unpack is
    // ended as lying about its sizes.
    static constexpr qint64 slack = 1024 * 1024;

    // The entries the patterns select, unpacked into a new folder named
    // with the prefix. An archive that selects none gives a value without
    // parts.
    static platform::Result<PackageParts, Trouble> unpack(const QString& archive, const QStringList& patterns,
                                                          const QString& prefix, const Bounds& bounds);

    PackageParts(PackageParts&& other) noexcept;
    PackageParts& operator=(PackageParts&& other) noexcept;
    PackageParts(const PackageParts&) = delete;
    PackageParts& operator=(const PackageParts&) = delete;
    ~PackageParts();

    // A part by its path in the archive, parsed without a DTD or any
    // external entity. A part that is missing, not a regular file, larger
    // than its bound or not well-formed reads as a document without a root
    // element.
    std::unique_ptr<pugi::xml_document> xml(const QString& part) const;

    QString folder() const { return folder_; }

private:
    PackageParts(QString folder, qint64 partLimit) : folder_(std::move(folder)), partLimit_(partLimit) {}

    QString folder_;
    qint64 partLimit_ = 0;
};
