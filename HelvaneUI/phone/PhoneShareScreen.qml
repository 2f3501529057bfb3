import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A request on the phone to use a jointly owned connection in another
// project: who approved the direct grant so far and, as the other way,
// result-only delegation. `model` (a `PhoneShareModel`, filled by the host)
// decides everything shown; nothing here reacts to a tap.
PhoneScreen {
    id: root

    readonly property PhoneShareModel model: PhoneShareModel {
        objectName: "phoneShareModel"
    }
    readonly property var screenLook: PhoneMoreLooks.share()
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

        RowLayout {
            objectName: "phoneShareHead"
            width: parent.width
            spacing: root.screenLook.headSpacing

            Rectangle {
                Layout.preferredWidth: root.screenLook.tileFrame
                Layout.preferredHeight: root.screenLook.tileFrame
                radius: root.screenLook.tileRadius
                color: root.screenLook.tileFill
                BrandLogo {
                    objectName: "phoneShareMark"
                    anchors.centerIn: parent
                    markId: root.model.mark
                    size: root.screenLook.tileLogo
                }
            }
            Column {
                Layout.fillWidth: true
                spacing: root.screenLook.headTextSpacing
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.texts.direct
                    font.family: Fonts.family
                    font.pixelSize: root.screenLook.directSize
                    font.weight: Font.DemiBold
                    color: Environment.palette.primary
                    wrapMode: Text.Wrap
                }
                Row {
                    objectName: "phoneShareApproval"
                    readonly property color tint: PhoneMoreLooks.approvalColour(root.model.allApproved,
                                                                                Environment.palette)
                    spacing: root.screenLook.headTextSpacing
                    Symbol {
                        objectName: "phoneShareApprovalSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.model.approvalSymbol
                        size: root.screenLook.approvalSize
                        color: parent.tint
                    }
                    Text {
                        objectName: "phoneShareApprovalText"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.model.approvalText
                        font.family: Fonts.family
                        font.pixelSize: root.screenLook.approvalSize
                        color: parent.tint
                    }
                }
            }
        }

        PhoneSection {
            objectName: "phoneShareApprovals"
            width: parent.width
            header: root.texts.approvalsHeader
            footer: root.texts.approvalsFooter

            Repeater {
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                model: root.model.owners
                PhoneRow {
                    id: ownerRow
                    required property var modelData
                    objectName: "phoneShareOwnerRow"
                    title: modelData.name
                    icon: RowIcons.symbol("person.crop.circle")
                    separator: modelData.separator
                    trailing: Component {
                        Symbol {
                            objectName: "phoneShareOwnerMark"
                            name: ownerRow.modelData.symbol
                            size: root.screenLook.ownerMarkSize
                            color: PhoneMoreLooks.ownerMarkColour(ownerRow.modelData.approved, Environment.palette)
                        }
                    }
                }
            }
        }

        PhoneSection {
            objectName: "phoneShareDelegation"
            width: parent.width
            header: root.texts.delegationHeader

            Column {
                width: parent.width
                padding: root.screenLook.delegationPadding
                spacing: root.screenLook.delegationSpacing
                Text {
                    objectName: "phoneShareNote"
                    width: parent.width - 2 * parent.padding
                    textFormat: Text.PlainText
                    text: root.model.delegationNote
                    font.family: Fonts.family
                    font.pixelSize: root.screenLook.noteSize
                    color: Environment.palette.primary
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width - 2 * parent.padding
                    textFormat: Text.PlainText
                    text: root.texts.delegationTerms
                    font.family: Fonts.family
                    font.pixelSize: root.screenLook.termsSize
                    color: Environment.palette.secondary
                    wrapMode: Text.Wrap
                }
            }
        }

        Item {
            width: parent.width
            height: root.screenLook.buttonTop
        }
        StyledButton {
            objectName: "phoneShareRequest"
            width: parent.width
            buttonStyle: ButtonKinds.PhoneProminent
            text: root.texts.request
        }
    }
}
