import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The tidy setup card: the header row (the Meeting/Presentation switch, the
// status, sign-in, Start, close) over the body: the left column with a
// status too long for the header, the host's work row and the brief, the
// script, the talk editor, the earlier briefs or the options, and the
// choices column at the right.
ColumnLayout {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var header: model.header
    readonly property var card: model.card
    readonly property var sizes: SetupLook.sizes

    spacing: sizes.tidySpacing
    // A status that does not fit on one line beside the switch, Start and
    // close is read whole at the top of the left column instead: beside
    // Start it would make the header taller and push the choices column
    // past the card's end.
    readonly property bool statusBeside: header.status.length === 0 || SetupLook.fitsBeside(
        headerRow.width, [modeSwitch.implicitWidth, actions.buttonsWidth,
                          statusAbove.implicitWidth + sizes.headerSpacing], sizes.headerSpacing)

    RowLayout {
        id: headerRow
        Layout.fillWidth: true
        spacing: root.sizes.headerSpacing

        Segmented {
            id: modeSwitch
            objectName: "modeSwitch"
            leftTitle: root.header.meetingTitle
            leftSymbol: root.header.meetingSymbol
            rightTitle: root.header.scriptTitle
            rightSymbol: root.header.scriptSymbol
            rightOn: root.header.scriptOn
            onPick: (right) => root.model.pickMode(right)
        }
        SetupActions {
            id: actions
            Layout.fillWidth: true
            spacing: root.sizes.headerSpacing
            model: root.model
            statusBeside: root.statusBeside
            statusWraps: false
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        RowLayout {
            id: body
            objectName: "setupBody"
            anchors.fill: parent
            spacing: root.sizes.bodySpacing

            // The body of a new mode comes in with a fade, a little late;
            // the mode the card is made with shows at once.
            readonly property int mode: root.model.mode
            property bool made: false
            Component.onCompleted: made = true
            onModeChanged: {
                if (made && SetupLook.bodyIn.animated && !root.Environment.reduceMotion
                        && !root.Environment.isStaticRender) {
                    enter.restart()
                }
            }
            NumberAnimation {
                id: enter
                target: body
                property: "opacity"
                from: 0
                to: 1
                duration: SetupLook.bodyIn.duration + SetupLook.bodyIn.delay
                easing: SetupLook.bodyIn.easing
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: root.sizes.leftSpacing

                SetupStatus {
                    id: statusAbove
                    objectName: "status"
                    Layout.fillWidth: true
                    visible: !root.statusBeside
                    horizontalAlignment: Text.AlignLeft
                    model: root.model
                }
                // A row 24 high, or as high as the host's row asks for (its
                // chips with a line under them).
                HostView {
                    objectName: "workRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(root.sizes.workRowHeight, implicitHeight)
                    visible: shown
                    view: root.card.workRow
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ScriptCard {
                        objectName: "scriptCard"
                        anchors.fill: parent
                        visible: root.card.pane === SetupKinds.Script
                        model: root.model
                    }
                    PaneFade {
                        anchors.fill: parent
                        shown: root.card.pane === SetupKinds.Options
                        OptionsPanel {
                            objectName: "optionsPanel"
                            anchors.fill: parent
                            model: root.model
                        }
                    }
                    PaneFade {
                        anchors.fill: parent
                        shown: root.card.pane === SetupKinds.Talk
                        SetupEditor {
                            objectName: "talkEditor"
                            anchors.fill: parent
                            text: root.model.talk
                            placeholder: root.card.talkPlaceholder
                            onEdited: (text) => root.model.talk = text
                        }
                    }
                    PaneFade {
                        anchors.fill: parent
                        shown: root.card.pane === SetupKinds.Briefs
                        BriefList {
                            objectName: "briefList"
                            anchors.fill: parent
                            model: root.model
                        }
                    }
                    PaneFade {
                        anchors.fill: parent
                        shown: root.card.pane === SetupKinds.Brief
                        BriefCard {
                            objectName: "briefCard"
                            anchors.fill: parent
                            model: root.model
                        }
                    }
                    EarlierButton {
                        objectName: "earlier"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        model: root.model
                        shown: root.card.earlier
                        symbol: root.card.earlierSymbol
                        colour: root.card.earlierColour
                    }
                }
            }

            ChoicesColumn {
                objectName: "choices"
                Layout.preferredWidth: root.sizes.choicesWidth
                Layout.fillHeight: true
                model: root.model
            }
        }
    }
}
