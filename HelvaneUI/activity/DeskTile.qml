import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One desk: whose it is (the provider's tile, or the assistant's mark), a
// live dot, a small desk whose monitor shows code while the worker is busy,
// the title and a detail line, on the lit surface.
Item {
    id: root

    property string title
    property string detail
    // A provider's raw value; empty for the assistant.
    property string provider
    property bool active: false
    property string accessibleLabel

    implicitWidth: 142
    implicitHeight: content.implicitHeight + 18
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleLabel

    LitSurface {
        anchors.fill: parent
        radius: 10
        strength: DeskLooks.surfaceStrength(root.active)
    }

    ColumnLayout {
        id: content
        x: 9
        y: 9
        width: root.width - 18
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            ProviderTile {
                Layout.alignment: Qt.AlignTop
                visible: root.provider.length > 0
                provider: visible ? root.provider : "claude"
                size: 26
                running: false
            }
            AssistantMark {
                Layout.alignment: Qt.AlignTop
                visible: root.provider.length === 0
                size: 25
                activity: "idle"
            }
            Item { Layout.fillWidth: true }
            LiveDot {
                objectName: "deskDot"
                Layout.alignment: Qt.AlignTop
                size: 5
                active: root.active
                color: DeskLooks.markColour(root.active, root.Environment.palette)
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 25
            Rectangle {
                objectName: "deskMonitor"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5
                width: 32
                height: 20
                radius: 4
                color: DeskLooks.monitorFill(root.active)
                Symbol {
                    anchors.centerIn: parent
                    name: DeskLooks.monitorSymbol(root.active)
                    size: DeskLooks.monitorFont.pixelSize
                    color: DeskLooks.markColour(root.active, root.Environment.palette)
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 58
                height: 3
                radius: 1.5
                color: DeskLooks.deskBar
            }
        }

        Text {
            objectName: "deskTitle"
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: DeskLooks.titleFont
            color: root.Environment.palette.primary
        }
        Text {
            objectName: "deskDetail"
            Layout.fillWidth: true
            text: root.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: DeskLooks.detailFont
            color: root.Environment.palette.secondary
        }
    }
}
