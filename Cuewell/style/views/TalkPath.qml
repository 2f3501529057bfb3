import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The road a spoken sample takes: the user talks, this computer writes it
// down, the user's AI finds the style; the step under way is lit.
Item {
    id: root

    property var steps: []
    readonly property motion litMotion: StyleMotion.lit(root.Environment.reduceMotion)

    implicitHeight: row.implicitHeight + StyleSizes.pathTop

    Rectangle {
        width: root.width
        height: 1
        color: StyleSizes.faintFill
    }

    RowLayout {
        id: row
        y: StyleSizes.pathTop
        width: root.width
        spacing: StyleSizes.pathSpacing

        Repeater {
            model: root.steps
            // qmllint disable unqualified
            delegate: RowLayout {
                id: step
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: StyleSizes.pathSpacing

                Symbol {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: StyleSizes.pathIconFrame
                    visible: step.index > 0
                    name: "chevron.right"
                    size: StyleSizes.arrowSize
                    color: Look.faint
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: StyleSizes.pathStepSpacing
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: StyleSizes.pathIconFrame
                        implicitHeight: StyleSizes.pathIconFrame
                        radius: width / 2
                        color: step.modelData.lit ? StyleSizes.pathLitFill : StyleSizes.pathFill
                        Behavior on color {
                            enabled: !root.Environment.isStaticRender
                            ColorAnimation { duration: root.litMotion.duration; easing: root.litMotion.easing }
                        }
                        Symbol {
                            anchors.centerIn: parent
                            visible: step.modelData.markId.length === 0
                            name: step.modelData.symbol.length > 0 ? step.modelData.symbol : "sparkles"
                            size: StyleSizes.pathIcon
                            color: step.modelData.lit ? Look.good : Look.soft
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            visible: step.modelData.markId.length > 0
                            width: StyleSizes.pathMarkFrame
                            height: StyleSizes.pathMarkFrame
                            radius: StyleSizes.markRadius
                            color: "white"
                            BrandLogo {
                                anchors.centerIn: parent
                                markId: step.modelData.markId.length > 0 ? step.modelData.markId : "claude"
                                size: StyleSizes.chatMark
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: StyleSizes.pathTextSpacing
                        AppText {
                            Layout.fillWidth: true
                            text: step.modelData.title
                            size: StyleSizes.pathTitle
                            font.weight: Font.DemiBold
                            color: step.modelData.lit ? Look.text : Look.soft
                            wraps: true
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: step.modelData.detail
                            size: StyleSizes.pathDetail
                            color: Look.faint
                            wraps: true
                        }
                    }
                }
            }
        }
    }
}
