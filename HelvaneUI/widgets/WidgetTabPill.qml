import QtQuick
import QtQuick.Controls
import HelvaneUI

// One tab of the Widgets page's strip: its symbol and title on a capsule,
// white with a black label for the tab shown.
AbstractButton {
    id: root

    property string title
    property string symbolName
    property bool current: false
    readonly property color labelColor: current ? WidgetsRouteLooks.currentLabel(Environment.palette)
                                                  : Environment.palette.primary

    leftPadding: WidgetsRouteLooks.pillHorizontalInset
    rightPadding: WidgetsRouteLooks.pillHorizontalInset
    topPadding: WidgetsRouteLooks.pillVerticalInset
    bottomPadding: WidgetsRouteLooks.pillVerticalInset
    enabled: !Environment.isStaticRender
    Accessible.name: title

    background: Rectangle {
        objectName: "tabPillCapsule"
        radius: height / 2
        color: root.current ? WidgetsRouteLooks.currentFill(root.Environment.palette)
                           : WidgetsRouteLooks.otherFill(root.Environment.palette)
    }
    contentItem: Row {
        spacing: WidgetsRouteLooks.pillLabelSpacing

        Symbol {
            objectName: "tabPillSymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbolName
            size: WidgetsRouteLooks.pillSymbolSize
            color: root.labelColor
        }
        Text {
            objectName: "tabPillTitle"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.title
            font: WidgetsRouteLooks.pillFont
            color: root.labelColor
        }
    }
}
