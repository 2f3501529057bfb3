import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A result that has just arrived: its thumbnail pulsing at each arrival,
// its project and title over its presentation on the notch, and "View";
// or, when it has no presentation, one row that opens it with a pulsing
// check, "Result ready", the last preview and the ready count.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    property NotchContentViews views: NotchContentViews {}
    readonly property var look: model.look

    objectName: "notchArrival"
    implicitWidth: look.width
    implicitHeight: (look.richArrival ? rich.implicitHeight : plain.implicitHeight) + 34 + 12

    RowLayout {
        id: rich
        objectName: "richArrival"
        visible: root.look.richArrival
        x: 15
        y: 34
        width: parent.width - 30
        spacing: 11

        ArrivalPulse {
            Layout.alignment: Qt.AlignTop
            trigger: root.look.arrivals
            ResultThumb {
                id: thumb
                content: root.look.arrivalContent
                kind: root.look.arrivalKind
                hue: NotchLooks.neutralHue
                size: 34
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 3
            Text {
                objectName: "arrivalLine"
                Layout.fillWidth: true
                text: root.look.arrivalLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: NotchLooks.fonts.arrivalLine
                color: root.Environment.palette.secondary
            }
            AdaptiveResultView {
                Layout.fillWidth: true
                presentation: root.views.arrival
            }
        }
        StyledButton {
            objectName: "viewArrival"
            Layout.alignment: Qt.AlignTop
            buttonStyle: ButtonKinds.ProminentChip
            text: NotchLooks.texts.view
            onClicked: root.model.openArrival()
        }
    }

    FocusableButton {
        id: plain
        objectName: "legacyArrival"
        visible: !root.look.richArrival
        x: 15
        y: 34
        width: parent.width - 30
        implicitHeight: implicitContentHeight
        Accessible.role: Accessible.Button
        Accessible.name: root.look.legacyAccessible
        onClicked: root.model.openResult()
        background: Item {}
        contentItem: RowLayout {
            spacing: 11
            ArrivalPulse {
                trigger: root.look.arrivals
                Rectangle {
                    width: 26
                    height: 26
                    radius: 13
                    color: root.Environment.palette.success
                    Symbol {
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: NotchLooks.fonts.arrivalCheck.pixelSize
                        color: NotchLooks.arrivalCheckInk
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: NotchLooks.texts.resultReady
                    textFormat: Text.PlainText
                    font: NotchLooks.fonts.arrivalTitle
                    color: root.Environment.palette.primary
                }
                Text {
                    objectName: "legacyLine"
                    Layout.fillWidth: true
                    text: root.look.legacyLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    font: NotchLooks.fonts.arrivalPreview
                    color: root.Environment.palette.secondary
                }
            }
            Text {
                objectName: "readyLine"
                text: root.look.readyLine
                textFormat: Text.PlainText
                font: NotchLooks.fonts.readyCount
                color: root.Environment.palette.muted
            }
        }
    }
}
