import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One row of a phone section: an optional icon tile, a title with an
// optional subtitle (each one line, cut at its end), at least 6 points of
// gap, and the trailing view (the disclosure chevron unless the caller
// gives another, or null for none). The hairline along the bottom, when
// `separator` is set, lies over the row and starts under the title. The
// whole row is its hit area; it has no pressed look of its own.
Item {
    id: root

    property string title
    property string subtitle
    property rowicon icon
    property bool separator: false
    property Component trailing: Component {
        Chevron {}
    }

    readonly property var look: PhoneLooks.row(icon.present, subtitle.length > 0)

    width: parent ? parent.width : implicitWidth
    implicitWidth: line.implicitWidth + 2 * look.paddingH
    implicitHeight: Math.max(look.minHeight, line.implicitHeight + 2 * look.paddingV)
    Accessible.role: Accessible.ListItem
    Accessible.name: PhoneLooks.rowLabel(title, subtitle)

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: root.look.paddingH
        anchors.rightMargin: root.look.paddingH
        spacing: root.look.spacing

        PhoneRowTile {
            visible: root.icon.present
            icon: root.icon
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: root.look.lineSpacing
            Text {
                objectName: "phoneRowTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.title
                font.family: Fonts.family
                font.pixelSize: root.look.titleSize
                color: Environment.palette.primary
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Text {
                objectName: "phoneRowSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                textFormat: Text.PlainText
                text: root.subtitle
                font.family: Fonts.family
                font.pixelSize: root.look.subtitleSize
                color: Environment.palette.secondary
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Item {
            Layout.preferredWidth: root.look.leastGap
        }
        Loader {
            objectName: "phoneRowTrailing"
            sourceComponent: root.trailing
        }
    }

    Rectangle {
        objectName: "phoneRowSeparator"
        visible: root.separator
        x: root.look.separatorInset
        y: root.height - height
        width: root.width - x
        height: root.look.separatorHeight
        color: PhoneTokens.separator
        // A hairline thinner than a pixel, drawn wherever it falls.
        antialiasing: true
    }
}
