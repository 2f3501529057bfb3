import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A button that shows the chosen language and opens the searchable list
// below it; picking in the list closes it.
AppButton {
    id: root

    required property LanguagesModel languages
    property bool other: false
    property string label
    signal picked(string language)

    buttonStyle: AppButtonKinds.Secondary
    text: label
    rightPadding: look.paddingH + StyleSizes.chevronSize + StyleSizes.buttonSpacing
    Accessible.name: label
    onClicked: popup.open()

    Symbol {
        anchors.right: parent.right
        anchors.rightMargin: root.look.paddingH
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.up.chevron.down"
        size: StyleSizes.chevronSize
        color: Look.faint
    }

    Popup {
        id: popup
        y: root.height + 4
        x: root.width - width
        padding: 0
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            color: Look.card
            radius: StyleSizes.entryRadius
            border.width: 1
            border.color: Look.stroke
        }
        // qmllint disable unqualified
        contentItem: Loader {
            active: popup.visible
            sourceComponent: LanguageList {
                languages: root.languages
                other: root.other
                onPicked: language => {
                    popup.close()
                    root.picked(language)
                }
            }
        }
    }
}
