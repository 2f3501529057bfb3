import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The setup window's bottom bar: the step dots and counter, and the buttons
// that move through the pages.
Rectangle {
    id: root

    required property OnboardingViewModel setup

    implicitHeight: SetupSizes.footerHeight
    color: Look.window

    Rectangle {
        objectName: "hairline"
        width: parent.width
        height: 1
        color: SetupSizes.hairline
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: SetupSizes.footerPadding
        anchors.rightMargin: SetupSizes.footerPadding
        spacing: SetupSizes.buttonSpacing

        ColumnLayout {
            spacing: SetupSizes.progressSpacing
            Row {
                objectName: "dots"
                spacing: SetupSizes.dotSpacing
                Repeater {
                    model: root.setup.dots
                    // qmllint disable unqualified
                    Rectangle {
                        id: dot
                        required property var modelData
                        required property int index
                        objectName: "dot" + index
                        width: modelData.width
                        height: SetupSizes.dotHeight
                        radius: height / 2
                        color: "white"
                        opacity: modelData.opacity
                        Behavior on width {
                            enabled: !root.Environment.isStaticRender
                            NumberAnimation { duration: Look.spring.duration; easing: Look.spring.easing }
                        }
                    }
                }
            }
            AppText {
                objectName: "counter"
                text: root.setup.counter
                size: SetupSizes.counterSize
                font.weight: Font.Medium
                color: Look.faint
            }
        }

        Item { Layout.fillWidth: true }

        AppButton {
            objectName: "skip"
            Layout.rightMargin: SetupSizes.skipTrailing
            visible: opacity > 0
            opacity: root.setup.showsSkip ? 1 : 0
            enabled: root.setup.showsSkip
            buttonStyle: AppButtonKinds.Link
            text: root.setup.skipText
            onClicked: root.setup.skip()
            Behavior on opacity {
                enabled: !root.Environment.isStaticRender
                NumberAnimation { duration: Look.spring.duration; easing: Look.spring.easing }
            }
        }
        AppButton {
            objectName: "back"
            visible: root.setup.showsBack
            buttonStyle: AppButtonKinds.Secondary
            text: root.setup.backText
            onClicked: root.setup.back()
        }
        // The disabled main button still tells why when hovered, so the
        // pointer is watched around it.
        Item {
            objectName: "mainFrame"
            implicitWidth: main.implicitWidth
            implicitHeight: main.implicitHeight
            HoverHandler { id: mainHover }
            ToolTip.text: root.setup.mainHelp
            ToolTip.visible: mainHover.HoverMoves.pointed && root.setup.mainHelp.length > 0

            AppButton {
                id: main
                objectName: "main"
                buttonStyle: AppButtonKinds.Primary
                enabled: root.setup.mainEnabled
                text: root.setup.mainText
                // At least the main button's width, the label centred in it.
                readonly property real widen: Math.max(0, SetupSizes.mainMinimum - implicitContentWidth
                                                           - 2 * look.paddingH) / 2
                leftPadding: look.paddingH + widen
                rightPadding: look.paddingH + widen
                onClicked: root.setup.main()
                contentItem: Row {
                    spacing: SetupSizes.mainSpacing
                    Text {
                        objectName: "label"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: main.text
                        font: main.font
                        color: main.look.foreground
                    }
                    Symbol {
                        objectName: "mainSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.setup.mainSymbol
                        size: SetupSizes.mainSymbolSize
                        color: main.look.foreground
                    }
                }
            }
        }
    }
}
