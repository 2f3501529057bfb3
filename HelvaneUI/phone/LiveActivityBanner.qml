import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A dark rounded banner that sums up one provider's live work: its mark,
// a title and a detail line, the working count beside a live dot (lit
// while something works) and the count of what is ready. It takes the
// width its container offers.
Item {
    id: root

    property string provider: "claude"
    property string title
    property string detail
    property int working: 0
    property int ready: 0

    readonly property var look: PhoneFrameLooks.banner(working, ready)

    implicitWidth: line.implicitWidth + 2 * look.padding
    implicitHeight: line.implicitHeight + 2 * look.padding
    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: PhoneFrameLooks.bannerLabel(title, detail, working, ready)

    Rectangle {
        anchors.fill: parent
        radius: root.look.radius
        color: root.look.fill
    }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.margins: root.look.padding
        spacing: root.look.spacing

        BrandLogo {
            objectName: "bannerMark"
            markId: root.provider
            size: root.look.markSize
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: root.look.lineSpacing
            Text {
                objectName: "bannerTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.title
                font.family: Fonts.family
                font.pixelSize: root.look.titleSize
                font.weight: Font.DemiBold
                color: root.look.ink
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                objectName: "bannerDetail"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.detail
                font.family: Fonts.family
                font.pixelSize: root.look.detailSize
                color: root.look.detailColor
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Item {
            Layout.preferredWidth: root.look.leastGap
        }
        ColumnLayout {
            spacing: root.look.lineSpacing
            Row {
                Layout.alignment: Qt.AlignRight
                spacing: root.look.dotSpacing
                LiveDot {
                    objectName: "bannerDot"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Environment.palette.success
                    size: root.look.dotSize
                    active: root.look.dotActive
                }
                Text {
                    objectName: "bannerWorking"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.look.workingText
                    font.family: Fonts.tabularFamily
                    font.pixelSize: root.look.workingSize
                    font.weight: Font.DemiBold
                    color: root.look.ink
                }
            }
            Text {
                objectName: "bannerReady"
                Layout.alignment: Qt.AlignRight
                textFormat: Text.PlainText
                text: root.look.readyText
                font.family: Fonts.family
                font.pixelSize: root.look.readySize
                color: root.look.detailColor
            }
        }
    }
}
