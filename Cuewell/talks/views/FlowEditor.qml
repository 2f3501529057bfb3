pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The flow editor: the talk's lines under their slide heads on the left,
// the preview of the slides with the current line, the controls and what is
// happening on the right.
Rectangle {
    id: root

    property FlowEditorModel editor: null
    readonly property var texts: root.editor ? root.editor.texts : ({})

    implicitWidth: 440 + 1 + 608
    implicitHeight: 620
    color: Look.window

    // No line starts in editing when the window opens.
    Timer {
        objectName: "focusClearing"
        interval: root.editor ? root.editor.focusDelay : 0
        running: root.editor !== null && !root.Environment.isStaticRender
        onTriggered: {
            const focused = root.Window.activeFocusItem;
            if (focused)
                focused.focus = false;
        }
    }

    Row {
        anchors.fill: parent

        ListView {
            id: list
            objectName: "lineList"
            width: 440
            height: parent.height
            clip: true
            model: root.editor ? root.editor.lines : 0
            spacing: 6
            topMargin: 22 + 14
            bottomMargin: 22
            interactive: !root.Environment.isStaticRender
            ScrollBar.vertical: AppScrollBar {}

            property int shownAt: root.editor ? root.editor.at : 0
            onShownAtChanged: {
                if (root.Environment.isStaticRender)
                    return;
                const from = list.contentY;
                list.positionViewAtIndex(list.shownAt, ListView.Center);
                const to = list.contentY;
                follow.stop();
                list.contentY = from;
                follow.to = to;
                follow.start();
            }
            NumberAnimation {
                id: follow
                objectName: "following"
                target: list
                property: "contentY"
                duration: Look.spring.duration
                easing: Look.spring.easing
            }

            delegate: Column {
                id: entry

                required property int index
                readonly property var head: root.editor ? (root.editor.rows.revision, root.editor.rows.head(entry.index))
                                                        : ({ first: false })

                x: 22
                width: list.width - 44
                spacing: 6

                Item {
                    visible: entry.head.first && entry.index > 0
                    width: 1
                    height: 10
                }
                SlideHead {
                    visible: entry.head.first
                    width: entry.width
                    rows: root.editor ? root.editor.rows : null
                    i: entry.index
                }
                LineRow {
                    objectName: "line" + entry.index
                    width: entry.width
                    rows: root.editor ? root.editor.rows : null
                    i: entry.index
                }
            }
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Look.stroke
        }
        Item {
            width: 608
            height: parent.height

            ColumnLayout {
                x: 24
                y: 24 + 12
                width: parent.width - 48
                height: parent.height - 48 - 12
                spacing: 14

                AppText {
                    text: root.texts.title ?? ""
                    size: 20
                    font.bold: true
                }
                Rectangle {
                    objectName: "previewStage"
                    Layout.preferredWidth: root.editor ? root.editor.stageSize.width : 0
                    Layout.preferredHeight: root.editor ? root.editor.stageSize.height : 0
                    radius: 10
                    color: "transparent"
                    clip: true

                    StageView {
                        model: root.editor ? root.editor.stage : null
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: "transparent"
                        border.width: 1
                        border.color: FlowLook.previewRim
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 92

                    AloudLine {
                        objectName: "aloudLine"
                        width: parent.width
                        visible: root.editor !== null && root.editor.aloud !== null
                        aloud: root.editor ? root.editor.aloud : null
                    }
                    AppText {
                        objectName: "currentLine"
                        width: parent.width
                        visible: root.editor !== null && root.editor.aloud === null
                        text: root.editor ? root.editor.lineText : ""
                        size: 15
                        font.weight: Font.Medium
                        wraps: true
                        maximumLineCount: 4
                        elide: Text.ElideRight
                    }
                }
                ProgressBar {
                    id: progress
                    objectName: "progress"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: root.editor ? root.editor.progress : 0
                    background: Rectangle {
                        implicitHeight: 4
                        radius: 2
                        color: Look.stroke
                    }
                    contentItem: Item {
                        Rectangle {
                            width: progress.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            color: Look.good
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    EditorButton {
                        objectName: "lineBefore"
                        symbol: "backward.end.fill"
                        tooltip: root.texts.beforeTip ?? ""
                        onClicked: root.editor.lineBefore()
                    }
                    EditorButton {
                        objectName: "readButton"
                        buttonStyle: AppButtonKinds.Primary
                        Layout.minimumWidth: 120
                        text: root.editor ? root.editor.readLabel : ""
                        symbol: root.editor ? root.editor.readSymbol : ""
                        tooltip: root.texts.readTip ?? ""
                        onClicked: root.editor.readOrStop()
                    }
                    EditorButton {
                        objectName: "previewButton"
                        text: root.editor ? root.editor.previewLabel : ""
                        symbol: root.editor ? root.editor.previewSymbol : ""
                        tooltip: root.texts.previewTip ?? ""
                        onClicked: root.editor.previewOrPause()
                    }
                    EditorButton {
                        objectName: "nextLine"
                        symbol: "forward.end.fill"
                        tooltip: root.texts.nextTip ?? ""
                        onClicked: root.editor.nextLine()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    EditorButton {
                        objectName: "fullScreen"
                        text: root.texts.fullScreen ?? ""
                        tooltip: root.texts.fullScreenTip ?? ""
                        onClicked: root.editor.fullScreen()
                    }
                }
                AppText {
                    objectName: "info"
                    Layout.fillWidth: true
                    text: root.editor ? root.editor.info : ""
                    color: root.editor ? root.editor.infoColour : Look.faint
                    size: 12
                    wraps: true
                    maximumLineCount: 2
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }
}
