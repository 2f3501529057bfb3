import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// The card that asks for a secret an AI needs: what it is for and its name
// in the vault, a masked field to paste it into with "Save", a zone to drop
// the text file that holds it or to choose one, and "Cancel". The value
// lives only in the masked field, which cannot copy, cut or drag it out,
// until it is handed to the host once.
Item {
    id: root

    // A `SecretCard` the host makes for the prompt.
    property SecretCard card: null

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 22 + 8

    Rectangle {
        id: surface
        y: 8
        width: root.width
        height: root.height - 8
        radius: 12
        color: SecretCardLooks.cardFill
        border.width: 0.75
        border.color: SecretCardLooks.cardBorder
    }

    ColumnLayout {
        id: column
        x: 11
        y: 8 + 11
        width: root.width - 22
        spacing: 9

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Symbol {
                name: "key.fill"
                size: SecretCardLooks.keyFont.pixelSize
                color: SecretCardLooks.amber
            }
            Text {
                objectName: "secretTitle"
                Layout.fillWidth: true
                text: root.card ? root.card.title : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font: SecretCardLooks.titleFont
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "secretVault"
                text: root.card ? root.card.vault : ""
                textFormat: Text.PlainText
                font: SecretCardLooks.vaultFont
                color: root.Environment.palette.muted
            }
        }

        Text {
            objectName: "secretHint"
            visible: text.length > 0
            Layout.fillWidth: true
            text: root.card ? root.card.hint : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: SecretCardLooks.hintFont
            color: root.Environment.palette.secondary
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                radius: 8
                color: SecretCardLooks.fieldFill

                TextInput {
                    id: field
                    objectName: "secretField"
                    anchors.fill: parent
                    leftPadding: 10
                    rightPadding: 10
                    verticalAlignment: TextInput.AlignVCenter
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                    readOnly: root.Environment.isStaticRender
                    // Tab reaches the field, which then shows its caret.
                    activeFocusOnTab: !root.Environment.isStaticRender
                    font: SecretCardLooks.fieldFont
                    color: root.Environment.palette.primary
                    selectionColor: root.Environment.palette.connector
                    clip: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: SecretCardLooks.placeholder
                    Accessible.passwordEdit: true
                    onAccepted: root.card.submitFrom(field)

                    Text {
                        anchors.fill: parent
                        leftPadding: field.leftPadding
                        verticalAlignment: Text.AlignVCenter
                        visible: field.length === 0
                        text: SecretCardLooks.placeholder
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: field.font
                        color: root.Environment.palette.muted
                    }
                }
            }
            StyledButton {
                objectName: "secretSave"
                buttonStyle: ButtonKinds.ProminentChip
                text: SecretCardLooks.save
                enabled: field.length > 0
                onClicked: root.card.submitFrom(field)
            }
        }

        FocusableButton {
            id: dropZone
            objectName: "secretDrop"
            Layout.fillWidth: true
            Layout.preferredHeight: 38
            readonly property bool targeted: root.card !== null && root.card.targeted
            readonly property color ink: targeted ? root.Environment.palette.primary : root.Environment.palette.secondary
            Accessible.name: root.card ? root.card.dropText : ""
            onClicked: root.card.choose()

            background: Shape {
                x: 0.5
                y: 0.5
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: dropZone.targeted ? SecretCardLooks.dropBorderTargeted : SecretCardLooks.dropBorder
                    strokeWidth: 1
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [4, 3]
                    capStyle: ShapePath.FlatCap
                    joinStyle: ShapePath.MiterJoin
                    PathSvg { path: SecretCardLooks.dropOutline(dropZone.width, dropZone.height) }
                }
            }
            contentItem: Item {
                RowLayout {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    spacing: 6
                    Symbol {
                        name: "doc.badge.arrow.up"
                        size: SecretCardLooks.dropFont.pixelSize
                        color: dropZone.ink
                    }
                    Text {
                        objectName: "secretDropText"
                        Layout.fillWidth: true
                        text: root.card ? root.card.dropText : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: SecretCardLooks.dropFont
                        color: dropZone.ink
                    }
                }
            }

            DropArea {
                anchors.fill: parent
                enabled: !root.Environment.isStaticRender
                onEntered: (drag) => {
                    const carries = root.card !== null && root.card.carriesFile(drag.urls)
                    drag.accepted = carries
                    if (carries) {
                        root.card.setTargeted(true)
                    }
                }
                onExited: {
                    if (root.card) {
                        root.card.setTargeted(false)
                    }
                }
                onDropped: (drop) => {
                    if (root.card && root.card.drop(drop.urls)) {
                        drop.acceptProposedAction()
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "secretFooter"
                Layout.fillWidth: true
                text: SecretCardLooks.footer
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: SecretCardLooks.footerFont
                color: root.Environment.palette.muted
            }
            FocusableButton {
                id: cancelButton
                objectName: "secretCancel"
                text: SecretCardLooks.cancel
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                Accessible.name: text
                onClicked: root.card.cancel()
                contentItem: Text {
                    text: cancelButton.text
                    textFormat: Text.PlainText
                    font: SecretCardLooks.cancelFont
                    color: root.Environment.palette.secondary
                }
                background: Item {}
            }
        }
    }
}
