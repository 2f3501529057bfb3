import QtQuick
import QtQuick.Layouts
import Cuewell

// The settings' General page: where the prompter sits, how it gives way,
// the updates, opening at login and on hover, the two shortcuts, the tour and the setup again.
ColumnLayout {
    id: root

    required property GeneralTab general

    spacing: ShortcutSizes.pageSpacing

    Component.onCompleted: root.general.reread()

    ChoiceCard {
        objectName: "placementCard"
        Layout.fillWidth: true
        title: root.general.placementTitle
        note: root.general.placementNote
        choices: root.general.placements
        chosen: root.general.placementIndex
        pickerName: "placementPicker"
        onPicked: (index) => root.general.choosePlacement(index)
    }

    ChoiceCard {
        objectName: "wayCard"
        Layout.fillWidth: true
        title: root.general.wayTitle
        note: root.general.wayNote
        choices: root.general.ways
        chosen: root.general.wayIndex
        pickerName: "wayPicker"
        onPicked: (index) => root.general.chooseWay(index)
    }

    UpdatesCardView {
        objectName: "updatesCard"
        Layout.fillWidth: true
        updates: root.general.updates
    }

    SwitchCard {
        objectName: "loginCard"
        Layout.fillWidth: true
        title: root.general.loginTitle
        note: root.general.loginNote
        on: root.general.atLogin
        warning: root.general.loginError
        switchName: "loginSwitch"
        onTurned: (on) => root.general.setAtLogin(on)
    }

    SwitchCard {
        objectName: "hoverCard"
        Layout.fillWidth: true
        title: root.general.hoverTitle
        note: root.general.hoverNote
        on: root.general.hoverOpen
        switchName: "hoverSwitch"
        onTurned: (on) => root.general.setHoverOpen(on)
    }

    Repeater {
        model: root.general.shortcuts.cards
        ShortcutCard {
            required property ShortcutCardModel modelData
            Layout.fillWidth: true
            card: modelData
        }
    }

    ActionCard {
        objectName: "tourCard"
        Layout.fillWidth: true
        title: root.general.tourTitle
        label: root.general.tourLabel
        buttonName: "showTour"
        onChosen: root.general.showTour()
    }

    ActionCard {
        objectName: "setupCard"
        Layout.fillWidth: true
        title: root.general.setupTitle
        text: root.general.setupNote
        label: root.general.setupLabel
        buttonName: "showSetup"
        onChosen: root.general.showSetup()
    }
}
