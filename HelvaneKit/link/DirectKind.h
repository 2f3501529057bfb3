#pragma once

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

// The twelve kinds of direct message one device of an account sends to
// exactly one other: each has a wire name (carried in the envelope's kind
// and bound into its signature) and one direction, phone to Mac or back.
enum class DirectKind {
    prompterAsk,
    prompterAnswer,
    approvalRequest,
    approvalAnswer,
    commandRun,
    commandOutput,
    macSnapshot,
    macSnapshotRequest,
    commandStop,
    prompterMirrorStart,
    prompterMirrorStop,
    prompterMirror,
};

namespace directkind {

inline constexpr std::array<DirectKind, 12> allCases = {
    DirectKind::prompterAsk,         DirectKind::prompterAnswer,     DirectKind::approvalRequest,
    DirectKind::approvalAnswer,      DirectKind::commandRun,         DirectKind::commandOutput,
    DirectKind::macSnapshot,         DirectKind::macSnapshotRequest, DirectKind::commandStop,
    DirectKind::prompterMirrorStart, DirectKind::prompterMirrorStop, DirectKind::prompterMirror,
};

// The wire name, such as "prompter.ask".
QString rawValue(DirectKind kind);
// The kind whose wire name is exactly `text` (case and spaces count).
std::optional<DirectKind> fromRawValue(QStringView text);
// True for the seven kinds the phone sends to the Mac.
bool toMac(DirectKind kind);
// "ios" for kinds the phone sends, "macos" for the Mac's.
QString senderPlatform(DirectKind kind);
QString recipientPlatform(DirectKind kind);

}  // namespace directkind

inline size_t qHash(DirectKind kind, size_t seed = 0) {
    return qHash(directkind::rawValue(kind), seed);
}
