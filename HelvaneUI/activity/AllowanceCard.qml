import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The card of one provider plan's usage: the provider's tile and name, the
// plan, a badge while the provider has cut the user off, a meter per usage
// window with its figures and reset, and how long ago the report came.
Item {
    id: root

    property string provider: "claude"
    // null, or {plan, windows: [{name, usedPercent, resetsAt}], reportedAt}.
    property var allowance: null
    // undefined: not at the limit; null: at the limit with no end; a date.
    property var limitedUntil: undefined

    readonly property var look: AllowanceLooks.card(provider, allowance, limitedUntil)

    implicitHeight: content.implicitHeight + 24
    implicitWidth: 300

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: AllowanceLooks.cardFill
    }

    ColumnLayout {
        id: content
        x: 12
        y: 12
        width: root.width - 24
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ProviderTile { provider: root.provider; size: 24; running: false }
            ColumnLayout {
                spacing: 0
                Text {
                    objectName: "allowanceName"
                    text: root.look.providerName
                    textFormat: Text.PlainText
                    font: AllowanceLooks.nameFont
                    color: root.Environment.palette.primary
                }
                Text {
                    objectName: "allowancePlan"
                    visible: text.length > 0
                    text: root.look.planLine
                    textFormat: Text.PlainText
                    font: AllowanceLooks.planFont
                    color: root.Environment.palette.muted
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "allowanceBadge"
                visible: text.length > 0
                Layout.maximumWidth: content.width / 2
                text: root.look.badge
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: AllowanceLooks.badgeFont
                color: AllowanceLooks.badgeColour
            }
        }

        Repeater {
            model: root.look.windows
            ColumnLayout {
                id: block
                required property var modelData
                objectName: "allowanceWindow"
                Layout.fillWidth: true
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        text: block.modelData.title
                        textFormat: Text.PlainText
                        font: AllowanceLooks.titleFont
                        color: Environment.palette.secondary
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
                    Text {
                        objectName: "allowanceUsed"
                        text: block.modelData.used
                        textFormat: Text.PlainText
                        font: AllowanceLooks.usedFont
                        color: Environment.palette.primary
                    }
                }
                Item {
                    id: meter
                    objectName: "allowanceMeter"
                    Layout.fillWidth: true
                    implicitHeight: 6
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: AllowanceLooks.trackFill
                    }
                    Rectangle {
                        objectName: "allowanceFill"
                        height: parent.height
                        width: AllowanceLooks.fillWidth(block.modelData.usedPercent, meter.width)
                        radius: height / 2
                        color: block.modelData.tint
                    }
                }
                Text {
                    objectName: "allowanceLeft"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: block.modelData.left
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: AllowanceLooks.leftFont
                    color: Environment.palette.muted
                }
            }
        }

        Text {
            objectName: "allowanceReported"
            visible: text.length > 0
            text: root.look.reported
            textFormat: Text.PlainText
            font: AllowanceLooks.reportedFont
            color: root.Environment.palette.muted
        }
        Text {
            objectName: "allowancePlaceholder"
            visible: text.length > 0
            Layout.fillWidth: true
            text: root.look.placeholder
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: AllowanceLooks.placeholderFont
            color: root.Environment.palette.muted
        }
    }
}
