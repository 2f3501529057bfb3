import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The tidy form's script: the editor with the host's deck hints over an
// empty script, and on a host with talks the rule and the file line, all on
// one card.
Rectangle {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var card: model.card
    readonly property var sizes: SetupLook.sizes

    radius: sizes.cardRadius
    color: card.scriptFill
    Behavior on color {
        enabled: SetupLook.cardMotion.animated && !root.Environment.reduceMotion && !root.Environment.isStaticRender
        ColorAnimation { duration: SetupLook.cardMotion.duration; easing: SetupLook.cardMotion.easing }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SetupEditor {
            objectName: "scriptEditor"
            Layout.fillWidth: true
            Layout.fillHeight: true
            card: root.card.scriptCard
            text: root.model.script
            placeholder: root.card.scriptPlaceholder
            onEdited: (text) => root.model.script = text

            HostView {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: root.sizes.deckHintPadding
                view: root.card.deckHint
            }
        }
        Rectangle {
            Layout.fillWidth: true
            visible: root.card.scriptCard
            implicitHeight: root.sizes.ruleHeight
            color: root.card.ruleColour
        }
        FileLine {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: root.sizes.lineHeight
            visible: root.card.scriptCard
            model: root.model
        }
    }
}
