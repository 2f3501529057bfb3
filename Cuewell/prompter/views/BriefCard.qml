import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The tidy form's brief: the editor, a rule and the line of the call's
// files on one card, which brightens while files are dragged over the panel.
Rectangle {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var card: model.card
    readonly property var sizes: SetupLook.sizes

    radius: sizes.cardRadius
    color: card.briefFill
    Behavior on color {
        enabled: SetupLook.cardMotion.animated && !root.Environment.reduceMotion && !root.Environment.isStaticRender
        ColorAnimation { duration: SetupLook.cardMotion.duration; easing: SetupLook.cardMotion.easing }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SetupEditor {
            objectName: "briefEditor"
            Layout.fillWidth: true
            Layout.fillHeight: true
            card: true
            text: root.model.brief
            placeholder: root.card.briefPlaceholder
            onEdited: (text) => root.model.brief = text
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: root.sizes.ruleHeight
            color: root.card.ruleColour
        }
        FileLine {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: root.sizes.lineHeight
            model: root.model
        }
    }
}
