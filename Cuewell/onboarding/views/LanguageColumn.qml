import QtQuick
import HelvaneUI
import Cuewell

// A titled list of languages of which one is chosen; picking a row calls
// `picked` with its index.
Column {
    id: root

    property string title
    property var rows: []
    property int chosen: -1
    signal picked(int index)

    spacing: SetupSizes.fieldSpacing

    AppText {
        text: root.title
        size: SetupSizes.fieldTitleSize
        font.weight: Font.DemiBold
    }

    Rectangle {
        width: root.width
        height: SetupSizes.listHeight
        radius: SetupSizes.fieldRadius
        color: SetupSizes.fieldFill
        border.width: 1
        border.color: Look.stroke
        clip: true

        ListView {
            id: list
            objectName: "list"
            anchors.fill: parent
            anchors.margins: 1
            model: root.rows
            currentIndex: root.chosen
            interactive: !root.Environment.isStaticRender
            boundsBehavior: Flickable.StopAtBounds
            Component.onCompleted: list.positionViewAtIndex(Math.max(root.chosen, 0), ListView.Center)

            // qmllint disable unqualified
            delegate: Rectangle {
                id: language
                required property var modelData
                required property int index
                width: ListView.view.width
                height: SetupSizes.fieldHeight
                color: modelData.chosen ? Look.cardHi : "transparent"

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: SetupSizes.fieldPadding
                    width: parent.width - 2 * SetupSizes.fieldPadding
                    elide: Text.ElideRight
                    text: language.modelData.label
                    size: SetupSizes.fieldSize
                    color: language.modelData.chosen ? Look.text : Look.soft
                    font.weight: language.modelData.chosen ? Font.DemiBold : Font.Normal
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.picked(language.index)
                }
            }
        }
    }
}
