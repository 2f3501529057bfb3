import QtQuick
import QtQuick.Layouts
import HelvaneUI

// Today's items on the phone, each open or done, and the night shift's
// setting with its window and how many open items it may take. `model` (a
// `PhoneNightShiftModel`, filled by the host) decides everything shown;
// the switch only mirrors the setting, and nothing reacts to a tap.
PhoneScreen {
    id: root

    readonly property PhoneNightShiftModel model: PhoneNightShiftModel {
        objectName: "phoneNightShiftModel"
    }
    readonly property var screenLook: PhoneMoreLooks.nightShift()
    readonly property var texts: model.texts

    title: model.title
    subtitle: model.subtitle
    back: model.back
    trailing: [
        ProvenanceBadge {
            provenance: root.model.provenance
            compact: true
        }
    ]

    Column {
        width: parent.width

        PhoneSection {
            objectName: "phoneNightShiftItems"
            width: parent.width

            Repeater {
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                model: root.model.todos
                Item {
                    id: item
                    required property var modelData
                    objectName: "phoneNightShiftItem"
                    width: parent ? parent.width : 0
                    height: Math.max(root.screenLook.itemMinHeight, line.implicitHeight)
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.title

                    RowLayout {
                        id: line
                        anchors.fill: parent
                        anchors.leftMargin: root.screenLook.paddingH
                        anchors.rightMargin: root.screenLook.paddingH
                        spacing: root.screenLook.spacing
                        Symbol {
                            objectName: "phoneNightShiftMark"
                            name: item.modelData.symbol
                            size: root.screenLook.markSize
                            color: PhoneMoreLooks.todoMarkColour(item.modelData.done, Environment.palette)
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: title.implicitHeight
                            // The strike line of a done item, in `muted`, under
                            // the same title's letters.
                            Text {
                                objectName: "phoneNightShiftStrike"
                                anchors.fill: parent
                                visible: item.modelData.done
                                textFormat: Text.PlainText
                                text: item.modelData.title
                                font.family: Fonts.family
                                font.pixelSize: root.screenLook.titleSize
                                font.strikeout: true
                                color: Environment.palette.muted
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                            Text {
                                id: title
                                objectName: "phoneNightShiftTitle"
                                width: parent.width
                                textFormat: Text.PlainText
                                text: item.modelData.title
                                font.family: Fonts.family
                                font.pixelSize: root.screenLook.titleSize
                                color: PhoneMoreLooks.todoTitleColour(item.modelData.done, Environment.palette)
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                        }
                    }
                    Rectangle {
                        objectName: "phoneNightShiftHairline"
                        visible: item.modelData.separator
                        x: root.screenLook.hairlineInset
                        y: parent.height - height
                        width: parent.width - x
                        height: root.screenLook.hairlineHeight
                        color: root.screenLook.hairline
                        antialiasing: true
                    }
                }
            }
        }

        PhoneSection {
            objectName: "phoneNightShiftSetting"
            width: parent.width
            header: root.texts.header
            footer: root.texts.footer

            Item {
                width: parent.width
                height: Math.max(root.screenLook.settingMinHeight, setting.implicitHeight)

                RowLayout {
                    id: setting
                    anchors.fill: parent
                    anchors.leftMargin: root.screenLook.paddingH
                    anchors.rightMargin: root.screenLook.paddingH
                    spacing: root.screenLook.spacing

                    Rectangle {
                        Layout.preferredWidth: root.screenLook.tileFrame
                        Layout.preferredHeight: root.screenLook.tileFrame
                        radius: root.screenLook.tileRadius
                        color: root.screenLook.tileFill
                        Symbol {
                            anchors.centerIn: parent
                            name: "moon.stars.fill"
                            size: root.screenLook.tileSymbol
                            color: Environment.palette.primary
                        }
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: root.screenLook.textSpacing
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            text: root.texts.workWhileSleep
                            font.family: Fonts.family
                            font.pixelSize: root.screenLook.titleSize
                            color: Environment.palette.primary
                            wrapMode: Text.Wrap
                        }
                        Text {
                            objectName: "phoneNightShiftWindow"
                            width: parent.width
                            textFormat: Text.PlainText
                            text: root.model.windowLine
                            font.family: Fonts.family
                            font.pixelSize: root.screenLook.windowSize
                            color: Environment.palette.secondary
                            wrapMode: Text.Wrap
                        }
                    }
                    Rectangle {
                        objectName: "phoneNightShiftSwitch"
                        Layout.preferredWidth: root.screenLook.trackWidth
                        Layout.preferredHeight: root.screenLook.trackHeight
                        radius: height / 2
                        color: PhoneMoreLooks.switchTrack(root.model.enabled)
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: root.model.switchLabel
                        Accessible.checked: root.model.enabled

                        Item {
                            objectName: "phoneNightShiftKnob"
                            readonly property real side: parent.height - 2 * root.screenLook.knobInset
                            x: root.model.enabled ? parent.width - side - root.screenLook.knobInset
                                                  : root.screenLook.knobInset
                            y: root.screenLook.knobInset
                            width: side
                            height: side
                            SoftShadow {
                                anchors.fill: parent
                                radius: width / 2
                                color: root.screenLook.knobShadow
                                blur: root.screenLook.knobShadowRadius
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: root.screenLook.knobFill
                            }
                        }
                    }
                }
            }
        }
    }
}
