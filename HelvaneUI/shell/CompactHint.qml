import QtQuick
import HelvaneUI

// The compact band's right-hand status while work runs and nothing needs
// the user: the results that came back, a goal's progress, a transfer, or
// the running count, on one line at its natural size.
Row {
    id: root

    // The compact look of `NotchShellModel`.
    property var look: ({})
    readonly property string kind: look.hintKind ?? "working"
    readonly property bool back: kind === "back"
    readonly property bool animates: !Environment.reduceMotion && !Environment.isStaticRender

    objectName: "compactHint"
    spacing: 5

    Behavior on x {
        enabled: root.animates
        NumberAnimation { duration: ShellLooks.hint.duration; easing: ShellLooks.hint.easing }
    }

    Symbol {
        objectName: "hintCheck"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.back
        name: "checkmark.circle.fill"
        size: ShellLooks.fonts.hintCheck.pixelSize
        color: root.Environment.palette.success
    }
    PulseDot {
        objectName: "hintDot"
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.back && (root.look.hintDot ?? true)
        color: root.Environment.palette.success
    }
    RollingText {
        objectName: "hintText"
        anchors.verticalCenter: parent.verticalCenter
        text: root.look.hintText ?? ""
        rolls: true
        font: root.back || root.kind === "working" ? ShellLooks.fonts.hintCount : ShellLooks.fonts.hintText
        color: root.Environment.palette.primary
    }
}
