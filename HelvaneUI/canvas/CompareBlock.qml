import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// A decision the AI laid out: its options side by side, each with its
// title, subtitle, price, pros and cons and a button that asks the AI to go
// with it. The AI's pick is marked "My pick", and its frame lights up once,
// shortly after the block appears.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    readonly property var columns: CompareBlockLooks.columns(block)
    readonly property real columnWidth: columns.length > 0
                                        ? (width - (columns.length - 1) * CompareBlockLooks.spacing) / columns.length
                                        : 0
    // How far the pick's glow has come: 0 until it starts, then once to 1.
    property real glow: 0

    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        width: root.width
        height: implicitHeight
        spacing: CompareBlockLooks.spacing

        Repeater {
            model: root.columns.length

            // qmllint disable unqualified
            Item {
                id: column
                required property int index
                readonly property var option: root.columns[index]
                readonly property var frame: CompareBlockLooks.frame(option.picked, root.glow)

                objectName: "compareColumn" + index
                Layout.preferredWidth: root.columnWidth
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: stack.implicitHeight + CompareBlockLooks.stackSpacing + choose.implicitHeight
                                + 2 * CompareBlockLooks.padding

                SoftShadow {
                    objectName: "compareGlow"
                    visible: column.option.picked
                    anchors.fill: parent
                    color: CompareBlockLooks.glowColour
                    blur: CompareBlockLooks.shadowRadius
                    radius: CompareBlockLooks.radius
                    opacity: column.frame.glowOpacity
                }
                SmoothShape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: column.frame.fill
                        PathSvg { path: ShapePaths.roundedRect(column.width, column.height, CompareBlockLooks.radius) }
                    }
                    ShapePath {
                        strokeColor: "transparent"
                        fillColor: column.frame.border
                        fillRule: ShapePath.OddEvenFill
                        PathSvg {
                            path: ShapePaths.innerBorder(column.width, column.height, CompareBlockLooks.radius,
                                                         column.frame.borderWidth)
                        }
                    }
                }

                Column {
                    id: stack
                    x: CompareBlockLooks.padding
                    y: CompareBlockLooks.padding
                    width: column.width - 2 * CompareBlockLooks.padding
                    spacing: CompareBlockLooks.stackSpacing

                    Item {
                        width: stack.width
                        height: Math.max(title.height, badge.visible ? badge.height : 0)
                        Text {
                            id: title
                            objectName: "compareTitle"
                            width: parent.width - (badge.visible ? badge.width + CompareBlockLooks.badgeGap : 0)
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: column.option.title
                            font: CompareBlockLooks.titleFont
                            color: column.Environment.palette.primary
                        }
                        Rectangle {
                            id: badge
                            objectName: "compareBadge"
                            visible: column.option.picked
                            anchors.right: parent.right
                            width: badgeRow.width + 2 * CompareBlockLooks.badgePaddingH
                            height: badgeRow.height + 2 * CompareBlockLooks.badgePaddingV
                            radius: height / 2
                            color: CompareBlockLooks.badgeFill
                            Row {
                                id: badgeRow
                                x: CompareBlockLooks.badgePaddingH
                                y: CompareBlockLooks.badgePaddingV
                                spacing: CompareBlockLooks.badgeSpacing
                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "sparkle"
                                    size: CompareBlockLooks.badgeSymbolSize
                                    color: CompareBlockLooks.blue
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: CompareBlockLooks.pickLabel
                                    font: CompareBlockLooks.badgeFont
                                    color: CompareBlockLooks.blue
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "compareSubtitle"
                        visible: column.option.hasSubtitle
                        width: stack.width
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: column.option.subtitle
                        font: CompareBlockLooks.subtitleFont
                        color: column.Environment.palette.secondary
                    }
                    Text {
                        objectName: "comparePrice"
                        visible: column.option.hasPrice
                        width: stack.width
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: column.option.price
                        font: CompareBlockLooks.priceFont
                        color: column.Environment.palette.primary
                    }
                    Column {
                        width: stack.width
                        spacing: CompareBlockLooks.reasonSpacing
                        Repeater {
                            model: column.option.reasons
                            Item {
                                id: reason
                                required property var modelData
                                width: stack.width
                                height: Math.max(reasonText.height, CompareBlockLooks.reasonSymbolTop
                                                                    + CompareBlockLooks.reasonSymbolSize)
                                Symbol {
                                    y: CompareBlockLooks.reasonSymbolTop
                                    name: reason.modelData.symbol
                                    size: CompareBlockLooks.reasonSymbolSize
                                    color: reason.modelData.colour
                                }
                                StyledText {
                                    id: reasonText
                                    objectName: "compareReason"
                                    x: CompareBlockLooks.reasonSymbolSize + CompareBlockLooks.reasonLineSpacing
                                    width: parent.width - x
                                    markdown: reason.modelData.text
                                    font: CompareBlockLooks.reasonFont
                                    color: reason.Environment.palette.primary
                                    opacity: CompareBlockLooks.reasonOpacity
                                }
                            }
                        }
                    }
                }

                PressScale {
                    id: choose
                    ringRadius: height / 2
                    objectName: "compareChoose"
                    x: CompareBlockLooks.padding
                    y: Math.max(stack.y + stack.implicitHeight + CompareBlockLooks.stackSpacing,
                                column.height - CompareBlockLooks.padding - height)
                    width: stack.width
                    topPadding: CompareBlockLooks.buttonPaddingV
                    bottomPadding: CompareBlockLooks.buttonPaddingV
                    background: Rectangle {
                        radius: height / 2
                        color: column.option.buttonFill
                    }
                    contentItem: Text {
                        objectName: "compareChooseLabel"
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: column.option.buttonLabel
                        font: CompareBlockLooks.buttonFont
                        color: column.option.buttonInk ? CompareBlockLooks.ink : column.Environment.palette.primary
                    }
                    onClicked: root.context.send(column.option.choiceText)
                }
            }
            // qmllint enable unqualified
        }
    }

    SequentialAnimation {
        id: lightUp
        PauseAnimation { duration: CompareBlockLooks.glow.delay }
        NumberAnimation {
            target: root
            property: "glow"
            to: 1
            duration: CompareBlockLooks.glow.duration
            easing: CompareBlockLooks.glow.easing
        }
    }

    Component.onCompleted: lightUp.start()
}
