pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The Customize page: the toolbar's pages to drag into order, hide and
// show on the left; the host's settings and Reset toolbar on the right.
// Everything it changes is the layout of `rows.state`.
RowLayout {
    id: root

    property CustomizeRows rows: CustomizeRows {}

    objectName: "customizePage"
    spacing: 20

    Binding {
        target: root.rows
        property: "reduceMotion"
        value: root.Environment.reduceMotion
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                text: root.rows.texts.toolbar
                font: root.rows.fonts.heading
                color: root.Environment.palette.primary
            }
            Item { Layout.fillWidth: true }
            Text {
                textFormat: Text.PlainText
                text: root.rows.texts.dragHint
                font: root.rows.fonts.hint
                color: root.Environment.palette.muted
            }
        }

        AdaptiveScroll {
            objectName: "customizeList"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                objectName: "customizeRows"
                width: parent ? parent.width : 0
                height: root.rows.count * root.rows.rowHeight

                Repeater {
                    model: root.rows.pages

                    delegate: DockCustomizeRow {
                        required property string modelData

                        rows: root.rows
                        page: modelData
                    }
                }
            }
        }
    }

    Rectangle {
        Layout.preferredWidth: 0.5
        Layout.fillHeight: true
        color: root.rows.divider(root.Environment.palette)
    }

    ColumnLayout {
        Layout.preferredWidth: 200
        Layout.maximumWidth: 200
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignTop
        spacing: 10

        Text {
            textFormat: Text.PlainText
            text: root.rows.texts.settings
            font: root.rows.fonts.heading
            color: root.Environment.palette.primary
        }
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.rows.texts.settingsDetail
            font: root.rows.fonts.detail
            color: root.Environment.palette.secondary
            wrapMode: Text.Wrap
        }
        StyledButton {
            objectName: "openSettings"
            buttonStyle: ButtonKinds.Pearl
            symbol: root.rows.texts.openSettingsSymbol
            text: root.rows.texts.openSettings
            onClicked: root.rows.openSettings()
        }
        Item { Layout.fillHeight: true }
        FocusableButton {
            id: reset
            objectName: "resetToolbar"
            Accessible.role: Accessible.Button
            Accessible.name: text
            text: root.rows.texts.reset
            // A plain button is as large as its text, which takes the press.
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            onClicked: root.rows.reset()

            contentItem: Text {
                textFormat: Text.PlainText
                text: reset.text
                font: root.rows.fonts.reset
                color: root.Environment.palette.secondary
                opacity: reset.pressed ? 0.6 : 1
            }
        }
    }
}
