import QtQuick
import HelvaneUI

// The label of a scope pill's row: the project's picture (or the stack
// symbol for all projects), its name with an optional note, and a check
// on the current one.
Item {
    id: root

    property string projectId
    property string name
    property string note
    property bool current: false

    implicitHeight: Math.max(ComposerLooks.rowAvatar, texts.implicitHeight)

    ProjectAvatar {
        id: avatar
        anchors.verticalCenter: parent.verticalCenter
        visible: root.projectId.length > 0
        projectId: root.projectId
        name: root.name
        size: ComposerLooks.rowAvatar
    }
    Symbol {
        anchors.centerIn: avatar
        visible: root.projectId.length === 0
        name: ComposerLooks.stackSymbol
        size: ComposerLooks.pillStackSize
        color: root.Environment.palette.primary
    }
    Column {
        id: texts
        x: ComposerLooks.rowAvatar + ComposerLooks.rowSpacingInside
        width: Math.max(0, parent.width - x - check.width - ComposerLooks.rowSpacingInside)
        anchors.verticalCenter: parent.verticalCenter

        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: root.name
            font: ComposerLooks.rowFont
            color: root.Environment.palette.primary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            width: parent.width
            visible: root.note.length > 0
            textFormat: Text.PlainText
            text: root.note
            font: ComposerLooks.noteFont
            color: root.Environment.palette.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Symbol {
        id: check
        objectName: "scopeRowCheck"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.current
        name: ComposerLooks.checkSymbol
        size: ComposerLooks.checkSize
        color: root.Environment.palette.primary
    }
}
