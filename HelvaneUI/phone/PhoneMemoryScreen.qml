import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A project's shared memory on the phone: the latest checkpoint on a card,
// the shared plan and the decisions taken. `model` (a `PhoneMemoryModel`,
// filled by the host) decides everything shown; the chevrons only mark the
// rows, and nothing reacts to a tap.
PhoneScreen {
    id: root

    readonly property PhoneMemoryModel model: PhoneMemoryModel {
        objectName: "phoneMemoryModel"
    }
    readonly property var screenLook: PhoneMoreLooks.memory()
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

        Rectangle {
            objectName: "phoneMemoryCheckpoint"
            width: parent.width
            height: checkpoint.implicitHeight
            radius: root.screenLook.cardRadius
            color: root.screenLook.cardFill

            Column {
                id: checkpoint
                width: parent.width
                padding: root.screenLook.cardPadding
                spacing: root.screenLook.cardSpacing
                Text {
                    width: parent.width - 2 * parent.padding
                    textFormat: Text.PlainText
                    text: root.model.checkpointTime
                    font.family: Fonts.family
                    font.pixelSize: root.screenLook.timeSize
                    color: Environment.palette.secondary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "phoneMemoryCheckpointTitle"
                    width: parent.width - 2 * parent.padding
                    textFormat: Text.PlainText
                    text: root.model.checkpointTitle
                    font.family: Fonts.family
                    font.pixelSize: root.screenLook.titleSize
                    font.weight: Font.Bold
                    color: Environment.palette.primary
                    wrapMode: Text.Wrap
                }
                Repeater {
                    // Qt 6.4's linter does not see the ids of the enclosing file
                    // inside an inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    model: root.model.checkpointItems
                    RowLayout {
                        required property var modelData
                        objectName: "phoneMemoryCheckpointItem"
                        width: checkpoint.width - 2 * checkpoint.padding
                        spacing: root.screenLook.itemSpacing
                        Symbol {
                            name: parent.modelData.symbol
                            size: root.screenLook.itemSize
                            color: PhoneMoreLooks.checkpointMarkColour(parent.modelData.done, Environment.palette)
                        }
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: parent.modelData.text
                            font.family: Fonts.family
                            font.pixelSize: root.screenLook.itemSize
                            color: PhoneMoreLooks.checkpointTextColour(parent.modelData.done, Environment.palette)
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }

        PhoneSection {
            objectName: "phoneMemoryPlan"
            width: parent.width
            header: root.model.planHeader

            Repeater {
                // qmllint disable unqualified
                model: root.model.plan
                PhoneRow {
                    required property var modelData
                    objectName: "phoneMemoryPlanRow"
                    title: modelData.title
                    subtitle: modelData.subtitle
                    icon: RowIcons.provider(modelData.provider)
                    separator: modelData.separator
                }
            }
        }

        PhoneSection {
            objectName: "phoneMemoryDecisions"
            width: parent.width
            header: root.texts.decisionsHeader

            Repeater {
                // qmllint disable unqualified
                model: root.model.decisions
                PhoneRow {
                    required property var modelData
                    objectName: "phoneMemoryDecisionRow"
                    title: modelData.title
                    subtitle: modelData.subtitle
                    icon: RowIcons.symbol("checkmark.seal")
                    separator: modelData.separator
                }
            }
        }
    }
}
