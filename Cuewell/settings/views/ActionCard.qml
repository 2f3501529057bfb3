import QtQuick
import QtQuick.Layouts
import Cuewell

// A card of a settings page: a title over a text, and a button at the end
// of the row.
AppCard {
    id: root

    property string title: ""
    property string text: ""
    property string label: ""
    property string buttonName: ""

    signal chosen()

    RowLayout {
        width: parent ? parent.width : implicitWidth
        spacing: PrivacySizes.cardRowSpacing
        CardTitle {
            Layout.fillWidth: true
            title: root.title
            note: root.text
        }
        AppButton {
            objectName: root.buttonName
            text: root.label
            buttonStyle: AppButtonKinds.Secondary
            onClicked: root.chosen()
        }
    }
}
