import QtQuick
import HelvaneUI

// One AI reply drawn as a document: paragraphs, headings, tables, code,
// HTML previews, lists, quotes and rules, one under the other, 10 points
// apart. Every text size follows `fontSize`; `lineLimit` (0 for none) cuts
// paragraphs and list lines. It adds no margin, frame, background or
// scrolling of its own.
Column {
    id: root

    property replydocument segments
    property int lineLimit: 0
    property real fontSize: 13
    property canvascontext context
    // The positions whose HTML source shows; kept across rebuilds for an
    // HTML segment that stays where it was.
    property var sourceShown: ({})

    readonly property var entries: ReplyDocLooks.entries(segments, fontSize)

    spacing: ReplyDocLooks.spacing
    onEntriesChanged: sourceShown = ReplyDocLooks.keptSources(sourceShown, entries)

    Repeater {
        model: root.entries
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate or component; they resolve at run time.
        // qmllint disable unqualified

        Loader {
            id: entry
            required property var modelData
            required property int index

            width: root.width
            sourceComponent: {
                switch (modelData.kind) {
                case "heading": return heading
                case "table": return table
                case "code": return code
                case "html": return html
                case "list": return list
                case "quote": return quote
                case "rule": return rule
                default: return paragraph
                }
            }

            Component {
                id: paragraph
                StyledText {
                    objectName: "replyText"
                    markdown: entry.modelData.markdown
                    font: entry.modelData.font
                    lineSpacing: entry.modelData.lineSpacing
                    lineLimit: root.lineLimit
                }
            }
            Component {
                id: heading
                Item {
                    implicitHeight: headingText.implicitHeight + ReplyDocLooks.headingSpaceAbove
                    StyledText {
                        id: headingText
                        objectName: "replyHeading"
                        y: ReplyDocLooks.headingSpaceAbove
                        width: parent.width
                        markdown: entry.modelData.markdown
                        font: entry.modelData.font
                        selectByMouse: false
                    }
                }
            }
            Component {
                id: table
                CanvasTable {
                    columns: entry.modelData.columns
                    rows: entry.modelData.rows
                    context: root.context
                }
            }
            Component {
                id: code
                CodeBlock {
                    language: entry.modelData.language
                    code: entry.modelData.code
                    context: root.context
                }
            }
            Component {
                id: html
                HTMLPreviewToggle {
                    html: entry.modelData.html
                    context: root.context
                    source: root.sourceShown[entry.index] === true
                    onToggled: {
                        const shown = Object.assign({}, root.sourceShown)
                        shown[entry.index] = !source
                        root.sourceShown = shown
                    }
                }
            }
            Component {
                id: list
                Column {
                    objectName: "replyList"
                    spacing: ReplyDocLooks.listSpacing
                    Repeater {
                        model: entry.modelData.items
                        Row {
                            id: line
                            required property var modelData
                            spacing: ReplyDocLooks.markerSpacing
                            Text {
                                id: marker
                                objectName: "replyMarker"
                                width: Math.max(entry.modelData.markerWidth, implicitWidth)
                                horizontalAlignment: Text.AlignRight
                                textFormat: Text.PlainText
                                text: line.modelData.marker
                                font: entry.modelData.markerFont
                                color: root.Environment.palette.secondary
                            }
                            StyledText {
                                objectName: "replyItem"
                                width: Math.max(0, entry.width - marker.width - ReplyDocLooks.markerSpacing)
                                markdown: line.modelData.markdown
                                font: entry.modelData.font
                                lineSpacing: entry.modelData.lineSpacing
                                lineLimit: root.lineLimit
                            }
                        }
                    }
                }
            }
            Component {
                id: quote
                Row {
                    spacing: ReplyDocLooks.quoteSpacing
                    Rectangle {
                        width: ReplyDocLooks.quoteBarWidth
                        height: quoteText.height
                        radius: width / 2
                        color: ReplyDocLooks.quoteBar
                    }
                    StyledText {
                        id: quoteText
                        objectName: "replyQuote"
                        width: Math.max(0, entry.width - ReplyDocLooks.quoteBarWidth - ReplyDocLooks.quoteSpacing)
                        markdown: entry.modelData.markdown
                        font: entry.modelData.font
                        lineSpacing: entry.modelData.lineSpacing
                        color: root.Environment.palette.secondary
                        selectByMouse: false
                    }
                }
            }
            Component {
                id: rule
                Item {
                    objectName: "replyRule"
                    implicitHeight: ReplyDocLooks.ruleHeight + 2 * ReplyDocLooks.ruleSpace
                    Rectangle {
                        y: ReplyDocLooks.ruleSpace
                        width: parent.width
                        height: ReplyDocLooks.ruleHeight
                        color: ReplyDocLooks.rule
                    }
                }
            }
        }
    }
}
