import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import HelvaneUI

// The task map: a card for every lane, task, worker and finished task in
// three columns, curved lines from each lane to its work with small lights
// running along the lines of running or waiting work, and, for a clicked
// task or worker, a thread panel beside its card with the task's steps or
// facts and, where the task allows it, a button that stops the work. The
// lights move on the window's shared timeline (at most 30 ticks a second)
// only while some edge flows and reduce motion is off, and only the edge
// layer redraws with them. The host owns the model (its projects, items,
// reduce-motion override and what stop does).
Item {
    id: root

    property MindMapModel model: MindMapModel {}

    implicitWidth: 560
    implicitHeight: 320
    Accessible.role: Accessible.Grouping
    Accessible.name: MindMapLooks.accessibleName

    Binding {
        target: root.model
        property: "width"
        value: root.width
    }
    Binding {
        target: root.model
        property: "height"
        value: root.height
    }
    Binding {
        target: root.model
        property: "moving"
        value: !root.Environment.isStaticRender
    }
    Binding {
        target: root.model
        property: "systemReduceMotion"
        value: root.Environment.reduceMotion
    }

    MiniOrbTicker {
        objectName: "mapTicker"
        paused: !root.model.animates
        onSecondsChanged: root.model.advanceTo(seconds)
    }

    MouseArea {
        objectName: "mapBackground"
        anchors.fill: parent
        onClicked: root.model.clearSelection()
    }

    Item {
        objectName: "mapEdges"
        anchors.fill: parent

        SmoothShape {
            objectName: "mapStrokes"
            anchors.fill: parent
            ShapePath {
                strokeColor: MindMapLooks.activeStroke
                strokeWidth: 1
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                PathSvg { path: root.model.activeStrokes }
            }
            ShapePath {
                strokeColor: MindMapLooks.waitingStroke
                strokeWidth: 1
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                PathSvg { path: root.model.waitingStrokes }
            }
            ShapePath {
                strokeColor: MindMapLooks.restingStroke
                strokeWidth: 1
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                PathSvg { path: root.model.restingStrokes }
            }
            ShapePath {
                strokeColor: MindMapLooks.restingStroke
                strokeWidth: 1
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                strokeStyle: ShapePath.DashLine
                dashPattern: MindMapLooks.dashes
                dashOffset: 0
                PathSvg { path: root.model.dashedStrokes }
            }
        }

        Repeater {
            model: root.model.lights.length
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: lightItem
                required property int index
                readonly property var light: root.model.lights[index] ?? ({ x: 0, y: 0, strength: 0 })
                objectName: "mapLight"
                x: light.x
                y: light.y
                Rectangle {
                    x: -7; y: -7; width: 14; height: 14; radius: 7
                    color: lightItem.light.colour ?? "transparent"
                    opacity: lightItem.light.strength * 0.18
                }
                Rectangle {
                    x: -3.5; y: -3.5; width: 7; height: 7; radius: 3.5
                    color: lightItem.light.colour ?? "transparent"
                    opacity: lightItem.light.strength * 0.35
                }
                Rectangle {
                    x: -2; y: -2; width: 4; height: 4; radius: 2
                    color: lightItem.light.colour ?? "transparent"
                    opacity: lightItem.light.strength
                }
            }
        }
    }

    Repeater {
        model: root.model.nodes.length
        // qmllint disable unqualified
        FocusableButton {
            id: card
            required property int index
            readonly property var node: root.model.nodes[index] ?? ({})
            ringRadius: 10
            objectName: "mapCard-" + (node.id ?? "")
            x: (node.x ?? 0) - width / 2
            y: (node.y ?? 0) - height / 2
            width: MindMapLooks.cardWidth
            height: MindMapLooks.cardHeight
            opacity: node.opacity ?? 1
            Accessible.name: (node.title ?? "") + ", " + (node.subtitle ?? "")
            onClicked: root.model.toggle(card.node.id)

            Behavior on opacity {
                enabled: !root.Environment.isStaticRender
                NumberAnimation {
                    objectName: "mapCardDim"
                    duration: root.model.closing ? MindMapLooks.close.duration : MindMapLooks.select.duration
                    easing: root.model.closing ? MindMapLooks.close.easing : MindMapLooks.select.easing
                }
            }

            background: Rectangle {
                radius: 10
                color: MindMapLooks.cardColour
                border.width: 0.75
                border.color: (card.node.selected ?? false) ? MindMapLooks.selectedBorder : MindMapLooks.cardBorder
            }

            Row {
                x: 9
                width: card.width - 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    ProviderTile {
                        visible: (card.node.provider ?? "").length > 0
                        provider: visible ? card.node.provider : "claude"
                        size: 20
                        running: visible && (card.node.active ?? false)
                        // Only the edge layer moves: the cards draw no frame of their own.
                        pulses: false
                    }
                    Symbol {
                        anchors.centerIn: parent
                        visible: (card.node.provider ?? "").length === 0
                        name: card.node.symbol ?? MindMapLooks.laneSymbol(0)
                        size: MindMapLooks.symbolFont.pixelSize
                        color: root.Environment.palette.secondary
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 27
                    Text {
                        width: parent.width
                        text: card.node.title ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: MindMapLooks.titleFont
                        color: root.Environment.palette.primary
                    }
                    Text {
                        width: parent.width
                        text: card.node.subtitle ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: MindMapLooks.subtitleFont
                        color: (card.node.waiting ?? false) ? MindMapLooks.orange : root.Environment.palette.secondary
                    }
                }
            }
        }
    }

    Item {
        id: panel
        objectName: "mapPanel"
        readonly property var look: root.model.panel
        readonly property bool shown: look.shown ?? false
        x: look.x ?? 0
        y: look.y ?? 0
        width: MindMapLooks.panelWidth
        height: body.implicitHeight + 15
        opacity: shown ? 1 : 0
        scale: shown ? 1 : 0.97
        visible: opacity > 0
        transformOrigin: (look.above ?? false) ? Item.Bottom : Item.Top

        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation { duration: MindMapLooks.close.duration; easing: MindMapLooks.close.easing }
        }
        Behavior on scale {
            enabled: !root.Environment.isStaticRender
            NumberAnimation { duration: MindMapLooks.close.duration; easing: MindMapLooks.close.easing }
        }

        SoftShadow {
            anchors.fill: parent
            radius: 12
            color: MindMapLooks.panelShadow
            blur: 14
            offsetY: 6
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: MindMapLooks.cardColour
            border.width: 0.75
            border.color: MindMapLooks.panelBorder
        }
        MouseArea {
            anchors.fill: parent
            enabled: panel.shown
            onClicked: root.model.clearSelection()
        }

        Column {
            id: body
            x: 12
            y: 9
            width: panel.width - 24

            Item {
                width: parent.width
                height: Math.max(panelTitle.implicitHeight, action.implicitHeight)
                Text {
                    id: panelTitle
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (action.visible ? action.width + 10 : 0)
                    text: panel.look.title ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: MindMapLooks.titleFont
                    color: root.Environment.palette.primary
                }
                FocusableButton {
                    id: action
                    ringRadius: height / 2
                    objectName: "mapAction"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: (panel.look.action ?? "").length > 0
                    enabled: panel.shown
                    leftPadding: 7
                    rightPadding: 7
                    topPadding: 2.5
                    bottomPadding: 2.5
                    implicitWidth: actionRow.implicitWidth + leftPadding + rightPadding
                    implicitHeight: actionRow.implicitHeight + topPadding + bottomPadding
                    hoverEnabled: !root.Environment.isStaticRender
                    Accessible.name: panel.look.action ?? ""
                    ToolTip.delay: DeckLooks.tooltipDelay
                    ToolTip.visible: HoverMoves.pointed
                    ToolTip.text: panel.look.actionHelp ?? ""
                    onClicked: root.model.act()
                    background: Rectangle {
                        radius: height / 2
                        color: MindMapLooks.actionFill
                    }
                    Row {
                        id: actionRow
                        x: action.leftPadding
                        y: action.topPadding
                        spacing: 4
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: panel.look.actionSymbol ?? MindMapLooks.closeSymbol
                            size: MindMapLooks.actionFont.pixelSize
                            color: root.Environment.palette.secondary
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: panel.look.action ?? ""
                            textFormat: Text.PlainText
                            font: MindMapLooks.actionFont
                            color: root.Environment.palette.secondary
                        }
                    }
                }
            }
            Text {
                objectName: "mapPanelLine"
                width: parent.width
                bottomPadding: 8
                text: panel.look.line ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: MindMapLooks.lineFont
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "mapSkipped"
                visible: (panel.look.skipped ?? "").length > 0
                width: parent.width
                height: MindMapLooks.lineHeight
                verticalAlignment: Text.AlignVCenter
                text: panel.look.skipped ?? ""
                textFormat: Text.PlainText
                font: MindMapLooks.lineFont
                color: root.Environment.palette.muted
            }
            Repeater {
                model: (panel.look.steps ?? []).length
                // qmllint disable unqualified
                Row {
                    id: stepRow
                    required property int index
                    readonly property var step: panel.look.steps[index] ?? ({})
                    readonly property bool done: step.state === "done"
                    readonly property bool current: step.state === "current"
                    objectName: "mapStep"
                    height: MindMapLooks.lineHeight
                    spacing: 8

                    Item {
                        width: 14
                        height: MindMapLooks.lineHeight
                        Rectangle {
                            visible: !(stepRow.step.last ?? true)
                            x: 6.5
                            y: MindMapLooks.lineHeight / 2
                            width: 1
                            height: MindMapLooks.lineHeight
                            color: stepRow.done ? MindMapLooks.doneJoin : MindMapLooks.openJoin
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 13
                            height: 13
                            radius: 6.5
                            color: stepRow.done ? MindMapLooks.doneStep : MindMapLooks.cardColour
                            border.width: stepRow.done ? 0 : 1
                            border.color: stepRow.current ? (panel.look.lit ?? MindMapLooks.openStepRing) : MindMapLooks.openStepRing
                        }
                        Symbol {
                            anchors.centerIn: parent
                            visible: stepRow.done
                            name: MindMapLooks.doneStepSymbol
                            size: MindMapLooks.checkFont.pixelSize
                            color: MindMapLooks.checkColour
                        }
                        SoftShadow {
                            anchors.centerIn: parent
                            visible: stepRow.current
                            width: 5
                            height: 5
                            radius: 2.5
                            color: panel.look.lit ?? MindMapLooks.orange
                            opacity: MindMapLooks.glowOpacity
                            blur: 3
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            visible: stepRow.current
                            width: 5
                            height: 5
                            radius: 2.5
                            color: (stepRow.step.blocked ?? false) ? MindMapLooks.orange : (panel.look.lit ?? MindMapLooks.orange)
                        }
                    }
                    Text {
                        width: 12
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: stepRow.step.number ?? ""
                        textFormat: Text.PlainText
                        font: MindMapLooks.numberFont
                        color: root.Environment.palette.muted
                    }
                    Text {
                        width: body.width - 42
                        anchors.verticalCenter: parent.verticalCenter
                        text: stepRow.step.title ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: stepRow.current ? MindMapLooks.currentStepFont : MindMapLooks.stepFont
                        color: stepRow.done ? root.Environment.palette.secondary
                                            : (stepRow.current ? root.Environment.palette.primary : root.Environment.palette.muted)
                    }
                }
            }
            Repeater {
                model: panel.look.facts ?? []
                Text {
                    required property string modelData
                    objectName: "mapFact"
                    width: body.width
                    height: MindMapLooks.lineHeight
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: MindMapLooks.factFont
                    color: root.Environment.palette.secondary
                }
            }
        }
    }

    Text {
        objectName: "mapEmpty"
        visible: root.model.empty
        y: 60
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: MindMapLooks.emptyText
        textFormat: Text.PlainText
        font: MindMapLooks.emptyFont
        color: root.Environment.palette.secondary
    }
}
