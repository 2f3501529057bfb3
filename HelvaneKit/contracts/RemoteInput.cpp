#include "HelvaneKit/contracts/RemoteInput.h"

#include "HelvaneKit/contracts/WireKeyTable.h"
#include "HelvaneKit/text/Graphemes.h"

namespace {

const WireKeyTable<RemoteInput>& remoteInputKeys() {
    static const WireKeyTable<RemoteInput> table(QStringLiteral("remote-input"),
                                                 {
                                                     {u"seq", &RemoteInput::seq},
                                                     {u"action", &RemoteInput::action},
                                                     {u"lease_id", &RemoteInput::leaseId},
                                                     {u"surface_id", &RemoteInput::surfaceId},
                                                     {u"geometry_revision", &RemoteInput::geometryRevision},
                                                     {u"frame_seq", &RemoteInput::frameSeq},
                                                     {u"x", &RemoteInput::x},
                                                     {u"y", &RemoteInput::y},
                                                     {u"key", &RemoteInput::key},
                                                 });
    return table;
}

// Inside 0 to 1, both ends included; not-a-number is outside.
bool normalised(const std::optional<double>& coordinate) {
    return !coordinate || (*coordinate >= 0 && *coordinate <= 1);
}

}  // namespace

platform::Outcome<ContractError> RemoteInput::validate() const {
    constexpr qsizetype maxKey = 32;
    if (!normalised(x) || !normalised(y)) {
        return ContractError::invalid(QString::fromUtf16(u"remote-input: coordinates must be normalized 0\u20261"));
    }
    // No more code units than the limit cannot hold more characters.
    if (key && key->size() > maxKey && Graphemes::count(*key) > maxKey) {
        return ContractError::invalid(QStringLiteral("remote-input: key too long"));
    }
    return {};
}

platform::Result<RemoteInput> RemoteInput::fromWire(const WireValue& wire) {
    return remoteInputKeys().decode(wire);
}

WireValue RemoteInput::toWire() const {
    return remoteInputKeys().encode(*this);
}

bool RemoteInput::operator==(const RemoteInput& other) const {
    return remoteInputKeys().equal(*this, other);
}

size_t qHash(const RemoteInput& input, size_t seed) {
    return remoteInputKeys().hash(input, seed);
}
