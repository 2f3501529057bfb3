import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One agent on the phone: which AI it is and in what state, its latest
// event, the details, two entries for live output and evidence that open
// nothing yet, and Pause and Stop while it is active. `model` (a
// `PhoneAgentModel`) decides everything shown; the buttons only call it.
PhoneScreen {
    id: root

    readonly property PhoneAgentModel model: PhoneAgentModel {
        objectName: "phoneAgentModel"
    }
    readonly property var screenLook: PhoneScreenLooks.agent()
    readonly property var texts: model.texts

    title: model.title
    subtitle: model.subtitle
    back: model.back

    component DetailValue: Text {
        id: detail
        property string value
        readonly property var look: PhoneScreenLooks.agent()
        textFormat: Text.PlainText
        text: detail.value
        font.family: Fonts.family
        font.pixelSize: detail.look.valueSize
        color: Environment.palette.secondary
        maximumLineCount: 1
    }

    Column {
        width: parent.width

        RowLayout {
            objectName: "phoneAgentHeader"
            width: parent.width
            spacing: root.screenLook.headerSpacing
            ProviderTile {
                objectName: "phoneAgentTile"
                provider: root.model.provider
                size: root.screenLook.tileSize
                running: root.model.active
            }
            Column {
                Layout.fillWidth: true
                spacing: root.screenLook.nameSpacing
                Text {
                    objectName: "phoneAgentProvider"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.model.providerName
                    font.family: Fonts.family
                    font.pixelSize: root.screenLook.nameSize
                    font.weight: Font.DemiBold
                    color: Environment.palette.primary
                    elide: Text.ElideRight
                }
                StateTrailingMark {
                    objectName: "phoneAgentState"
                    mark: PhoneStateMarks.of(root.model.state, Environment.palette)
                }
            }
        }

        PhoneSection {
            objectName: "phoneAgentNow"
            width: parent.width
            header: root.texts.now
            PhoneRow {
                objectName: "phoneAgentEvent"
                icon: RowIcons.symbol("waveform.path.ecg")
                title: root.model.lastEvent
                subtitle: root.texts.latestEvent
                trailing: null
            }
        }

        PhoneSection {
            objectName: "phoneAgentDetails"
            width: parent.width
            header: root.texts.details
            PhoneRow {
                icon: RowIcons.symbol("person")
                title: root.texts.owner
                separator: true
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                trailing: Component {
                    DetailValue { value: root.model.owner }
                }
            }
            PhoneRow {
                objectName: "phoneAgentRunsOn"
                icon: RowIcons.symbol("server.rack")
                title: root.texts.runsOn
                separator: true
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                trailing: Component {
                    DetailValue { objectName: "phoneAgentRunsOnValue"; value: root.model.environmentLabel }
                }
            }
            PhoneRow {
                icon: RowIcons.symbol("folder")
                title: root.texts.project
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                trailing: Component {
                    DetailValue { value: root.model.projectName }
                }
            }
        }

        PhoneSection {
            objectName: "phoneAgentLive"
            width: parent.width
            footer: root.texts.liveFooter
            PhoneRow {
                objectName: "phoneAgentLiveOutput"
                icon: RowIcons.symbol("terminal")
                title: root.texts.liveOutput
                separator: true
            }
            PhoneRow {
                objectName: "phoneAgentEvidence"
                icon: RowIcons.symbol("checkmark.seal")
                title: root.texts.evidence
            }
        }

        Item {
            width: parent.width
            visible: root.model.active
            height: visible ? root.screenLook.controlsTop : 0
        }
        RowLayout {
            objectName: "phoneAgentControls"
            visible: root.model.active
            width: parent.width
            spacing: root.screenLook.controlsSpacing
            StyledButton {
                objectName: "phoneAgentPause"
                Layout.fillWidth: true
                buttonStyle: ButtonKinds.PhoneSecondary
                text: root.texts.pause
                onClicked: root.model.pause()
            }
            StyledButton {
                objectName: "phoneAgentStop"
                Layout.fillWidth: true
                buttonStyle: ButtonKinds.PhoneDestructive
                text: root.texts.stop
                onClicked: root.model.stop()
            }
        }
    }
}
