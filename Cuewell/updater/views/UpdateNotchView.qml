import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The update notch: a black outline hanging from the top edge of the screen
// at the model's size, and in it the ready, installing, back or notes page.
// The outline moves on the model's springs; the pages only fade. Each
// measured page reports its natural height to the model, which fits the
// outline to it.
Item {
    id: root

    required property UpdateNotchModel model
    readonly property motion shapeMotion: UpdateNotchLook.shapeMotion(root.model.open, root.Environment.reduceMotion)
    readonly property real contentTop: UpdateNotchLook.contentTop(root.model.top, root.model.island)

    Item {
        id: body
        objectName: "body"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.model.shape.width
        height: root.model.shape.height
        clip: true

        Behavior on width {
            enabled: root.shapeMotion.animated
            NumberAnimation { duration: root.shapeMotion.duration; easing: root.shapeMotion.easing }
        }
        Behavior on height {
            enabled: root.shapeMotion.animated
            NumberAnimation { duration: root.shapeMotion.duration; easing: root.shapeMotion.easing }
        }

        UpdateNotchOutline {
            id: outline
            objectName: "outline"
            anchors.fill: parent
            island: root.model.island
        }
        SmoothShape {
            objectName: "black"
            anchors.fill: parent
            ShapePath {
                fillColor: UpdateNotchLook.face
                strokeColor: UpdateNotchLook.rim(root.model.island)
                strokeWidth: 1
                PathPolyline { path: outline.points }
            }
        }

        NotchPageFrame {
            objectName: "readyPage"
            model: root.model
            kind: 0
            anchors.top: parent.top
            anchors.topMargin: root.contentTop
            anchors.horizontalCenter: parent.horizontalCenter
            width: UpdateNotchLook.readyWidth

            RowLayout {
                width: parent.width
                spacing: 12

                AppMark {
                    size: 34
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 3

                    AppText {
                        objectName: "readyTitle"
                        width: parent.width
                        text: UpdateNotchLook.readyTitle(root.model.readyVersion)
                        size: 13.5
                        font.weight: Font.DemiBold
                    }
                    AppText {
                        objectName: "readySubtitle"
                        width: parent.width
                        text: UpdateNotchLook.readySubtitle(root.model.readyNotes)
                        size: 12
                        color: Look.soft
                        wraps: true
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                Column {
                    Layout.leftMargin: 6
                    spacing: 6

                    AppButton {
                        objectName: "update"
                        anchors.horizontalCenter: parent.horizontalCenter
                        buttonStyle: AppButtonKinds.Primary
                        text: UpdateNotchLook.updateText
                        onClicked: root.model.update()
                    }
                    AppButton {
                        objectName: "later"
                        anchors.horizontalCenter: parent.horizontalCenter
                        buttonStyle: AppButtonKinds.Link
                        text: UpdateNotchLook.laterText
                        onClicked: root.model.close()
                    }
                }
            }
        }

        NotchPageFrame {
            objectName: "installingPage"
            model: root.model
            kind: 1
            anchors.top: parent.top
            anchors.topMargin: root.contentTop
            anchors.horizontalCenter: parent.horizontalCenter
            width: UpdateNotchLook.installingWidth

            RowLayout {
                width: parent.width
                height: 24
                spacing: 10

                Spinner {
                    color: Look.soft
                }
                AppText {
                    objectName: "installingText"
                    text: UpdateNotchLook.installingText(root.model.installingVersion)
                    size: 13
                    font.weight: Font.DemiBold
                }
                Item {
                    Layout.fillWidth: true
                }
                AppText {
                    text: UpdateNotchLook.backSoonText
                    size: 12
                    color: Look.faint
                }
            }
        }

        NotchPageFrame {
            id: backPage
            objectName: "backPage"
            model: root.model
            kind: 2
            measures: false
            readonly property size row: UpdateNotchLook.backRow(root.model.shape, root.model.top, root.model.island)
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: row.width
            height: row.height

            Item {
                width: 92
                height: parent.height
                anchors.left: parent.left
                AppMark {
                    size: 18
                    anchors.centerIn: parent
                }
            }
            AppText {
                objectName: "backText"
                width: 92
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: UpdateNotchLook.backText
                size: 12.5
                font.weight: Font.DemiBold
            }
        }

        NotchPageFrame {
            objectName: "notesPage"
            model: root.model
            kind: 3
            anchors.top: parent.top
            anchors.topMargin: root.contentTop
            anchors.horizontalCenter: parent.horizontalCenter
            width: UpdateNotchLook.notesWidth

            NotesPage {
                width: parent.width
                notes: root.model.notes
                onDone: root.model.close()
            }
        }
    }
}
