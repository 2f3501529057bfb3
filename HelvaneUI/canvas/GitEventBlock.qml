import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One git event as a card: a short picture of its two lanes that plays once
// when the block appears and rests on its last frame, the action's title
// and symbol, the two sides with the commit count, the note, and an
// "Open PR" button for a secure address.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    readonly property var event: GitEventLooks.event(block)
    // Set once the picture has played; never set back.
    property bool settled: Environment.isStaticRender

    implicitHeight: card.implicitHeight + 2 * GitEventLooks.cardPadding

    Rectangle {
        anchors.fill: parent
        radius: GitEventLooks.cardRadius
        antialiasing: true
        color: GitEventLooks.cardFill
    }

    // How far the picture has played, in seconds.
    property real played: 0

    // On the animation clock the program's other animations share. Stopped
    // while the block is hidden; shown again, it plays from the start.
    NumberAnimation {
        objectName: "gitEventFrames"
        target: root
        property: "played"
        from: 0
        to: GitEventLooks.playSeconds
        duration: GitEventLooks.playSeconds * 1000
        running: !root.settled && !root.Environment.isStaticRender && root.visible
        onFinished: root.settled = true
    }

    RowLayout {
        id: card
        x: GitEventLooks.cardPadding
        y: GitEventLooks.cardPadding
        width: root.width - 2 * GitEventLooks.cardPadding
        spacing: GitEventLooks.rowSpacing

        GitEventPicture {
            id: picture
            objectName: "gitEventPicture"
            action: root.event.action
            progress: root.settled || root.Environment.isStaticRender ? 1 : GitEventLooks.progressAt(root.played)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: GitEventLooks.columnSpacing

            Row {
                spacing: GitEventLooks.headSpacing
                Symbol {
                    objectName: "gitEventSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.event.symbol
                    size: GitEventLooks.symbolSize
                    color: root.settled ? GitEventLooks.doneColor : root.Environment.palette.secondary
                    Behavior on color {
                        enabled: !root.Environment.isStaticRender
                        ColorAnimation {
                            duration: GitEventLooks.settleSpring.duration
                            easing: GitEventLooks.settleSpring.easing
                        }
                    }
                }
                Text {
                    objectName: "gitEventVerb"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.event.verb
                    font: GitEventLooks.verbFont
                    color: root.Environment.palette.primary
                }
            }
            Text {
                objectName: "gitEventLanes"
                visible: root.event.showsLanes
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.event.lanes
                elide: Text.ElideRight
                maximumLineCount: 1
                font: GitEventLooks.lanesFont
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "gitEventNote"
                visible: root.event.note !== ""
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.event.note
                wrapMode: Text.Wrap
                maximumLineCount: GitEventLooks.noteLines
                elide: Text.ElideRight
                font: GitEventLooks.noteFont
                color: root.Environment.palette.secondary
            }
            StyledButton {
                objectName: "gitEventOpen"
                visible: root.event.address !== ""
                buttonStyle: ButtonKinds.Chip
                text: GitEventLooks.openText
                onClicked: GitEventLooks.open(root.event.address)
            }
        }
    }
}
