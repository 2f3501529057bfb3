import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The people of the workspace on the phone: the counters, a search field
// that keeps what is typed and lists the members whose name holds it, and
// the members with their devices, agents and providers. `model` (a
// `PhoneTeamModel`, filled by the host) decides everything shown; the
// rows and "Invite" do nothing.
PhoneScreen {
    id: root

    readonly property PhoneTeamModel model: PhoneTeamModel {
        objectName: "phoneTeamModel"
    }
    readonly property var screenLook: PhoneMoreLooks.team()
    readonly property var texts: model.texts

    title: model.title
    subtitle: model.subtitle
    back: model.back
    trailing: [
        GlassIconButton {
            objectName: "phoneTeamInvite"
            symbol: "person.badge.plus"
            label: root.texts.invite
        }
    ]

    Column {
        width: parent.width

        PhoneCounters {
            objectName: "phoneTeamCounters"
            width: parent.width
            items: root.model.counters
        }
        Item {
            width: parent.width
            height: root.screenLook.searchTop
        }
        Rectangle {
            objectName: "phoneTeamSearch"
            width: parent.width
            height: root.screenLook.searchHeight
            radius: height / 2
            color: root.screenLook.searchFill

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: root.screenLook.searchPaddingH
                anchors.rightMargin: root.screenLook.searchPaddingH
                spacing: root.screenLook.searchSpacing
                Symbol {
                    name: "magnifyingglass"
                    size: root.screenLook.searchSize
                    color: Environment.palette.secondary
                }
                AdaptiveTextField {
                    objectName: "phoneTeamSearchField"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    placeholder: root.texts.search
                    text: root.model.query
                    font.family: Fonts.family
                    font.pixelSize: root.screenLook.searchSize
                    onTextChanged: root.model.query = text
                }
            }
        }

        PhoneSection {
            objectName: "phoneTeamMembers"
            width: parent.width
            footer: root.model.footer

            Repeater {
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                model: root.model.members
                PhoneRow {
                    id: memberRow
                    required property var modelData
                    objectName: "phoneTeamMemberRow"
                    title: modelData.name
                    subtitle: modelData.subtitle
                    icon: RowIcons.initial(modelData.name)
                    separator: modelData.separator
                    trailing: Component {
                        Row {
                            spacing: root.screenLook.trailingSpacing
                            ProviderDiscs {
                                anchors.verticalCenter: parent.verticalCenter
                                providers: memberRow.modelData.providers
                                look: root.screenLook
                                markName: "phoneTeamProviderMark"
                            }
                            Chevron {
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }
    }
}
