import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The update notch's notes page: the mark, the title and "OK" over the
// releases since the version that was replaced. A list up to 340 points
// high shows whole; a taller one scrolls and fades out over its last
// visible 28 points.
Column {
    id: root

    property var notes: []
    // The list's last laid-out height; the notch starts it at 120.
    property real listHeight: 120

    signal done()

    spacing: 12

    RowLayout {
        width: root.width
        spacing: 10

        AppMark {
            size: 26
        }
        AppText {
            objectName: "title"
            text: UpdateNotchLook.notesTitle(root.notes)
            size: 16
            font.weight: Font.Bold
        }
        Item {
            Layout.fillWidth: true
        }
        AppButton {
            objectName: "ok"
            buttonStyle: AppButtonKinds.Secondary
            text: UpdateNotchLook.okText
            onClicked: root.done()
        }
    }
    Item {
        width: root.width
        height: UpdateNotchLook.listViewHeight(root.listHeight)

        AdaptiveScroll {
            id: scroll
            objectName: "scroll"
            anchors.fill: parent
            boundsBehavior: UpdateNotchLook.listFades(root.listHeight) ? Flickable.DragAndOvershootBounds
                                                                       : Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {
                active: UpdateNotchLook.listFades(root.listHeight)
            }

            NotesList {
                objectName: "list"
                width: scroll.width
                notes: root.notes
                headings: UpdateNotchLook.notesHeadings(root.notes)
                onHeightChanged: root.listHeight = height
            }
        }
        // The page stands on black: a band from clear to black hides the
        // list's last visible points.
        Rectangle {
            objectName: "fade"
            visible: UpdateNotchLook.listFades(root.listHeight)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: UpdateNotchLook.fadeBandHeight
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: UpdateNotchLook.face }
            }
        }
    }
}
