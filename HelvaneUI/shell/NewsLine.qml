import QtQuick
import QtQuick.Controls
import HelvaneUI

// One quiet pill under the user's question: the platform told the user's
// AI something meanwhile. It shows the note's first line and how far the
// AI's reply to it got, and opens the Chat page. Absent without news.
FocusableButton {
    id: root

    property AskedLineModel line: AskedLineModel {}
    readonly property var look: line.news
    readonly property real naturalWidth: symbol.width + noteText.implicitWidth + stateText.implicitWidth
                                         + 2 * HomeAnswerLooks.newsSpacing + HomeAnswerLooks.newsLeastGap
                                         + 2 * HomeAnswerLooks.newsPaddingH

    ringRadius: height / 2
    objectName: "newsLine"
    visible: look.shown || fade.running
    opacity: look.shown ? 1 : 0
    implicitWidth: naturalWidth
    implicitHeight: Math.max(noteText.implicitHeight, stateText.implicitHeight) + 2 * HomeAnswerLooks.newsPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: look.line ?? ""
    Accessible.description: look.state ?? ""
    ToolTip.delay: ShellPageLooks.tooltipDelay
    ToolTip.visible: HoverMoves.pointed && look.shown
    ToolTip.text: look.help ?? ""
    onClicked: line.openNews()

    Behavior on opacity {
        enabled: !root.Environment.isStaticRender
        NumberAnimation {
            id: fade
            duration: HomeAnswerLooks.fadeMotion.duration
            easing: HomeAnswerLooks.fadeMotion.easing
        }
    }

    background: Rectangle {
        radius: height / 2
        color: HomeAnswerLooks.newsFill
    }
    contentItem: Item {}
    Item {
        anchors.fill: parent
        Symbol {
            id: symbol
            x: HomeAnswerLooks.newsPaddingH
            anchors.verticalCenter: parent.verticalCenter
            name: "bolt.horizontal.circle.fill"
            size: HomeAnswerLooks.newsSymbolSize
            color: root.Environment.palette.muted
        }
        Text {
            id: noteText
            objectName: "newsText"
            x: symbol.x + symbol.width + HomeAnswerLooks.newsSpacing
            width: Math.max(0, stateText.x - HomeAnswerLooks.newsLeastGap - x)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.look.line ?? ""
            font: HomeAnswerLooks.newsLineFont
            color: root.Environment.palette.secondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            id: stateText
            objectName: "newsState"
            x: parent.width - HomeAnswerLooks.newsPaddingH - implicitWidth
            width: implicitWidth
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.look.state ?? ""
            font: HomeAnswerLooks.newsStateFont
            color: root.Environment.palette.muted
        }
    }
}
