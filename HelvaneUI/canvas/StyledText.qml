import QtQuick
import QtQuick.Controls
import HelvaneUI

// AI-written text read as inline Markdown: strong, emphasis, code, struck
// and linked stretches drawn with their looks, selectable and copyable as
// plain text. With a line limit the text ends in "…" within that many
// lines. Links open only web and mail addresses.
TextEdit {
    id: root

    property string markdown: ""
    property int lineLimit: 0
    // Only web addresses are links; mail and every other address is text.
    property bool webLinksOnly: false
    // Points of extra space between lines.
    property real lineSpacing: 0
    readonly property bool truncated: content.truncated

    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnPress: false
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Environment.palette.primary
    font: Fonts.body

    StyledTextDocument {
        id: content
        document: root.textDocument
        text: root.markdown
        lineLimit: root.lineLimit
        webLinksOnly: root.webLinksOnly
        lineSpacing: root.lineSpacing
        width: root.width
        font: root.font
        codeFamily: Fonts.mono.family
    }

    onLinkActivated: link => content.openLink(link)

    HoverHandler {
        id: linkHover
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }

    ToolTip.visible: linkHover.HoverMoves.pointed && ToolTip.text.length > 0
    ToolTip.text: content.linkToolTip(root.hoveredLink)
}
