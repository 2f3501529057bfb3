import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The header of the notch's larger panels: the AI's mark, "Your AI" over the
// surface's subtitle and the data's provenance, and the buttons that open
// the full workspace and collapse the surface.
RowLayout {
    id: root

    property NotchContentModel model: NotchContentModel {}
    property string subtitle

    spacing: 10

    AssistantMark {
        size: 26
        activity: root.model.look.activity
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        Text {
            text: NotchLooks.texts.yourAI
            textFormat: Text.PlainText
            font: NotchLooks.fonts.headerTitle
            color: root.Environment.palette.primary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "headerSubtitle"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: root.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: NotchLooks.fonts.headerSubtitle
                color: root.Environment.palette.secondary
            }
            ProvenanceBadge {
                provenance: root.model.look.provenance
                compact: true
            }
            Item { Layout.fillWidth: true }
        }
    }
    Item { Layout.minimumWidth: 4 }
    IconButton {
        objectName: "openWorkspace"
        symbol: "arrow.up.right"
        label: NotchLooks.texts.openFullWorkspace
        onClicked: root.model.openWorkspace()
    }
    IconButton {
        objectName: "collapse"
        symbol: "chevron.up"
        label: NotchLooks.texts.collapse
        onClicked: root.model.collapse()
    }
}
