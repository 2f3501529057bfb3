import QtQuick
import QtQuick.Templates as T
import HelvaneUI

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

    T.AbstractButton {
        id: next
        objectName: "nextButton"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: root.strip.slot === PanelKinds.NextButton
        implicitHeight: contentItem.implicitHeight
        Accessible.name: root.strip.nextLabel
        onClicked: root.model.press(PanelKinds.Next)
        contentItem: Row {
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
                width: next.width - nextLabel.width - parent.spacing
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
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        visible: root.strip.slot === PanelKinds.StatusText
        text: root.strip.status
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
        color: Environment.palette.muted
        font.family: Fonts.family
        font.pixelSize: Math.round(PanelLook.statusSize)
    }
}
