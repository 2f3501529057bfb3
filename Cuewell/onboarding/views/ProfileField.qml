import QtQuick
import QtQuick.Controls.Basic
import HelvaneUI
import Cuewell

// A one-line field of the profile on its dark box, with a hint while empty;
// `edited` tells every change the user makes.
Rectangle {
    id: root

    property string text
    property string hint
    signal edited(string value)

    implicitHeight: SetupSizes.fieldHeight
    radius: SetupSizes.fieldRadius
    color: SetupSizes.fieldFill
    border.width: 1
    border.color: Look.stroke

    TextField {
        id: field
        objectName: "field"
        anchors.fill: parent
        leftPadding: SetupSizes.fieldPadding
        rightPadding: SetupSizes.fieldPadding
        background: null
        readOnly: root.Environment.isStaticRender
        font.family: Fonts.family
        font.pixelSize: Math.round(SetupSizes.fieldSize)
        color: Look.text
        placeholderText: root.hint
        placeholderTextColor: Look.faint
        text: root.text
        onTextEdited: root.edited(text)
    }
}
