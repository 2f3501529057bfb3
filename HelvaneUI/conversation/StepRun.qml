import QtQuick
import HelvaneUI

// A run of the AI's steps: one or two as their lines; three or more as a
// summary that opens into the lines.
Column {
    id: root

    property var steps: []
    property bool folds: false
    property string summary
    property bool open: false
    property string chevron: "chevron.right"
    signal toggle()

    spacing: HistoryLooks.runSpacing
    onOpenChanged: {
        if (open && folds && !Environment.isStaticRender) {
            fadeIn.restart()
        }
    }

    Item {
        objectName: "stepRunSummary"
        visible: root.folds
        width: summaryRow.implicitWidth
        height: visible ? summaryRow.implicitHeight : 0
        Accessible.role: Accessible.Button
        Accessible.name: root.summary
        Accessible.onPressAction: root.toggle()
        Row {
            id: summaryRow
            spacing: HistoryLooks.summarySpacing
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.chevron
                size: HistoryLooks.chevronSize
                color: root.Environment.palette.muted
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.summary
                font: HistoryLooks.summaryFont
                color: root.Environment.palette.muted
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.toggle()
        }
    }

    Column {
        objectName: "stepRunLines"
        visible: !root.folds || root.open
        x: root.folds ? HistoryLooks.runIndent : 0
        width: Math.max(0, root.width - x)
        spacing: HistoryLooks.runSpacing

        NumberAnimation on opacity {
            id: fadeIn
            running: false
            from: 0
            to: 1
            duration: HistoryLooks.fold.duration
            easing: HistoryLooks.fold.easing
        }

        Repeater {
            model: !root.folds || root.open ? root.steps : []
            delegate: Row {
                id: line
                required property var modelData
                width: parent.width
                spacing: HistoryLooks.stepSpacing
                Item {
                    width: HistoryLooks.stepSymbolFrame
                    height: stepText.lineHeight
                    Symbol {
                        anchors.centerIn: parent
                        name: line.modelData.symbol
                        size: HistoryLooks.stepSymbolSize
                        color: line.Environment.palette.muted
                    }
                }
                PlainTextLines {
                    id: stepText
                    width: Math.max(0, line.width - HistoryLooks.stepSymbolFrame - HistoryLooks.stepSpacing)
                    lineLimit: HistoryLooks.stepLines
                    text: line.modelData.text
                    font: HistoryLooks.stepFont
                    color: line.Environment.palette.muted
                }
            }
        }
    }
}
