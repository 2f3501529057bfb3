import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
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
        objectName: "chevron"
        anchors.right: parent.right
        anchors.rightMargin: root.look.paddingH
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.up.chevron.down"
        size: StyleSizes.chevronSize
        leastLineWidth: StyleSizes.chevronLineWidth
        color: Look.faint
    }

    // The list opens below the button, its arrow pointing up at the
    // button's middle.
    Popup {
        id: popup
        // Where the arrow's tip is, across the list, kept clear of the
        // rounded corners.
        readonly property real tip: Math.max(StyleSizes.entryRadius + StyleSizes.arrowWidth / 2,
            Math.min(width - StyleSizes.entryRadius - StyleSizes.arrowWidth / 2, root.width / 2 - x))
        y: root.height
        x: root.width - width
        padding: 0
        topPadding: StyleSizes.arrowHeight
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Item {
            Rectangle {
                y: StyleSizes.arrowHeight
                width: parent.width
                height: parent.height - StyleSizes.arrowHeight
                color: Look.card
                radius: StyleSizes.entryRadius
                border.width: 1
                border.color: Look.stroke
            }
            SmoothShape {
                objectName: "listArrow"
                width: parent.width
                height: StyleSizes.arrowHeight + 1
                // The base covers the list's edge under it, so the arrow and
                // the list are one outline.
                ShapePath {
                    fillColor: Look.card
                    strokeColor: "transparent"
                    startX: popup.tip - StyleSizes.arrowWidth / 2
                    startY: StyleSizes.arrowHeight + 1
                    PathLine { x: popup.tip; y: 0 }
                    PathLine { x: popup.tip + StyleSizes.arrowWidth / 2; y: StyleSizes.arrowHeight + 1 }
                }
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: Look.stroke
                    strokeWidth: 1
                    startX: popup.tip - StyleSizes.arrowWidth / 2
                    startY: StyleSizes.arrowHeight + 0.5
                    PathLine { x: popup.tip; y: 0.5 }
                    PathLine { x: popup.tip + StyleSizes.arrowWidth / 2; y: StyleSizes.arrowHeight + 0.5 }
                }
            }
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
