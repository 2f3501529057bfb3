import QtQuick
import HelvaneUI
import Cuewell

// The first page of the setup: the mark glowing softly, the name, the
// promise and four short facts.
Column {
    id: root

    property var texts: ({})
    property var facts: []
    // 0 is the dim look of the glow, 1 the bright one; it breathes between
    // them while the page shows.
    property real glow

    spacing: SetupSizes.welcomeSpacing

    SequentialAnimation on glow {
        running: !root.Environment.isStaticRender
        loops: Animation.Infinite
        NumberAnimation {
            to: 1
            duration: SetupSizes.breath.duration
            easing: SetupSizes.breath.easing
        }
        NumberAnimation {
            to: 0
            duration: SetupSizes.breath.duration
            easing: SetupSizes.breath.easing
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: SetupSizes.markSize
        height: SetupSizes.markSize + SetupSizes.markAbove

        SoftShadow {
            objectName: "dimGlow"
            x: 0
            y: SetupSizes.markAbove
            width: SetupSizes.markSize
            height: SetupSizes.markSize
            color: SetupSizes.glow
            blur: SetupSizes.glowDimRadius
            radius: mark.look.radius
            opacity: SetupSizes.glowDimOpacity * (1 - root.glow)
        }
        SoftShadow {
            objectName: "brightGlow"
            x: 0
            y: SetupSizes.markAbove
            width: SetupSizes.markSize
            height: SetupSizes.markSize
            color: SetupSizes.glow
            blur: SetupSizes.glowBrightRadius
            radius: mark.look.radius
            opacity: SetupSizes.glowBrightOpacity * root.glow
        }
        AppMark {
            id: mark
            objectName: "mark"
            y: SetupSizes.markAbove
            size: SetupSizes.markSize
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: SetupSizes.nameSpacing
        AppText {
            objectName: "name"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.texts.name ?? ""
            size: SetupSizes.nameSize
            font.weight: Font.Bold
        }
        AppText {
            objectName: "promise"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.texts.promise ?? ""
            size: SetupSizes.promiseSize
            color: Look.soft
        }
    }

    Grid {
        objectName: "facts"
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        columnSpacing: SetupSizes.gridSpacing
        rowSpacing: SetupSizes.gridSpacing

        Repeater {
            model: root.facts
            // qmllint disable unqualified
            Rectangle {
                id: fact
                required property var modelData
                required property int index
                objectName: "fact" + index
                width: SetupSizes.factWidth
                height: SetupSizes.factHeight
                radius: SetupSizes.factRadius
                color: Look.card
                border.width: 1
                border.color: Look.stroke

                Column {
                    x: SetupSizes.factPadding
                    y: SetupSizes.factPadding
                    width: parent.width - 2 * SetupSizes.factPadding
                    spacing: SetupSizes.factSpacing

                    Rectangle {
                        width: SetupSizes.factSymbolFrame
                        height: SetupSizes.factSymbolFrame
                        radius: width / 2
                        color: SetupSizes.symbolDisc
                        Symbol {
                            anchors.centerIn: parent
                            name: fact.modelData.symbol
                            size: SetupSizes.factSymbolSize
                            color: Look.text
                        }
                    }
                    AppText {
                        width: parent.width
                        text: fact.modelData.title
                        size: SetupSizes.factTitleSize
                        font.weight: Font.DemiBold
                    }
                    AppText {
                        width: parent.width
                        text: fact.modelData.detail
                        size: SetupSizes.factDetailSize
                        color: Look.soft
                        wraps: true
                    }
                }
            }
        }
    }
}
