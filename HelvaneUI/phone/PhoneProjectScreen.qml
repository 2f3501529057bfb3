import QtQuick
import HelvaneUI

// One project on the phone: its counters, the tab picker and, on the
// Activity tab, its agents grouped by where they run. `model` (a
// `PhoneProjectModel`, made with the screen and gone with it) holds the
// selected tab and the expanded groups and decides everything shown.
PhoneScreen {
    id: root

    readonly property PhoneProjectModel model: PhoneProjectModel {
        objectName: "phoneProjectModel"
    }
    readonly property var screenLook: PhoneScreenLooks.project()
    readonly property var texts: model.texts

    title: model.title
    subtitle: model.subtitle
    back: texts.back
    bottomInset: screenLook.bottomInset
    trailing: [
        GlassIconButton {
            objectName: "phoneProjectMore"
            symbol: "ellipsis"
            label: root.texts.more
        }
    ]

    Column {
        width: parent.width

        PhoneCounters {
            objectName: "phoneProjectCounters"
            width: parent.width
            items: root.model.counters
        }
        Item {
            width: parent.width
            height: root.screenLook.pickerTop
        }
        PhoneSegmented {
            objectName: "phoneProjectTabs"
            width: parent.width
            options: root.model.tabs
            selection: root.model.tab
            label: function (option) { return root.model.tabLabel(option) }
            onSelectionChanged: root.model.tab = selection
        }

        Item {
            width: parent.width
            visible: root.model.notice.length > 0
            height: visible ? root.screenLook.noticeTop : 0
        }
        StateContainer {
            objectName: "phoneProjectNotice"
            width: parent.width
            visible: root.model.notice.length > 0
            viewState: ({ "case": "empty", "text": root.model.notice })
        }

        Repeater {
            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            model: root.model.groups
            PhoneSection {
                id: group
                required property var modelData
                objectName: "phoneProjectGroup"
                width: parent ? parent.width : 0
                header: modelData.header

                Repeater {
                    model: group.modelData.rows
                    FocusableButton {
                        id: agentButton
                        required property var modelData
                        objectName: "phoneProjectAgentRow"
                        width: parent ? parent.width : 0
                        implicitHeight: implicitContentHeight
                        Accessible.role: Accessible.Button
                        Accessible.name: PhoneLooks.rowLabel(modelData.title, modelData.subtitle)
                        onClicked: root.model.openAgent(modelData.id)
                        contentItem: PhoneRow {
                            title: agentButton.modelData.title
                            subtitle: agentButton.modelData.subtitle
                            icon: RowIcons.provider(agentButton.modelData.provider)
                            separator: agentButton.modelData.separator
                            trailing: Component {
                                StateTrailingMark {
                                    mark: PhoneStateMarks.of(agentButton.modelData.state, Environment.palette)
                                }
                            }
                        }
                    }
                }
                FocusableButton {
                    objectName: "phoneProjectToggle"
                    visible: group.modelData.toggle.length > 0
                    width: parent ? parent.width : 0
                    height: visible ? root.screenLook.toggleHeight : 0
                    leftPadding: root.screenLook.togglePaddingH
                    rightPadding: root.screenLook.togglePaddingH
                    Accessible.role: Accessible.Button
                    Accessible.name: group.modelData.toggle
                    onClicked: root.model.toggle(group.modelData.environment)
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: group.modelData.toggle
                        verticalAlignment: Text.AlignVCenter
                        font.family: Fonts.family
                        font.pixelSize: root.screenLook.toggleSize
                        color: root.screenLook.toggleColour
                    }
                }
            }
        }
    }
}
