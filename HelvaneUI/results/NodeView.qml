import QtQuick
import HelvaneUI

// One node of a validated widget tree: a stack or a row of its children,
// its title and text, the typed view its payload fits, the technical
// details of a diagnostics payload, or a one-line note for a node that
// cannot be drawn. The host's callbacks reach the plan timeline, the draft
// carousel and the approval card unchanged.
Loader {
    id: root

    property WidgetNodeModel node
    property resultactions actions
    readonly property var look: ResultViewLooks.widgetNode(Environment.palette)

    // In the order of widgetnode::Shows; the last two are both notes.
    sourceComponent: node ? [stack, row, text, metric, chart, beforeAfter, timeline, graph, research, carousel,
        approval, diagnostics, note, note][node.shows] : null

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: stack
        Column {
            id: column
            objectName: "nodeColumn"
            spacing: root.look.layoutSpacing

            Repeater {
                model: root.node.children

                Loader {
                    id: child
                    required property var modelData
                    width: column.width
                    source: "NodeView.qml"

                    Binding {
                        target: child.item
                        property: "node"
                        value: child.modelData
                    }
                    Binding {
                        target: child.item
                        property: "actions"
                        value: root.actions
                    }
                }
            }
        }
    }
    Component {
        id: row
        Row {
            id: line
            objectName: "nodeRow"
            spacing: root.look.layoutSpacing

            Repeater {
                id: cells
                model: root.node.children

                Loader {
                    id: child
                    required property var modelData
                    width: (line.width - line.spacing * (cells.count - 1)) / Math.max(1, cells.count)
                    source: "NodeView.qml"

                    Binding {
                        target: child.item
                        property: "node"
                        value: child.modelData
                    }
                    Binding {
                        target: child.item
                        property: "actions"
                        value: root.actions
                    }
                }
            }
        }
    }
    Component {
        id: text
        Column {
            objectName: "nodeText"
            spacing: root.look.textSpacing

            PlainText {
                objectName: "nodeTitle"
                visible: root.node.hasTitle
                width: parent.width
                elide: Text.ElideNone
                text: root.node.title
                font: root.look.titleFont
                color: root.look.titleColor
            }
            PlainText {
                objectName: "nodeBody"
                visible: root.node.hasText
                width: parent.width
                elide: Text.ElideNone
                text: root.node.text
                font: root.look.textFont
                color: root.look.textColor
            }
        }
    }
    Component {
        id: metric
        MetricResultView {
            payload: root.node.payload
        }
    }
    Component {
        id: chart
        ChartResultView {
            payload: root.node.payload
        }
    }
    Component {
        id: beforeAfter
        BeforeAfterView {
            payload: root.node.payload
        }
    }
    Component {
        id: timeline
        PlanTimelineView {
            payload: root.node.payload
            actions: root.actions
        }
    }
    Component {
        id: graph
        CollaborationGraphView {
            payload: root.node.payload
        }
    }
    Component {
        id: research
        ResearchResultView {
            payload: root.node.payload
        }
    }
    Component {
        id: carousel
        DraftCarouselView {
            payload: root.node.payload
            actions: root.actions
        }
    }
    Component {
        id: approval
        ApprovalCardView {
            payload: root.node.payload
            actions: root.actions
        }
    }
    Component {
        id: diagnostics
        DiagnosticsDisclosure {
            payload: root.node.payload
            initiallyOpen: false
        }
    }
    Component {
        id: note
        Rectangle {
            objectName: "nodeNote"
            height: noteText.height + 2 * root.look.notePadding
            radius: root.look.noteRadius
            antialiasing: true
            color: root.look.noteFill

            PlainText {
                id: noteText
                objectName: "nodeNoteText"
                x: root.look.notePadding
                y: root.look.notePadding
                width: parent.width - 2 * root.look.notePadding
                elide: Text.ElideNone
                text: root.node.note
                font: root.look.noteFont
                color: root.look.noteColor
            }
        }
    }
}
