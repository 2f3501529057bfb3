import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import HelvaneUI

// One self-update as a single row: the mark (the orb embedded, else a
// pearl dot), the title with the notes or the progress track under it, and
// the Update / Try again button or, once updated, a close mark. Embedded in
// another surface it draws no card of its own.
Item {
    id: root

    // An `UpdateBarLook` the host makes from its `UpdateInfo`.
    property updatebarlook look
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender

    signal install()
    signal dismiss()

    implicitWidth: row.implicitWidth + 2 * look.paddingH
    implicitHeight: row.implicitHeight + 2 * look.paddingV

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.look.cardFill
        border.width: 0.7
        border.color: root.look.cardStroke
    }

    RowLayout {
        id: row
        x: root.look.paddingH
        y: root.look.paddingV
        width: root.width - 2 * root.look.paddingH
        spacing: 10

        Item {
            objectName: "updateOrb"
            visible: root.look.embedded
            Layout.preferredWidth: 34
            Layout.preferredHeight: 32
            HomeOrb {
                anchors.centerIn: parent
                scale: 0.36
                working: root.look.orbWorking
                hasUnseenResults: root.look.orbHasUnseenResults
            }
        }
        Item {
            objectName: "updateMark"
            visible: !root.look.embedded
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            SoftShadow {
                anchors.fill: parent
                color: UpdateBarLooks.markGlow
                blur: 5
                radius: width / 2
            }
            PearlSurface { anchors.fill: parent }
            Symbol {
                objectName: "updateMarkSymbol"
                anchors.centerIn: parent
                name: root.look.markSymbol
                size: UpdateBarLooks.markFont.pixelSize
                color: UpdateBar.ink
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            // The title's figures roll while it changes; at rest it is one
            // line cut with an ellipsis.
            Item {
                Layout.fillWidth: true
                implicitHeight: title.implicitHeight
                MetricRoll {
                    id: roll
                    width: parent.width
                    visible: progress < 1
                    value: root.look.title
                    font: UpdateBarLooks.titleFont
                    color: root.Environment.palette.primary
                    motion: UpdateBarLooks.titleMotion(root.still)
                    clip: true
                }
                Text {
                    id: title
                    objectName: "updateTitle"
                    width: parent.width
                    visible: !roll.visible
                    text: root.look.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: UpdateBarLooks.titleFont
                    color: root.Environment.palette.primary
                }
            }
            Text {
                objectName: "updateFirstNote"
                visible: text.length > 0
                Layout.fillWidth: true
                text: root.look.firstNote
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: UpdateBarLooks.firstNoteFont
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "updateMoreNotes"
                visible: text.length > 0
                Layout.fillWidth: true
                text: root.look.moreNotes
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: UpdateBarLooks.moreNotesFont
                color: root.Environment.palette.muted
            }
            ThreadTree {
                objectName: "updateNotes"
                visible: root.look.noteRows.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 4
                rows: root.look.noteRows
                indent: 22
                avatar: 20
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline component; they resolve at run time.
                // qmllint disable unqualified
                avatarDelegate: Rectangle {
                    property var row
                    width: 20
                    height: 20
                    radius: 10
                    color: UpdateBarLooks.noteAvatarFill
                    Symbol {
                        anchors.centerIn: parent
                        name: parent.row ? parent.row.symbol : ""
                        size: UpdateBarLooks.noteSymbolFont.pixelSize
                        color: root.Environment.palette.primary
                    }
                }
                contentDelegate: ColumnLayout {
                    property var row
                    spacing: 1
                    Text {
                        objectName: "updateNoteHead"
                        Layout.fillWidth: true
                        text: parent.row ? parent.row.head : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        font: UpdateBarLooks.noteHeadFont
                        color: root.Environment.palette.primary
                    }
                    Text {
                        id: detail
                        objectName: "updateNoteDetail"
                        visible: text.length > 0
                        Layout.fillWidth: true
                        // Laid out at its full three lines, whatever it holds.
                        Layout.preferredHeight: 3 * fontMetrics.lineSpacing
                        text: parent.row ? parent.row.detail : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        maximumLineCount: 3
                        verticalAlignment: Text.AlignTop
                        font: UpdateBarLooks.noteDetailFont
                        color: root.Environment.palette.secondary
                        FontMetrics { id: fontMetrics; font: detail.font }
                    }
                }
            }
            Item {
                id: track
                objectName: "updateTrack"
                visible: root.look.showsTrack
                Layout.fillWidth: true
                Layout.preferredHeight: 5
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: UpdateBarLooks.trackFill
                }
                Item {
                    id: fill
                    objectName: "updateFill"
                    height: parent.height
                    width: UpdateBarLooks.fillWidth(root.look.progress, track.width)
                    Behavior on width {
                        enabled: root.look.showsTrack && UpdateBarLooks.fillMotion(root.still).animated
                        NumberAnimation {
                            duration: UpdateBarLooks.fillMotion(root.still).duration
                            easing: UpdateBarLooks.fillMotion(root.still).easing
                        }
                    }
                    SoftShadow {
                        anchors.fill: parent
                        color: UpdateBarLooks.fillGlow
                        blur: 4
                        radius: height / 2
                    }
                    PearlSurface { anchors.fill: parent }
                }
            }
        }

        Item { Layout.minimumWidth: 6; Layout.fillWidth: false }

        FocusableButton {
            id: installButton
            objectName: "updateInstall"
            visible: root.look.action === UpdateBarLooks.actionInstall
            text: root.look.actionText
            leftPadding: 14
            rightPadding: 14
            topPadding: 6
            bottomPadding: 6
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            hoverEnabled: !root.Environment.isStaticRender
            ToolTip.visible: HoverMoves.pointed
            ToolTip.text: root.look.actionHelp
            ToolTip.delay: 500
            Accessible.name: text
            onClicked: root.install()
            contentItem: Text {
                text: installButton.text
                textFormat: Text.PlainText
                font: UpdateBarLooks.buttonFont
                color: UpdateBar.ink
            }
            background: Item {
                SoftShadow {
                    anchors.fill: parent
                    color: UpdateBarLooks.buttonGlow
                    blur: 6
                    radius: height / 2
                }
                PearlSurface { anchors.fill: parent }
            }
        }
        FocusableButton {
            id: closeButton
            objectName: "updateDismiss"
            visible: root.look.action === UpdateBarLooks.actionDismiss
            implicitWidth: 18
            implicitHeight: 18
            Accessible.name: UpdateBarLooks.closeLabel
            onClicked: root.dismiss()
            contentItem: Symbol {
                name: "xmark"
                size: UpdateBarLooks.closeFont.pixelSize
                color: root.Environment.palette.secondary
            }
            background: Item {}
        }
    }
}
