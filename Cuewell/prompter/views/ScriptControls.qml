import QtQuick
import HelvaneUI
import Cuewell

// The row under the strip in script mode: Focus, "They asked" while the
// room can be answered, the part counter, and the engine that hears.
Item {
    id: root

    property PrompterViewModel model: PrompterViewModel {}
    property bool bare: false
    readonly property var controls: model.controls

    implicitHeight: PanelLook.rowHeight

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: PanelLook.rowSpacing
        Repeater {
            model: root.controls.scriptChips
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Chip {
                id: chip
                required property var modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: chip.modelData.title
                symbol: chip.modelData.symbol
                on: chip.modelData.on
                bare: root.bare
                onClicked: root.model.press(chip.modelData.press)
            }
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.controls.part
            wrapMode: Text.NoWrap
            color: Environment.palette.muted
            font.family: Fonts.family
            font.pixelSize: Math.round(PanelLook.partSize)
            font.weight: Font.Medium
        }
    }

    PlainText {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.controls.engine
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        color: Environment.palette.muted
        font.family: Fonts.family
        font.pixelSize: Math.round(PanelLook.engineSize)
        font.weight: Font.Medium
    }
}
