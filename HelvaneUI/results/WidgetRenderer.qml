import QtQuick
import HelvaneUI

// One widget tree an agent composed, as the host hands it in `tree`: where
// its data comes from, then its nodes across the whole width; or, for a
// tree that did not pass validation, a card of its plain text, which can be
// selected and copied, under a notice counting the issues.
Item {
    id: root

    property WidgetTreeModel tree: WidgetTreeModel {}
    readonly property var look: ResultViewLooks.widgetTree(Environment.palette)

    implicitHeight: tree.valid ? drawn.implicitHeight : card.height

    Column {
        id: drawn
        objectName: "widgetTree"
        visible: root.tree.valid
        width: root.width
        spacing: root.look.spacing

        ProvenanceBadge {
            objectName: "widgetProvenance"
            provenance: root.tree.provenance
            compact: false
        }
        NodeView {
            objectName: "widgetRoot"
            width: drawn.width
            node: root.tree.root
            actions: root.tree.actions
        }
    }
    Rectangle {
        id: card
        objectName: "widgetFallback"
        visible: !root.tree.valid
        width: Math.min(root.width, Math.max(notice.implicitWidth, fallback.implicitWidth) + 2 * root.look.cardPadding)
        height: texts.height + 2 * root.look.cardPadding
        radius: root.look.cardRadius
        antialiasing: true
        color: root.look.cardFill

        Column {
            id: texts
            x: root.look.cardPadding
            y: root.look.cardPadding
            width: card.width - 2 * root.look.cardPadding
            spacing: root.look.cardSpacing

            PlainText {
                id: notice
                objectName: "widgetNotice"
                width: texts.width
                elide: Text.ElideNone
                text: root.tree.notice
                font: root.look.noticeFont
                color: root.look.noticeColor
            }
            TextEdit {
                id: fallback
                objectName: "widgetFallbackText"
                width: texts.width
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                text: root.tree.fallbackText
                font: root.look.textFont
                color: root.look.textColor
            }
        }
    }
}
