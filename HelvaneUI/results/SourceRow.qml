import QtQuick
import HelvaneUI

// One consulted source: its number in a badge, the title over the publisher
// and date, and at the far side whether it was verified.
Item {
    id: root

    // A row of the looks' `rows` or `sources`, and the metrics they share.
    property var row: ({})
    property var metrics: ({})

    implicitHeight: Math.max(badge.height, texts.height, verification.height)
    Accessible.role: Accessible.StaticText
    Accessible.name: row.accessibleName ?? ""
    Accessible.ignored: !(row.grouped ?? false)

    Rectangle {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        width: root.metrics.badgeSide ?? 0
        height: width
        radius: width / 2
        antialiasing: true
        color: root.metrics.badgeFill ?? root.Environment.palette.raised

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.row.number ?? ""
            font: root.metrics.badgeFont ?? Fonts.meta
            color: root.metrics.badgeText ?? root.Environment.palette.secondary
        }
    }
    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        x: badge.width + (root.metrics.spacing ?? 0)
        width: Math.max(0, root.width - x - verification.width - 2 * (root.metrics.spacing ?? 0))

        PlainText {
            objectName: "sourceTitle"
            width: parent.width
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            text: root.row.title ?? ""
            font: root.row.titleFont ?? Fonts.meta
            color: root.metrics.titleColor ?? root.Environment.palette.primary
        }
        PlainText {
            objectName: "sourceLine"
            width: parent.width
            text: root.row.sourceLine ?? ""
            font: root.row.lineFont ?? Fonts.meta
            color: root.metrics.lineColor ?? root.Environment.palette.muted
        }
    }
    Text {
        id: verification
        objectName: "sourceVerification"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.row.verification ?? ""
        font: root.row.lineFont ?? Fonts.meta
        color: root.row.verificationColor ?? root.Environment.palette.muted
    }
}
