import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The card of the notes the AIs keep about a project: the count, a line per
// note (the first five until "All … notes"), and "Open notes" for the
// overview; a click on a note opens it. The host fills `model` (or hands
// its own) with the notes and where an opened path goes.
Rectangle {
    id: root

    property ProjectNotesModel model: ProjectNotesModel {
        objectName: "notesModel"
    }
    readonly property var card: root.model.card

    implicitHeight: column.implicitHeight + 2 * ProjectNotesLooks.padding
    radius: ProjectNotesLooks.radius
    color: ProjectNotesLooks.fill
    clip: true

    // Showing all the notes, or fewer, opens or closes the card on a spring.
    Behavior on implicitHeight {
        enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
        NumberAnimation {
            duration: ProjectNotesLooks.showAll.duration
            easing: ProjectNotesLooks.showAll.easing
        }
    }

    ColumnLayout {
        id: column
        x: ProjectNotesLooks.padding
        y: ProjectNotesLooks.padding
        width: root.width - 2 * ProjectNotesLooks.padding
        spacing: ProjectNotesLooks.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: ProjectNotesLooks.headerSpacing

            Symbol {
                name: "point.3.connected.trianglepath.dotted"
                size: ProjectNotesLooks.headerSymbolSize
                color: root.Environment.palette.secondary
            }
            Text {
                textFormat: Text.PlainText
                text: root.card.title ?? ""
                font: ProjectNotesLooks.titleFont
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "notesCount"
                textFormat: Text.PlainText
                text: root.card.count ?? ""
                font: ProjectNotesLooks.countFont
                color: root.Environment.palette.muted
            }
            Item { Layout.fillWidth: true }
            StyledButton {
                objectName: "openNotes"
                visible: root.card.hasNotes ?? false
                buttonStyle: ButtonKinds.Chip
                text: root.card.openLabel ?? ""
                onClicked: root.model.openOverview()
            }
        }
        Text {
            objectName: "notesEmpty"
            visible: !(root.card.hasNotes ?? false)
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.card.emptyText ?? ""
            font: ProjectNotesLooks.emptyFont
            color: root.Environment.palette.secondary
        }

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.model.lines

            FocusableButton {
                id: line
                required property var modelData
                objectName: "note:" + modelData.slug
                Layout.fillWidth: true
                enabled: modelData.openable
                hoverEnabled: !Environment.isStaticRender
                implicitHeight: label.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: modelData.title
                onClicked: root.model.openNote(modelData.slug)

                RowLayout {
                    id: label
                    width: line.width
                    spacing: ProjectNotesLooks.lineSpacing

                    Item {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: ProjectNotesLooks.symbolFrame
                        implicitHeight: title.implicitHeight

                        Symbol {
                            anchors.centerIn: parent
                            name: line.modelData.symbol
                            size: ProjectNotesLooks.symbolSize
                            color: root.Environment.palette.secondary
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: ProjectNotesLooks.textSpacing

                        Text {
                            id: title
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: line.modelData.title
                            font: ProjectNotesLooks.noteTitleFont
                            color: root.Environment.palette.primary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: line.modelData.summary
                            font: ProjectNotesLooks.summaryFont
                            color: root.Environment.palette.secondary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    Text {
                        objectName: "noteAge"
                        Layout.alignment: Qt.AlignTop
                        textFormat: Text.PlainText
                        text: line.modelData.age
                        font: ProjectNotesLooks.ageFont
                        color: root.Environment.palette.muted
                        maximumLineCount: 1
                    }
                }
            }
        }
        // qmllint enable unqualified

        FocusableButton {
            objectName: "notesToggle"
            visible: root.card.hasToggle ?? false
            hoverEnabled: !Environment.isStaticRender
            implicitWidth: toggleText.implicitWidth
            implicitHeight: toggleText.implicitHeight
            Accessible.role: Accessible.Button
            Accessible.name: toggleText.text
            onClicked: root.model.toggleAll()

            Text {
                id: toggleText
                textFormat: Text.PlainText
                text: root.card.toggleLabel ?? ""
                font: ProjectNotesLooks.toggleFont
                color: root.Environment.palette.secondary
            }
        }
    }
}
