import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// A phone drawn around any view: a black 393 × 852 screen with rounded
// corners and a thin bezel, the status bar with `time`, the fixed signal,
// Wi-Fi and battery symbols and the island, and the home indicator over
// the bottom. The content is offered 393 × 798 right under the status bar
// and is cut at the screen's outline. The frame keeps its size whatever
// room it is given, and puts its window under the dark scheme.
Item {
    id: root

    property string time
    property phoneisland island
    default property alias content: screenContent.data

    readonly property var look: PhoneFrameLooks.frame()

    implicitWidth: look.width
    implicitHeight: look.height

    DarkWindowScheme {}

    RoundedClip {
        id: screen
        objectName: "phoneScreen"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.look.width
        height: root.look.height
        radius: root.look.radius

        Rectangle {
            anchors.fill: parent
            color: root.look.fill
        }
        Item {
            id: screenContent
            objectName: "phoneFrameContent"
            y: root.look.statusBar
            width: root.look.width
            height: root.look.contentHeight
        }

        Item {
            objectName: "phoneStatusBar"
            width: parent.width
            height: root.look.statusBar

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: root.look.statusPadding
                anchors.rightMargin: root.look.statusPadding
                spacing: root.look.statusSpacing

                Text {
                    objectName: "phoneTime"
                    Layout.preferredWidth: root.look.timeWidth
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: root.time
                    font.family: Fonts.family
                    font.pixelSize: root.look.timeSize
                    font.weight: Font.DemiBold
                    color: root.look.ink
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Item {
                    Layout.fillWidth: true
                }
                Item {
                    objectName: "phoneStatusSymbols"
                    Layout.preferredWidth: root.look.timeWidth
                    implicitHeight: symbols.implicitHeight
                    Row {
                        id: symbols
                        anchors.centerIn: parent
                        spacing: root.look.symbolSpacing
                        Repeater {
                            model: root.look.symbols
                            // Qt 6.4's linter does not see the ids of the enclosing file
                            // inside an inline delegate; they resolve at run time.
                            // qmllint disable unqualified
                            Symbol {
                                required property string modelData
                                name: modelData
                                size: root.look.symbolSize
                                color: root.look.ink
                            }
                            // qmllint enable unqualified
                        }
                    }
                }
            }

            PhoneIslandView {
                objectName: "phoneIsland"
                island: root.island
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.look.islandTop
                width: implicitWidth
                height: implicitHeight
            }
        }

        Rectangle {
            objectName: "phoneHomeIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - root.look.homeBottom - height
            width: root.look.homeWidth
            height: root.look.homeHeight
            radius: height / 2
            color: root.look.home
        }
    }

    SmoothShape {
        objectName: "phoneBezel"
        x: screen.x
        width: screen.width
        height: screen.height
        ShapePath {
            strokeColor: "transparent"
            fillColor: root.look.bezel
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: ShapePaths.innerBorder(screen.width, screen.height, root.look.radius, root.look.bezelWidth)
            }
        }
    }
}
