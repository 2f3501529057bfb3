pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// The Usage page: a one-line header over the plan allowance cards of the
// user's own AIs, Claude then Codex, side by side.
Item {
    id: root

    property UsagePage model: UsagePage {}

    objectName: "usageView"
    implicitWidth: 620
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: root.model.spacing

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, note.implicitHeight)

            Text {
                id: heading
                objectName: "usageHeading"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.model.heading
                font: root.model.headingFont
                color: root.Environment.palette.primary
            }
            Text {
                id: note
                objectName: "usageNote"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: root.model.note
                font: root.model.noteFont
                color: root.Environment.palette.muted
            }
        }
        Row {
            spacing: root.model.spacing

            Repeater {
                model: root.model.cards
                delegate: AllowanceCard {
                    required property var modelData
                    objectName: "usageCard"
                    width: (root.width - root.model.spacing) / 2
                    provider: modelData.provider
                    allowance: modelData.allowance
                    limitedUntil: modelData.limitedUntil
                }
            }
        }
    }
}
