import QtQuick
import HelvaneUI

// The label of an attachment chip: its picture, its title and the remove
// button.
Row {
    id: root

    property string title
    property bool isImage: false
    property string path
    property string symbol
    signal removed()

    spacing: AttachmentLooks.chipSpacing

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: AttachmentLooks.thumbSide
        height: AttachmentLooks.thumbSide
        clip: true

        RoundedClip {
            anchors.fill: parent
            visible: root.isImage
            radius: AttachmentLooks.thumbRadius
            CachedThumb {
                objectName: "attachmentThumb"
                anchors.fill: parent
                path: root.isImage ? root.path : ""
                missing: symbolFace
            }
        }
        Loader {
            anchors.fill: parent
            active: !root.isImage
            sourceComponent: symbolFace
        }
    }
    // An inline component: Qt 6.4's linter does not see the root's id
    // there; it resolves at run time.
    // qmllint disable unqualified
    Component {
        id: symbolFace
        Rectangle {
            radius: AttachmentLooks.thumbRadius
            color: AttachmentLooks.thumbFill
            Symbol {
                anchors.centerIn: parent
                name: root.symbol
                size: AttachmentLooks.docSymbolSize
                color: root.Environment.palette.secondary
            }
        }
    }
    // qmllint enable unqualified
    Text {
        objectName: "attachmentTitle"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, AttachmentLooks.titleMostWidth)
        textFormat: Text.PlainText
        text: root.title
        font: AttachmentLooks.titleFont
        color: root.Environment.palette.primary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    FocusableButton {
        ringRadius: width / 2
        objectName: "attachmentRemove"
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: AttachmentLooks.removeSide
        implicitHeight: AttachmentLooks.removeSide
        hoverEnabled: !root.Environment.isStaticRender
        Accessible.name: AttachmentLooks.removeLabel
        onClicked: root.removed()

        background: Rectangle {
            radius: width / 2
            color: AttachmentLooks.removeFill
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: AttachmentLooks.removeSymbol
                size: AttachmentLooks.removeSymbolSize
                color: root.Environment.palette.muted
            }
        }
    }
}
