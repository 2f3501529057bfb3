import QtQuick
import Qt.labs.qmlmodels
import HelvaneUI

// The Chat page: the whole conversation with the user's AI, newest at the
// bottom, in a lazy list that opens at its end. It lists the newest 30
// messages and 30 more per press of the earlier button, keeping the message
// that was first in place; while at its end it follows new and growing
// messages and the live steps under the newest, the end of an answer being
// written in view in every frame, and while scrolled up it counts what
// arrives in a pill that brings the list down. A still picture
// is a plain column that never scrolls. The empty note says a message goes
// encrypted to the user's own AI: that holds only while the host sends
// turns through the account session's sealed conversation.
Item {
    id: root

    property BubbleActions bubbleActions: null
    property canvasshelldata shellData
    property ShellHost host: null
    readonly property ChatRows rows: chatRows

    objectName: "chatPage"
    // The bubbles' controls act through the nearest conversation hooks.
    Component.onCompleted: {
        if (root.bubbleActions) {
            root.bubbleActions.followHooksOf(root);
        }
    }

    ChatRows {
        id: chatRows
    }

    Loader {
        id: body
        anchors.fill: parent
        sourceComponent: root.Environment.isStaticRender ? stillColumn : liveList
    }

    // qmllint disable unqualified
    Component {
        id: liveList
        ListView {
            id: list
            objectName: "chatList"
            clip: true
            spacing: ChatLooks.rowSpacing
            boundsBehavior: Flickable.StopAtBounds
            model: chatRows
            // A row leaving the view is kept for the next row of its shape
            // (a message's bubble of the same form, or any other kind), so
            // an appended message or a scroll fills a row instead of building
            // a bubble from nothing. A row shows only what its model gives
            // (its open visuals too), and a bubble forgets what was done to
            // the message it showed before (its steps opened, a copy just
            // made).
            reuseItems: true
            // No row is current: a current row is kept made wherever it
            // stands, and the first row (the earlier button, whose count
            // changes with every message) would be laid out anew each time.
            currentIndex: -1
            delegate: DelegateChooser {
                role: "shape"
                DelegateChoice { roleValue: "user"; ListedRow {} }
                DelegateChoice { roleValue: "assistant"; ListedRow {} }
                DelegateChoice { roleValue: "systemNote"; ListedRow {} }
                DelegateChoice { ListedRow {} }
            }

            component ListedRow: ChatRow {
                required property var model
                kind: model.kind
                key: model.key
                entry: model.entry
                openVisuals: model.openVisuals
                seenVisuals: model.seenVisuals
                visualOrders: model.visualOrders
                width: list.width
                bubbleActions: root.bubbleActions
                shellData: root.shellData
                host: root.host
                // A row of live steps kept beside the view or in the pool of
                // rows to reuse is not drawn, but its spinners would turn on.
                inView: kind !== ChatRows.Steps
                        || (!pooled && y + height > list.contentY && y < list.contentY + list.height)
                property bool pooled: false
                ListView.onPooled: pooled = true
                ListView.onReused: pooled = false
                onEarlierPressed: list.showEarlier()
                onVisualToggled: canvas => chatRows.toggleVisual(key, canvas)
                onVisualSeen: canvas => chatRows.visualSeen(key, canvas)
                onVisualArranged: (canvas, order) => chatRows.arrangeVisual(key, canvas, order)
                // The height of the newest turn's rows settles only as
                // their lines are laid out, in the window's polish after the
                // rows said so (an answer being written, the live steps; a
                // row kept from another kind is made with that row's entry
                // first): at the list's end the turn's bottom stays in view
                // in that same frame.
                onHeightChanged: {
                    if (chatRows.turnGrew(model.index)) {
                        turnSettled.ask();
                    }
                }
            }

            function report() {
                chatRows.scrolled(contentY - originY, height, contentHeight);
            }
            function bottomOf(id) {
                const row = chatRows.turnEndOf(id);
                if (row >= 0) {
                    positionViewAtIndex(row, ListView.End);
                }
            }
            // The newest turn's bottom in view now and on the next turn,
            // once the list has laid its rows out anew.
            function showLatest(id, animated) {
                jumpTarget = id;
                if (animated) {
                    const from = contentY;
                    bottomOf(id);
                    jump.to = contentY;
                    contentY = from;
                    jump.restart();
                } else {
                    bottomOf(id);
                }
                Qt.callLater(() => {
                    if (jump.running) {
                        const from = contentY;
                        bottomOf(id);
                        jump.to = contentY;
                        contentY = from;
                    } else {
                        bottomOf(id);
                    }
                });
            }
            // The newest turn's bottom at the list's foot, the rows laid
            // out with their new height first.
            function keepTurnInView() {
                const end = chatRows.turnEndToKeepInView();
                if (end >= 0) {
                    forceLayout();
                    positionViewAtIndex(end, ListView.End);
                }
            }
            function showEarlier() {
                const first = chatRows.showEarlier();
                if (first.length > 0) {
                    Qt.callLater(() => {
                        const row = chatRows.indexOf(first);
                        if (row >= 0) {
                            positionViewAtIndex(row, ListView.Beginning);
                        }
                    });
                }
            }

            onContentYChanged: report()
            onHeightChanged: report()
            onContentHeightChanged: report()
            onOriginYChanged: report()
            Component.onCompleted: chatRows.appeared()

            // The rows met on the way may change the list's height: the
            // move ends on the newest turn itself.
            property string jumpTarget
            BeforeFrame {
                id: turnSettled
                onDue: list.keepTurnInView()
            }
            NumberAnimation {
                id: jump
                target: list
                property: "contentY"
                duration: ChatLooks.canvasMotion.duration
                easing: ChatLooks.canvasMotion.easing
                onFinished: list.bottomOf(list.jumpTarget)
            }
            Connections {
                target: chatRows
                function onLatestWanted(id, animated) { list.showLatest(id, animated); }
                function onNewestGrew(id) { list.bottomOf(id); }
                function onRepositoryWanted(key) { list.bottomOf(key); }
            }
        }
    }
    Component {
        id: stillColumn
        Column {
            objectName: "chatColumn"
            spacing: ChatLooks.rowSpacing
            Repeater {
                model: chatRows
                delegate: ChatRow {
                    required property var model
                    kind: model.kind
                    key: model.key
                    entry: model.entry
                    openVisuals: model.openVisuals
                    visualOrders: model.visualOrders
                    width: body.width
                    bubbleActions: root.bubbleActions
                    shellData: root.shellData
                    host: root.host
                    onVisualToggled: canvas => chatRows.toggleVisual(key, canvas)
                }
            }
        }
    }
    // qmllint enable unqualified

    ChatCapsuleButton {
        id: pill
        objectName: "chatUnseenPill"
        readonly property real shown: chatRows.unseenShown ? 1 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - ChatLooks.pillBottom + (1 - opacity) * (height + ChatLooks.pillBottom)
        opacity: shown
        visible: opacity > 0
        symbol: "arrow.down"
        symbolColor: ChatLooks.pillInk
        title: chatRows.unseenText
        titleFont: ChatLooks.pillFont
        titleColor: ChatLooks.pillInk
        paddingH: ChatLooks.pillPaddingH
        paddingV: ChatLooks.pillPaddingV
        fill: ChatLooks.pillFill
        shadow: ChatLooks.pillShadow
        shadowBlur: ChatLooks.pillShadowRadius
        onClicked: chatRows.pillPressed()
        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: ChatLooks.canvasMotion.duration
                easing: ChatLooks.canvasMotion.easing
            }
        }
    }
}
