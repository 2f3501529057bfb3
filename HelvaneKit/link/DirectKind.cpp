#include "HelvaneKit/link/DirectKind.h"

namespace directkind {

QString rawValue(DirectKind kind) {
    switch (kind) {
    case DirectKind::prompterAsk:
        return QStringLiteral("prompter.ask");
    case DirectKind::prompterAnswer:
        return QStringLiteral("prompter.answer");
    case DirectKind::approvalRequest:
        return QStringLiteral("approval.request");
    case DirectKind::approvalAnswer:
        return QStringLiteral("approval.answer");
    case DirectKind::commandRun:
        return QStringLiteral("command.run");
    case DirectKind::commandOutput:
        return QStringLiteral("command.output");
    case DirectKind::macSnapshot:
        return QStringLiteral("mac.snapshot");
    case DirectKind::macSnapshotRequest:
        return QStringLiteral("mac.snapshot.request");
    case DirectKind::commandStop:
        return QStringLiteral("command.stop");
    case DirectKind::prompterMirrorStart:
        return QStringLiteral("prompter.mirror.start");
    case DirectKind::prompterMirrorStop:
        return QStringLiteral("prompter.mirror.stop");
    case DirectKind::prompterMirror:
        return QStringLiteral("prompter.mirror");
    }
    return {};
}

std::optional<DirectKind> fromRawValue(QStringView text) {
    for (DirectKind kind : allCases) {
        if (text == rawValue(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

bool toMac(DirectKind kind) {
    switch (kind) {
    case DirectKind::prompterAsk:
    case DirectKind::approvalAnswer:
    case DirectKind::commandRun:
    case DirectKind::macSnapshotRequest:
    case DirectKind::commandStop:
    case DirectKind::prompterMirrorStart:
    case DirectKind::prompterMirrorStop:
        return true;
    case DirectKind::prompterAnswer:
    case DirectKind::approvalRequest:
    case DirectKind::commandOutput:
    case DirectKind::macSnapshot:
    case DirectKind::prompterMirror:
        return false;
    }
    return false;
}

QString senderPlatform(DirectKind kind) {
    return toMac(kind) ? QStringLiteral("ios") : QStringLiteral("macos");
}

QString recipientPlatform(DirectKind kind) {
    return toMac(kind) ? QStringLiteral("macos") : QStringLiteral("ios");
}

}  // namespace directkind
