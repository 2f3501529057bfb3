import QtQuick
import HelvaneUI
import Cuewell

// The status slot of the live strip: the help of the control under the
// pointer, the button that puts the waiting line on stage, or the status.
Item {
    id: root

    property PrompterViewModel model: PrompterViewModel {}
    readonly property var strip: model.strip

    implicitHeight: Math.max(hint.implicitHeight, status.implicitHeight)

    PlainText {
        id: hint
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: root.strip.slot === PanelKinds.HoverHint
        text: root.strip.hint
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        color: PanelLook.accent
        font.family: Fonts.family
        font.pixelSize: Math.round(PanelLook.statusSize)
        font.weight: Font.Medium
    }

    Item {
        id: next
        objectName: "nextButton"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: nextRow.implicitHeight
        visible: root.strip.slot === PanelKinds.NextButton
        Accessible.role: Accessible.Button
        Accessible.name: root.strip.nextLabel

        TapHandler {
            onTapped: root.model.press(PanelKinds.Next)
        }

        Row {
            id: nextRow
            width: parent.width
            spacing: PanelLook.nextSpacing
            PlainText {
                id: nextLabel
                anchors.verticalCenter: parent.verticalCenter
                text: root.strip.nextLabel
                wrapMode: Text.NoWrap
                elide: Text.ElideNone
                color: PanelLook.accent
                font.family: Fonts.family
                font.pixelSize: Math.round(PanelLook.statusSize)
                font.weight: Font.DemiBold
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                width: nextRow.width - nextLabel.width - nextRow.spacing
                text: root.strip.nextText
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                color: Environment.palette.secondary
                font.family: Fonts.family
                font.pixelSize: Math.round(PanelLook.statusSize)
            }
        }
    }

    PlainText {
        id: status
        objectName: "statusText"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: root.strip.slot === PanelKinds.StatusText
        text: root.strip.status
        // A line on stage takes the room above: only the first line shows then.
        maximumLineCount: root.strip.main === PanelKinds.StageLine ? 1 : root.strip.statusLines
        wrapMode: Text.NoWrap
        elide: root.strip.statusElide
        color: Environment.palette.muted
        font.family: Fonts.family
        font.pixelSize: Math.round(PanelLook.statusSize)
    }
}
