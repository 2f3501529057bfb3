import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// The live deck on the notch shell's home page: folded, a pill counting
// what is running, stuck and back; unfolded, up to three rows with a
// footer. A click on a row opens the activity page or the result; the
// pointer on a row that can be stopped, or that ended or came back, offers
// Stop or Hide in place of the worker's name. The host owns the model (its
// rows, whether it starts folded, and what open and stop do); with no
// visible row nothing is drawn.
Item {
    id: root

    property LiveDeckModel model: LiveDeckModel {}
    readonly property bool still: root.Environment.isStaticRender

    implicitWidth: 320
    implicitHeight: root.model.showsList ? list.implicitHeight : (root.model.drawn ? pill.implicitHeight : 0)

    Binding {
        target: root.model
        property: "running"
        value: root.visible && root.Window.window !== null && !root.still
    }

    FocusableButton {
        id: pill
        ringRadius: height / 2
        objectName: "deckPill"
        visible: root.model.drawn && !root.model.showsList
        leftPadding: 10
        rightPadding: 10
        topPadding: 5
        bottomPadding: 5
        hoverEnabled: !root.still
        implicitWidth: pillRow.implicitWidth + leftPadding + rightPadding
        implicitHeight: pillRow.implicitHeight + topPadding + bottomPadding
        Accessible.name: DeckLooks.pillHelp
        ToolTip.delay: DeckLooks.tooltipDelay
        ToolTip.visible: HoverMoves.pointed
        ToolTip.text: DeckLooks.pillHelp
        onClicked: root.model.unfold()

        background: Rectangle {
            radius: height / 2
            color: DeckLooks.pillFill
        }

        Row {
            id: pillRow
            x: pill.leftPadding
            y: pill.topPadding
            spacing: 8

            PulseDot {
                objectName: "deckPillPulse"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.working > 0
                color: root.Environment.palette.success
            }
            Text {
                objectName: "deckPillWorking"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.working > 0
                text: root.model.workingLabel
                textFormat: Text.PlainText
                font: DeckLooks.pillFont
                color: root.Environment.palette.secondary
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.stuck > 0
                width: DeckLooks.pillStuckDot
                height: DeckLooks.pillStuckDot
                radius: width / 2
                color: root.Environment.palette.warning
            }
            Text {
                objectName: "deckPillStuck"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.stuck > 0
                text: root.model.stuckLabel
                textFormat: Text.PlainText
                font: DeckLooks.pillFont
                color: root.Environment.palette.secondary
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.back > 0
                name: DeckLooks.doneSymbol
                size: DeckLooks.pillFont.pixelSize
                color: root.Environment.palette.success
            }
            Text {
                objectName: "deckPillBack"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.back > 0
                text: root.model.backLabel
                textFormat: Text.PlainText
                font: DeckLooks.pillFont
                color: root.Environment.palette.secondary
            }
            Symbol {
                objectName: "deckPillChevron"
                anchors.verticalCenter: parent.verticalCenter
                name: DeckLooks.unfoldSymbol
                size: DeckLooks.chevronFont.pixelSize
                color: root.Environment.palette.muted
            }
        }
    }

    Rectangle {
        id: list
        objectName: "deckList"
        width: root.width
        implicitHeight: stack.implicitHeight + 10
        height: implicitHeight
        radius: 12
        color: DeckLooks.listFill
        opacity: root.model.showsList ? 1 : 0
        visible: opacity > 0
        transform: Translate { y: (1 - list.opacity) * DeckLooks.listShift }

        Behavior on opacity {
            enabled: !root.still
            NumberAnimation { duration: DeckLooks.fold.duration; easing: DeckLooks.fold.easing }
        }

        Column {
            id: stack
            x: 10
            y: 5
            width: list.width - 20
            spacing: 2

            Repeater {
                model: root.model.rows.length
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                FocusableButton {
                    id: deckRow
                    required property int index
                    readonly property var row: root.model.rows[index] ?? ({})
                    // A hidden row leaves with the fold's spring, closing up
                    // the rows below it, and is hidden when it has gone; a
                    // row that takes its place starts whole.
                    property real leaving: 0
                    property string leavingKey
                    objectName: "deckRow-" + (row.key ?? "")
                    width: stack.width
                    implicitHeight: 20 * (1 - leaving)
                    opacity: 1 - leaving
                    clip: leaving > 0
                    onRowChanged: {
                        if (leavingKey.length > 0 && leavingKey !== (row.key ?? "")) {
                            leave.stop();
                            leavingKey = "";
                            leaving = 0;
                        }
                    }

                    NumberAnimation {
                        id: leave
                        target: deckRow
                        property: "leaving"
                        to: 1
                        duration: DeckLooks.fold.duration
                        easing: DeckLooks.fold.easing
                        onFinished: root.model.hide(deckRow.leavingKey)
                    }
                    hoverEnabled: !root.still
                    Accessible.name: row.title ?? ""
                    ToolTip.delay: DeckLooks.tooltipDelay
                    ToolTip.visible: rowHover.pointed && (row.tooltip ?? "").length > 0
                    ToolTip.text: row.tooltip ?? ""
                    onClicked: root.model.open(deckRow.row.key)

                    RowHover {
                        id: rowHover
                        enabled: !root.still
                        onPointedChanged: {
                            if (pointed)
                                root.model.enter(deckRow.row.key);
                            else
                                root.model.leave(deckRow.row.key);
                        }
                    }

                    RowLayout {
                        anchors.fill: parent
                        spacing: 8

                        Item {
                            objectName: "deckIcon"
                            Layout.preferredWidth: 18
                            Layout.preferredHeight: 18

                            Item {
                                objectName: "deckRing"
                                anchors.fill: parent
                                anchors.margins: 1.5
                                visible: deckRow.row.icon === "ring"
                                SmoothShape {
                                    anchors.fill: parent
                                    ShapePath {
                                        strokeColor: DeckLooks.ringTrack
                                        strokeWidth: 2
                                        fillColor: "transparent"
                                        PathAngleArc {
                                            centerX: 7.5
                                            centerY: 7.5
                                            radiusX: 6.5
                                            radiusY: 6.5
                                            startAngle: 0
                                            sweepAngle: 360
                                        }
                                    }
                                    ShapePath {
                                        strokeColor: (deckRow.row.ring ?? 0) > 0 ? root.Environment.palette.success : "transparent"
                                        strokeWidth: 2
                                        capStyle: ShapePath.RoundCap
                                        fillColor: "transparent"
                                        PathAngleArc {
                                            centerX: 7.5
                                            centerY: 7.5
                                            radiusX: 6.5
                                            radiusY: 6.5
                                            startAngle: -90
                                            sweepAngle: 360 * (deckRow.row.ring ?? 0)
                                        }
                                    }
                                }
                                Text {
                                    objectName: "deckRingText"
                                    anchors.centerIn: parent
                                    text: deckRow.row.ringText ?? ""
                                    textFormat: Text.PlainText
                                    font: DeckLooks.ringFont
                                    color: root.Environment.palette.secondary
                                }
                            }
                            Symbol {
                                anchors.centerIn: parent
                                visible: deckRow.row.icon === "done" || deckRow.row.icon === "failed"
                                name: deckRow.row.icon === "failed" ? DeckLooks.failedSymbol : DeckLooks.doneSymbol
                                size: 14
                                color: deckRow.row.icon === "failed" ? root.Environment.palette.warning : root.Environment.palette.success
                            }
                            Item {
                                anchors.centerIn: parent
                                width: 14
                                height: 14
                                visible: deckRow.row.icon === "mark"
                                BrandLogo {
                                    anchors.fill: parent
                                    visible: (deckRow.row.provider ?? "").length > 0
                                    markId: visible ? deckRow.row.provider : "claude"
                                    size: 14
                                }
                                Symbol {
                                    anchors.centerIn: parent
                                    visible: (deckRow.row.provider ?? "").length === 0
                                    name: DeckLooks.noProviderSymbol
                                    size: 11
                                    color: root.Environment.palette.secondary
                                }
                                PulseDot {
                                    objectName: "deckRowPulse"
                                    visible: deckRow.row.icon === "mark" && deckRow.row.badge === "pulse"
                                    x: parent.width - width + 3
                                    y: parent.height - height + 2
                                    color: root.Environment.palette.success
                                }
                                Rectangle {
                                    visible: deckRow.row.badge === "stuck"
                                    width: DeckLooks.stuckDot
                                    height: DeckLooks.stuckDot
                                    radius: width / 2
                                    x: parent.width - width + 3
                                    y: parent.height - height + 2
                                    color: root.Environment.palette.warning
                                }
                            }
                        }

                        Text {
                            objectName: "deckTitle"
                            Layout.preferredWidth: implicitWidth
                            Layout.minimumWidth: Math.min(implicitWidth, 40)
                            text: deckRow.row.title ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: DeckLooks.titleFont
                            color: DeckLooks.tone(deckRow.row.titleTone ?? "", root.Environment.palette)
                        }
                        // A changed stage fades in over the old one, which
                        // fades out in the same time.
                        Item {
                            id: stageBox
                            Layout.fillWidth: true
                            Layout.maximumWidth: stage.implicitWidth
                            Layout.minimumWidth: 0
                            implicitWidth: stage.implicitWidth
                            implicitHeight: stage.implicitHeight
                            visible: stage.text.length > 0

                            Text {
                                id: stageBefore
                                objectName: "deckStageBefore"
                                width: stageBox.width
                                opacity: 0
                                visible: opacity > 0
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font: DeckLooks.stageFont
                                color: stage.color
                            }
                            Text {
                                id: stage
                                objectName: "deckStage"
                                width: stageBox.width
                                text: deckRow.row.stage ?? ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font: DeckLooks.stageFont
                                color: DeckLooks.tone(deckRow.row.stageTone ?? "", root.Environment.palette)

                                Behavior on text {
                                    enabled: !root.still && !root.Environment.reduceMotion
                                    SequentialAnimation {
                                        PropertyAction { target: stageBefore; property: "text"; value: stage.text }
                                        PropertyAction { target: stageBefore; property: "opacity"; value: 1 }
                                        PropertyAction { target: stage; property: "opacity"; value: 0 }
                                        PropertyAction {}
                                        ParallelAnimation {
                                            NumberAnimation {
                                                target: stage
                                                property: "opacity"
                                                to: 1
                                                duration: DeckLooks.stageFade.duration
                                                easing: DeckLooks.stageFade.easing
                                            }
                                            NumberAnimation {
                                                target: stageBefore
                                                property: "opacity"
                                                to: 0
                                                duration: DeckLooks.stageFade.duration
                                                easing: DeckLooks.stageFade.easing
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 6
                        }
                        FocusableButton {
                            id: action
                            ringRadius: height / 2
                            objectName: "deckAction"
                            visible: deckRow.row.trailing === "action"
                            leftPadding: 7
                            rightPadding: 7
                            topPadding: 2
                            bottomPadding: 2
                            implicitWidth: actionText.implicitWidth + leftPadding + rightPadding
                            implicitHeight: actionText.implicitHeight + topPadding + bottomPadding
                            hoverEnabled: !root.still
                            Accessible.name: deckRow.row.action ?? ""
                            ToolTip.delay: DeckLooks.tooltipDelay
                            ToolTip.visible: HoverMoves.pointed
                            ToolTip.text: deckRow.row.actionHelp ?? ""
                            onClicked: {
                                if (deckRow.row.hides && !root.still && !root.Environment.reduceMotion) {
                                    deckRow.leavingKey = deckRow.row.key;
                                    leave.start();
                                } else {
                                    root.model.act(deckRow.row.key);
                                }
                            }
                            background: Rectangle {
                                radius: height / 2
                                color: DeckLooks.actionFill
                            }
                            Text {
                                id: actionText
                                x: action.leftPadding
                                y: action.topPadding
                                text: deckRow.row.action ?? ""
                                textFormat: Text.PlainText
                                font: DeckLooks.actionFont
                                color: DeckLooks.tone(deckRow.row.actionTone ?? "", root.Environment.palette)
                            }
                        }
                        Text {
                            objectName: "deckWho"
                            Layout.maximumWidth: 90
                            visible: deckRow.row.trailing === "who"
                            text: deckRow.row.who ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: DeckLooks.whoFont
                            color: root.Environment.palette.muted
                        }
                        Text {
                            objectName: "deckTime"
                            Layout.minimumWidth: implicitWidth
                            text: deckRow.row.time ?? ""
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            font: DeckLooks.timeFont
                            color: DeckLooks.tone(deckRow.row.timeTone ?? "", root.Environment.palette)
                        }
                    }
                }
            }

            RowLayout {
                objectName: "deckFooter"
                visible: root.model.hasFooter
                width: stack.width
                spacing: 10

                FocusableButton {
                    objectName: "deckMore"
                    visible: root.model.moreLabel.length > 0
                    implicitWidth: moreText.implicitWidth
                    implicitHeight: moreText.implicitHeight
                    Accessible.name: root.model.moreLabel
                    onClicked: root.model.openActivity()
                    Text {
                        id: moreText
                        text: root.model.moreLabel
                        textFormat: Text.PlainText
                        font: DeckLooks.footerFont
                        color: root.Environment.palette.muted
                    }
                }
                Item { Layout.fillWidth: true }
                FocusableButton {
                    objectName: "deckFold"
                    visible: root.model.showsFold
                    implicitWidth: foldSymbol.implicitWidth
                    implicitHeight: foldSymbol.implicitHeight
                    Accessible.name: DeckLooks.foldHelp
                    onClicked: root.model.fold()
                    Symbol {
                        id: foldSymbol
                        name: DeckLooks.foldSymbol
                        size: DeckLooks.footerFont.pixelSize
                        color: root.Environment.palette.muted
                    }
                }
            }
        }
    }
}
