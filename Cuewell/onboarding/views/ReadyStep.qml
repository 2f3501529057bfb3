import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The last page of the setup: where the program lives, what is left for
// later and three things worth knowing before the first call.
ColumnLayout {
    id: root

    property var texts: ({})
    property var later: []
    property var tips: []

    spacing: SetupSizes.readySpacing

    StepHeader {
        Layout.fillWidth: true
        title: root.texts.readyTitle ?? ""
        detail: ""
    }

    RowLayout {
        objectName: "menuBarRow"
        spacing: SetupSizes.menuRowSpacing

        Rectangle {
            implicitWidth: bar.implicitWidth + 2 * SetupSizes.menuBarPadding
            implicitHeight: SetupSizes.menuBarHeight
            radius: height / 2
            color: SetupSizes.symbolDisc
            Row {
                id: bar
                anchors.centerIn: parent
                spacing: SetupSizes.menuBarSpacing
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: SetupSizes.menuIconWidth
                    height: SetupSizes.menuIconHeight
                    radius: SetupSizes.menuIconRadius
                    gradient: Gradient {
                        GradientStop { position: 0; color: Look.pearlTop }
                        GradientStop { position: 1; color: Look.pearlBottom }
                    }
                    Symbol {
                        anchors.centerIn: parent
                        name: "text.bubble"
                        size: SetupSizes.menuIconSize
                        color: Look.window
                    }
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "wifi"
                    size: SetupSizes.wifiSize
                    color: Look.faint
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "battery.75percent"
                    size: SetupSizes.batterySize
                    color: Look.faint
                }
            }
        }

        ColumnLayout {
            spacing: SetupSizes.menuTextSpacing
            AppText {
                text: root.texts.trayTitle ?? ""
                size: SetupSizes.menuTitleSize
                font.weight: Font.DemiBold
            }
            AppText {
                text: root.texts.trayDetail ?? ""
                size: SetupSizes.menuDetailSize
                color: Look.soft
            }
        }
    }

    Rectangle {
        objectName: "later"
        Layout.fillWidth: true
        visible: root.later.length > 0
        implicitHeight: laterColumn.implicitHeight + 2 * SetupSizes.laterPadding
        radius: SetupSizes.laterRadius
        color: Look.card

        ColumnLayout {
            id: laterColumn
            x: SetupSizes.laterPadding
            y: SetupSizes.laterPadding
            width: parent.width - 2 * SetupSizes.laterPadding
            spacing: SetupSizes.laterSpacing
            AppText {
                text: root.texts.forLater ?? ""
                size: SetupSizes.laterHeadingSize
                font.weight: Font.DemiBold
                color: Look.soft
            }
            Repeater {
                model: root.later
                RowLayout {
                    id: entry
                    required property string modelData
                    spacing: SetupSizes.laterRowSpacing
                    Rectangle {
                        implicitWidth: SetupSizes.laterDot
                        implicitHeight: SetupSizes.laterDot
                        radius: width / 2
                        color: Look.warn
                    }
                    AppText {
                        objectName: "laterEntry"
                        text: entry.modelData
                        size: SetupSizes.laterSize
                    }
                }
            }
        }
    }

    Repeater {
        model: root.tips
        RowLayout {
            id: tip
            required property var modelData
            required property int index
            objectName: "tip" + index
            Layout.fillWidth: true
            spacing: SetupSizes.tipSpacing
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: SetupSizes.tipSymbolFrame
                implicitHeight: SetupSizes.tipSymbolFrame
                Symbol {
                    anchors.centerIn: parent
                    name: tip.modelData.symbol
                    size: SetupSizes.tipSymbolSize
                    color: Look.soft
                }
            }
            AppText {
                id: tipText
                objectName: "tipText"
                Layout.fillWidth: true
                text: tip.modelData.title
                size: SetupSizes.tipSize
                wraps: true
            }
        }
    }
}
