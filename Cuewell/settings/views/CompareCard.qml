import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// How the models of the user's plans did in our measurement: one row per
// model, fastest first, with a bar of how soon the first words came and the
// right answers; clicking a row makes its model the prompter's.
ColumnLayout {
    id: root

    required property CompareCardModel compare

    spacing: root.compare.spacing

    ColumnLayout {
        Layout.fillWidth: true
        spacing: root.compare.headerSpacing
        AppText {
            text: root.compare.title
            size: root.compare.titleSize
            font.weight: Font.DemiBold
        }
        AppText {
            Layout.fillWidth: true
            text: root.compare.about
            size: root.compare.aboutSize
            color: Look.soft
            wraps: true
        }
    }

    ColumnLayout {
        objectName: "rows"
        Layout.fillWidth: true
        Layout.leftMargin: -root.compare.rowInset
        Layout.rightMargin: -root.compare.rowInset
        spacing: root.compare.rowSpacing
        Repeater {
            model: root.compare.rows
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
            AppButton {
                id: row
                required property var modelData
                required property int index
                objectName: "row" + index
                Layout.fillWidth: true
                implicitHeight: root.compare.rowHeight
                buttonStyle: AppButtonKinds.Link
                onClicked: root.compare.use(index)
                leftPadding: root.compare.rowInset
                rightPadding: root.compare.rowInset
                background: Rectangle {
                    radius: root.compare.rowRadius
                    color: row.modelData.on ? root.compare.onFill : "transparent"
                }
                contentItem: RowLayout {
                    spacing: root.compare.itemSpacing
                    Symbol {
                        name: row.modelData.on ? "checkmark.circle.fill" : "circle"
                        size: root.compare.symbolSize
                        color: row.modelData.on ? Look.good : Look.faint
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: root.compare.nameSpacing
                        AppText {
                            text: row.modelData.name
                            size: root.compare.nameSize
                            font.weight: Font.DemiBold
                        }
                        Row {
                            spacing: root.compare.lineSpacing
                            AppText {
                                text: row.modelData.plus
                                size: root.compare.lineSize
                                color: Look.good
                            }
                            AppText {
                                visible: text.length > 0
                                text: row.modelData.minus
                                size: root.compare.lineSize
                                color: Look.warn
                            }
                        }
                    }
                    Item {
                        implicitWidth: root.compare.barFrame
                        implicitHeight: root.compare.barHeight
                        Rectangle {
                            objectName: "bar"
                            width: row.modelData.barWidth
                            height: parent.height
                            radius: height / 2
                            color: root.compare.barOff
                            gradient: row.modelData.on ? pearl : null
                        }
                    }
                    AppText {
                        Layout.preferredWidth: root.compare.firstFrame
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.first
                        size: root.compare.firstSize
                        font.weight: Font.DemiBold
                    }
                    AppText {
                        Layout.preferredWidth: root.compare.rightFrame
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.right
                        size: root.compare.rightSize
                        color: Look.soft
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                            ToolTip.text: root.compare.rightHelp
                            ToolTip.visible: HoverMoves.pointed
                        }
                    }
                }
            }
        }
    }

    Gradient {
        id: pearl
        GradientStop { position: 0; color: Look.pearlTop }
        GradientStop { position: 1; color: Look.pearlBottom }
    }
}
