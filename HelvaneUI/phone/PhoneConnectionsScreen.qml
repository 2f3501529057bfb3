import QtQuick
import HelvaneUI

// What one project may use on the phone: the accounts it is connected to,
// the skills it can draw on, and "Find a tool". `model` (a
// `PhoneConnectionsModel`, filled by the host) decides everything shown;
// the rows only show, and the button only calls the model.
PhoneScreen {
    id: root

    readonly property PhoneConnectionsModel model: PhoneConnectionsModel {
        objectName: "phoneConnectionsModel"
    }
    readonly property var screenLook: PhoneMoreLooks.connections()
    readonly property var texts: model.texts

    title: model.title
    subtitle: model.subtitle
    back: model.back
    trailing: [
        ProvenanceBadge {
            objectName: "phoneConnectionsBadge"
            provenance: root.model.provenance
            compact: true
        }
    ]

    Column {
        width: parent.width

        PhoneSection {
            objectName: "phoneConnectionsAccounts"
            width: parent.width
            header: root.texts.accountsHeader
            footer: root.texts.accountsFooter

            Repeater {
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                model: root.model.connections
                PhoneRow {
                    id: connectionRow
                    required property var modelData
                    objectName: "phoneConnectionRow"
                    title: modelData.title
                    subtitle: modelData.subtitle
                    icon: RowIcons.brand(modelData.brand)
                    separator: modelData.separator
                    trailing: Component {
                        Row {
                            spacing: root.screenLook.trailingSpacing
                            Rectangle {
                                objectName: "phoneConnectionDot"
                                anchors.verticalCenter: parent.verticalCenter
                                width: root.screenLook.dotSize
                                height: width
                                radius: width / 2
                                color: PhoneMoreLooks.statusDot(connectionRow.modelData.healthy, Environment.palette)
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: connectionRow.modelData.status
                                font.family: Fonts.family
                                font.pixelSize: root.screenLook.statusSize
                                color: Environment.palette.secondary
                            }
                            Chevron {
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }

        PhoneSection {
            objectName: "phoneConnectionsSkills"
            width: parent.width
            header: root.texts.skillsHeader
            footer: root.texts.skillsFooter

            Repeater {
                // qmllint disable unqualified
                model: root.model.skills
                PhoneRow {
                    required property var modelData
                    objectName: "phoneSkillRow"
                    title: modelData.title
                    subtitle: modelData.subtitle
                    icon: RowIcons.symbol(modelData.symbol)
                    separator: modelData.separator
                }
            }
        }

        Item {
            width: parent.width
            height: root.screenLook.buttonTop
        }
        StyledButton {
            objectName: "phoneConnectionsFindTool"
            width: parent.width
            buttonStyle: ButtonKinds.PhoneProminent
            text: root.texts.findTool
            onClicked: root.model.findTool()
        }
    }
}
