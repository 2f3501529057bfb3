#include "Cuewell/works/PackageParts.h"

#include "Cuewell/works/FileStart.h"
#include "Cuewell/works/FolderWalk.h"
#include "Cuewell/works/SystemTool.h"
#include "Cuewell/works/UnpackedFolder.h"
#include "Cuewell/works/ZipUnpacker.h"
#include "Platform/places/Places.h"

#include <pugixml.hpp>

#include <utility>

namespace {

// zipinfo's and unzip's status when no entry matches the patterns.
constexpr int noneMatched = 11;

}  // namespace

platform::Result<PackageParts, PackageParts::Trouble>
PackageParts::unpack(const QString& archive, const QStringList& patterns, const QString& prefix, const Bounds& bounds) {
    // Sizes first: a part that declares too much is never extracted.
    const SystemTool::Output listing =
        SystemTool::run(QStringLiteral("/usr/bin/zipinfo"), QStringList{archive} + patterns, bounds.time);
    if (listing.cut || listing.timedOut) {
        return Trouble{Refusal::tooLarge};
    }
    if (listing.code != 0 && listing.code != noneMatched) {
        return Trouble{Refusal::notAnArchive};
    }
    qint64 declared = 0;
    QStringList links;
    for (const ZipUnpacker::ListedEntry& entry : ZipUnpacker::listedEntries(listing.text())) {
        if (entry.link) {
            links.append(ZipUnpacker::literalPattern(entry.name));
            continue;
        }
        if (entry.size > bounds.part) {
            return Trouble{Refusal::tooLarge};
        }
        declared += entry.size;
        if (declared > bounds.total) {
            return Trouble{Refusal::tooLarge};
        }
    }

    auto made = platform::Places::makePrivateTempDir(prefix);
    if (!made.ok()) {
        return Trouble{made.error()};
    }
    PackageParts parts(made.value(), bounds.part);
    if (listing.code == noneMatched) {
        return parts;
    }
    // An empty password: an encrypted part fails at once, never asked for.
    // Links are left in the archive, so none is made.
    QStringList arguments{QStringLiteral("-P"), QString(), QStringLiteral("-qq"), QStringLiteral("-o"), archive};
    arguments += patterns;
    if (!links.isEmpty()) {
        arguments << QStringLiteral("-x") << links;
    }
    arguments << QStringLiteral("-d") << parts.folder_;
    // Watched as it writes: parts that inflate past what they declared end
    // the unpack there, whatever the archive's headers say.
    const QString folder = parts.folder_;
    const qint64 allowed = std::min(declared + slack, bounds.total);
    const SystemTool::Output unzip = SystemTool::run(
        QStringLiteral("/usr/bin/unzip"), arguments, bounds.time,
        SystemTool::Limits::watching([folder, allowed] { return FolderWalk::bytesBelow(folder) > allowed; }));
    if (unzip.timedOut || unzip.cut) {
        return Trouble{Refusal::tooLarge};
    }
    // A link a name's spelling slipped past the list goes before anyone looks.
    FolderWalk::removeLinks(parts.folder_);
    return parts;
}

PackageParts::PackageParts(PackageParts&& other) noexcept
    : folder_(std::exchange(other.folder_, QString())), partLimit_(other.partLimit_) {}

PackageParts& PackageParts::operator=(PackageParts&& other) noexcept {
    if (this != &other) {
        if (!folder_.isEmpty()) {
            UnpackedFolder::removeTree(folder_);
        }
        folder_ = std::exchange(other.folder_, QString());
        partLimit_ = other.partLimit_;
    }
    return *this;
}

PackageParts::~PackageParts() {
    if (!folder_.isEmpty()) {
        UnpackedFolder::removeTree(folder_);
    }
}

std::unique_ptr<pugi::xml_document> PackageParts::xml(const QString& part) const {
    auto document = std::make_unique<pugi::xml_document>();
    const std::optional<FileStart> start = FileStart::readInside(folder_, part, partLimit_);
    if (!start || start->cut) {
        return document;
    }
    const QByteArray& bytes = start->bytes;
    if (!document->load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata)) {
        document->reset();
    }
    return document;
}
