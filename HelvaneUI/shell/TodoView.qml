pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The To-do page: the add row (the field, the plus button and the menu of
// projects and the shared plan), the hint of the project new to-dos go to,
// and the list of open to-dos with the completed ones in a folded group.
Item {
    id: root

    property TodoPage model: TodoPage {}
    // The completed group, folded when the page is first shown.
    property bool completedOpen: false

    readonly property var fonts: RoutePageLooks.fonts.todo

    objectName: "todoView"
    implicitWidth: 520
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        height: root.height
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 32
                radius: 9
                color: RoutePageLooks.iconTile

                AdaptiveTextField {
                    id: field
                    objectName: "todoField"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    controlled: true
                    placeholder: root.model.placeholder
                    text: root.model.draft
                    font: root.fonts.field
                    textColor: RoutePageLooks.tilePalette.primary
                    placeholderColor: RoutePageLooks.tilePalette.muted
                    onEdited: text => root.model.setDraft(text)
                    onSubmitted: root.model.add()
                }
            }
            StyledButton {
                id: addButton
                objectName: "todoAdd"
                buttonStyle: ButtonKinds.ProminentChip
                enabled: root.model.canAdd
                Accessible.name: root.model.addLabel
                onClicked: root.model.add()
                contentItem: Item {
                    implicitWidth: 20
                    implicitHeight: 16
                    Symbol {
                        anchors.centerIn: parent
                        name: "plus"
                        size: root.fonts.add.pixelSize
                        color: addButton.look.foreground
                    }
                }
            }
            FocusableButton {
                id: more
                objectName: "todoMenuButton"
                ringRadius: 6
                visible: root.model.showsMenu
                implicitWidth: 24
                implicitHeight: 26
                hoverEnabled: !root.Environment.isStaticRender
                Accessible.role: Accessible.ButtonMenu
                Accessible.name: root.model.menuLabel
                onClicked: menu.openUnder(more)
                background: Item {}
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: "ellipsis"
                        size: 13
                        color: root.Environment.palette.secondary
                        opacity: more.pressed ? 0.6 : 1
                    }
                }

                AppMenu {
                    id: menu
                    objectName: "todoMenu"

                    Instantiator {
                        model: root.model.menu
                        delegate: AppMenuItem {
                            required property var modelData
                            objectName: "todoMenuItem"
                            text: modelData.title
                            enabled: modelData.enabled
                            visible: modelData.kind !== "divider"
                            height: visible ? implicitHeight : 1
                            onTriggered: {
                                if (modelData.kind === "personal")
                                    root.model.choosePersonal()
                                else if (modelData.kind === "project")
                                    root.model.chooseProject(modelData.id)
                                else if (modelData.kind === "plan")
                                    root.model.prepareSharedPlan()
                            }
                        }
                        onObjectAdded: (index, object) => menu.insertItem(index, object)
                        onObjectRemoved: (index, object) => menu.removeItem(object)
                    }
                }
            }
        }
        Text {
            objectName: "todoHint"
            visible: root.model.hint.length > 0
            textFormat: Text.PlainText
            text: root.model.hint
            font: root.fonts.hint
            color: root.Environment.palette.secondary
        }
        AdaptiveScroll {
            objectName: "todoList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: list.implicitHeight

            ColumnLayout {
                id: list
                width: parent ? parent.width : root.width
                spacing: 0

                Text {
                    objectName: "todoEmptyNote"
                    visible: root.model.emptyNote.length > 0
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    textFormat: Text.PlainText
                    text: root.model.emptyNote
                    font: root.fonts.note
                    color: root.Environment.palette.secondary
                }
                Repeater {
                    model: root.model.openRows
                    delegate: TodoRow {
                        required property var modelData
                        row: modelData
                        page: root.model
                    }
                }
                FocusableButton {
                    id: group
                    objectName: "todoCompleted"
                    visible: root.model.completedTitle.length > 0
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    implicitWidth: contentItem.implicitWidth
                    implicitHeight: contentItem.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: root.model.completedTitle
                    onClicked: root.completedOpen = !root.completedOpen
                    background: Item {}
                    contentItem: Row {
                        spacing: 4
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.completedOpen ? "chevron.down" : "chevron.right"
                            size: 9
                            color: root.Environment.palette.secondary
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: root.model.completedTitle
                            font: root.fonts.group
                            color: root.Environment.palette.secondary
                        }
                    }
                }
                Repeater {
                    model: root.completedOpen ? root.model.completedRows : []
                    delegate: TodoRow {
                        required property var modelData
                        row: modelData
                        page: root.model
                    }
                }
            }
        }
    }
}
