import QtQuick
import HelvaneUI

// One drawn block of a presentation: the view its kind and payload call
// for (chosen in C++, PresentedBlock.delegate), with its arguments. Layout
// blocks draw their children, each again a BlockView, in a column or side
// by side. A block keeps its view, and the view its own state, while the
// block keeps its id and view; the blocks' own buttons reach no host here
// and are drawn disabled.
Loader {
    id: root

    property presentedblock block
    // The presentation's look on its surface (ResultBlockLooks.presentation).
    property var look: ResultBlockLooks.presentation(2, Environment.palette)

    // In the order of BlockDispatch::Delegate.
    sourceComponent: [headline, plainText, narrative, research, metric, metricGroup, status, table, chart,
        planTimeline, collaborationGraph, beforeAfter, draftCarousel, approvalCard, filePreview, citations,
        testReport, connectionReceipt, verticalList, horizontalList, unsupported, missingData][block.delegate]

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: headline
        PlainText {
            objectName: "headline"
            elide: Text.ElideNone
            text: root.block.text
            font: root.look.headlineFont
            color: root.look.textColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Component {
        id: plainText
        PlainText {
            objectName: "plainText"
            elide: Text.ElideNone
            text: root.block.text
            font: root.look.plainFont
            color: root.look.textColor
        }
    }
    Component {
        id: narrative
        NarrativeBlock {
            payload: root.block.payload
            compact: root.block.compact
        }
    }
    Component {
        id: research
        ResearchResultView {
            payload: root.block.payload
        }
    }
    Component {
        id: metric
        MetricResultView {
            payload: root.block.payload
        }
    }
    Component {
        id: metricGroup
        MetricGroupBlock {
            payload: root.block.payload
            compact: root.block.compact
        }
    }
    Component {
        id: status
        StatusBlock {
            payload: root.block.payload
            variant: root.block.variant
        }
    }
    Component {
        id: table
        TableBlock {
            payload: root.block.payload
            limit: root.block.limit
            ranked: root.block.ranked
        }
    }
    Component {
        id: chart
        ChartBlock {
            payload: root.block.payload
            compact: root.block.compact
        }
    }
    Component {
        id: planTimeline
        PlanTimelineView {
            payload: root.block.payload
        }
    }
    Component {
        id: collaborationGraph
        CollaborationGraphView {
            payload: root.block.payload
        }
    }
    Component {
        id: beforeAfter
        BeforeAfterView {
            payload: root.block.payload
        }
    }
    Component {
        id: draftCarousel
        DraftCarouselView {
            payload: root.block.payload
        }
    }
    Component {
        id: approvalCard
        ApprovalCardView {
            payload: root.block.payload
        }
    }
    Component {
        id: filePreview
        FilePreviewBlock {
            payload: root.block.payload
        }
    }
    Component {
        id: citations
        CitationsBlock {
            payload: root.block.payload
            limit: root.block.limit
        }
    }
    Component {
        id: testReport
        TestReportBlock {
            payload: root.block.payload
        }
    }
    Component {
        id: connectionReceipt
        ConnectionReceiptBlock {
            payload: root.block.payload
        }
    }
    Component {
        id: verticalList
        Column {
            id: column
            objectName: "blockColumn"
            spacing: root.look.layoutSpacing

            Repeater {
                model: root.block.children

                Loader {
                    id: child
                    required property presentedblock block
                    width: column.width
                    source: "BlockView.qml"

                    Binding {
                        target: child.item
                        property: "block"
                        value: child.block
                    }
                    Binding {
                        target: child.item
                        property: "look"
                        value: root.look
                    }
                }
            }
        }
    }
    Component {
        id: horizontalList
        Row {
            id: row
            objectName: "blockRow"
            spacing: root.look.layoutSpacing

            Repeater {
                id: cells
                model: root.block.children

                Loader {
                    id: child
                    required property presentedblock block
                    width: (row.width - row.spacing * (cells.count - 1)) / Math.max(1, cells.count)
                    source: "BlockView.qml"

                    Binding {
                        target: child.item
                        property: "block"
                        value: child.block
                    }
                    Binding {
                        target: child.item
                        property: "look"
                        value: root.look
                    }
                }
            }
        }
    }
    Component {
        id: unsupported
        UnsupportedBlock {
            kind: root.block.kind
            text: root.block.text
        }
    }
    Component {
        id: missingData
        MissingDataBlock {
            kind: root.block.kind
        }
    }
}
