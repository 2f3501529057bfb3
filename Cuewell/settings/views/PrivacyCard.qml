import QtQuick
import QtQuick.Layouts
import Cuewell

// A card of the Privacy page: a title over a text, and a button at the end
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
        ColumnLayout {
            Layout.fillWidth: true
            spacing: PrivacySizes.cardTextSpacing
            AppText {
                Layout.fillWidth: true
                text: root.title
                size: PrivacySizes.cardTitleSize
                font.weight: Font.DemiBold
            }
            AppText {
                Layout.fillWidth: true
                text: root.text
                size: PrivacySizes.cardTextSize
                color: Look.soft
                wraps: true
            }
        }
        AppButton {
            objectName: root.buttonName
            text: root.label
            buttonStyle: AppButtonKinds.Secondary
            onClicked: root.chosen()
        }
    }
}
