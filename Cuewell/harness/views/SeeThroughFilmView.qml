import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The see-through film's content: a mock browser page and, over it at the
// top, the prompter's strip.
Rectangle {
    id: root

    required property SeeThroughPage page
    required property PrompterViewModel prompter

    color: root.page.body

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: root.page.titleBarHeight
            color: root.page.titleBar
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: root.page.tabStripHeight
            color: root.page.tabStrip
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: root.page.tabInset
                anchors.rightMargin: root.page.tabInset
                spacing: root.page.tabSpacing
                Repeater {
                    model: root.page.tabs
                    // Qt 6.4's linter does not see the ids of the enclosing
                    // file inside an inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    Rectangle {
                        id: tab
                        required property string modelData
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.page.tabHeight
                        Layout.alignment: Qt.AlignVCenter
                        radius: root.page.tabRadius
                        color: root.page.tab
                        Text {
                            anchors.centerIn: parent
                            width: tab.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: tab.modelData
                            textFormat: Text.PlainText
                            color: root.page.ink
                            font.family: Fonts.family
                            font.pixelSize: root.page.tabTextSize
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: root.page.addressHeight
            color: root.page.addressRow
            Text {
                anchors.fill: parent
                anchors.leftMargin: root.page.addressInset
                anchors.rightMargin: root.page.addressInset
                verticalAlignment: Text.AlignVCenter
                text: root.page.address
                textFormat: Text.PlainText
                color: root.page.ink
                font.family: Fonts.family
                font.pixelSize: root.page.addressTextSize
            }
        }
    }

    PrompterView {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.page.stripWidth
        height: root.page.stripHeight
        model: root.prompter
    }
}
