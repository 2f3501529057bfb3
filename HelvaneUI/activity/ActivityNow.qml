import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HelvaneUI

// The NOW card: what goes on at this moment, the most urgent first, with a
// summary of the counts beside the heading, at most `limit` rows until the
// user asks for more, and buttons to stop an agent or close a goal. The
// host owns the model (its items, limit and what stop and open do).
Item {
    id: root

    property ActivityNowModel model: ActivityNowModel {}

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 20

    Binding {
        target: root.model
        property: "running"
        value: root.visible && root.Window.window !== null && !root.Environment.isStaticRender
    }
    Binding {
        target: root.model
        property: "staticRender"
        value: root.Environment.isStaticRender
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: NowLooks.cardFill
    }

    Column {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 0

        RowLayout {
            width: parent.width
            Text {
                text: NowLooks.heading
                textFormat: Text.PlainText
                font: NowLooks.headingFont
                color: root.Environment.palette.muted
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "nowSummary"
                visible: text.length > 0
                text: root.model.summary
                textFormat: Text.PlainText
                font: NowLooks.summaryFont
                color: root.Environment.palette.muted
            }
        }
        Item { width: 1; height: 4 }

        Repeater {
            model: root.model.shownCount
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            FocusableButton {
                id: nowRow
                required property int index
                readonly property var row: root.model.rows[index] ?? ({})
                objectName: "nowRow-" + index
                width: column.width
                topPadding: 5
                bottomPadding: 5
                implicitHeight: rowContent.implicitHeight + topPadding + bottomPadding
                Accessible.name: row.who ?? ""
                onClicked: root.model.open(nowRow.row.id)

                RowLayout {
                    id: rowContent
                    y: nowRow.topPadding
                    width: nowRow.width
                    spacing: 9

                    Item {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: 18
                        implicitHeight: 18
                        BrandLogo {
                            anchors.centerIn: parent
                            visible: (nowRow.row.provider ?? "").length > 0
                            markId: visible ? nowRow.row.provider : "claude"
                            size: 15
                        }
                        Symbol {
                            anchors.centerIn: parent
                            visible: (nowRow.row.provider ?? "").length === 0
                            name: nowRow.row.symbol ?? "bolt.fill"
                            size: 11
                            color: root.Environment.palette.secondary
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 1.5
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            Text {
                                text: nowRow.row.who ?? ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                Layout.maximumWidth: rowContent.width / 2
                                font: NowLooks.whoFont
                                color: root.Environment.palette.primary
                            }
                            Row {
                                objectName: "nowChip"
                                spacing: 4
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 5
                                    height: 5
                                    radius: 2.5
                                    color: nowRow.row.chipColour ?? "transparent"
                                }
                                Text {
                                    text: nowRow.row.chip ?? ""
                                    textFormat: Text.PlainText
                                    font: NowLooks.chipFont
                                    color: nowRow.row.chipColour ?? root.Environment.palette.muted
                                }
                            }
                            Item { Layout.fillWidth: true }
                            Text {
                                objectName: "nowElapsed"
                                text: nowRow.row.elapsed ?? ""
                                textFormat: Text.PlainText
                                font: NowLooks.elapsedFont
                                color: root.Environment.palette.muted
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: nowRow.row.title ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: NowLooks.titleFont
                            color: root.Environment.palette.secondary
                        }
                        Text {
                            objectName: "nowStatus"
                            Layout.fillWidth: true
                            text: nowRow.row.status ?? ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: NowLooks.statusFont
                            color: NowLooks.toneColour(nowRow.row.state ?? "", root.Environment.palette)
                        }
                    }

                    NowRowButton {
                        objectName: "nowStop"
                        Layout.alignment: Qt.AlignTop
                        visible: nowRow.row.canStop ?? false
                        symbol: "stop.circle"
                        help: NowLooks.stopHelp
                        onClicked: root.model.stop(nowRow.row.id)
                    }
                    NowRowButton {
                        objectName: "nowClose"
                        Layout.alignment: Qt.AlignTop
                        visible: nowRow.row.canClose ?? false
                        symbol: "xmark.circle"
                        help: NowLooks.closeHelp
                        onClicked: root.model.stop(nowRow.row.id)
                    }
                }
            }
        }

        FocusableButton {
            objectName: "nowMore"
            visible: root.model.hasMore
            topPadding: 4
            implicitWidth: moreText.implicitWidth
            implicitHeight: moreText.implicitHeight + topPadding
            Accessible.name: root.model.moreLabel
            onClicked: root.model.toggleMore()
            Text {
                id: moreText
                y: parent.topPadding
                text: root.model.moreLabel
                textFormat: Text.PlainText
                font: NowLooks.moreFont
                color: root.Environment.palette.secondary
            }
        }
    }
}
