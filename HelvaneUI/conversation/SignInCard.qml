import QtQuick
import HelvaneUI

// A device-code sign-in while it runs: the phase's header, the code to
// paste with where to paste it or the phase's sentence, and Cancel with the
// prompt's action, or OK once it has ended. Every change of the phase
// settles in on a spring.
Item {
    id: root

    property SignInCardModel model: SignInCardModel {}
    readonly property real padding: model.padding
    readonly property real topGap: model.topGap

    implicitWidth: model.preferredWidth
    implicitHeight: card.height + topGap

    Connections {
        target: root.model
        function onPhaseChangesChanged() {
            if (!root.Environment.isStaticRender && root.model.phaseMotion.animated) {
                settle.restart()
            }
        }
    }

    Rectangle {
        id: card
        objectName: "signInCard"
        y: root.topGap
        width: root.width
        height: column.implicitHeight + 2 * root.padding
        radius: root.model.radius
        color: root.model.fill
        // The card grows on its spring when it comes in or its phase
        // changes; what does not fit yet stays inside it, off the views
        // below.
        clip: true

        Behavior on height {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: root.model.phaseMotion.duration
                easing: root.model.phaseMotion.easing
            }
        }

        Column {
            id: column
            x: root.padding
            y: root.padding
            width: Math.max(0, card.width - 2 * root.padding)
            spacing: root.model.spacing

            NumberAnimation on opacity {
                id: settle
                running: false
                from: 0
                to: 1
                duration: root.model.phaseMotion.duration
                easing: root.model.phaseMotion.easing
            }

            Row {
                width: parent.width
                spacing: root.model.headerSpacing
                Symbol {
                    id: mark
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.model.symbol
                    size: root.model.symbolSize
                    color: root.model.tint
                }
                Text {
                    objectName: "signInTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - mark.width - root.model.headerSpacing)
                    textFormat: Text.PlainText
                    text: root.model.title
                    font: root.model.titleFont
                    color: root.Environment.palette.primary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            TextEdit {
                objectName: "signInCode"
                visible: root.model.code.length > 0
                width: parent.width
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: true
                persistentSelection: false
                textFormat: TextEdit.PlainText
                text: root.model.code
                font: root.model.codeFont
                color: root.Environment.palette.primary
                selectionColor: root.Environment.palette.connector
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "signInHint"
                visible: root.model.code.length > 0
                width: parent.width
                textFormat: Text.PlainText
                text: root.model.hint
                font: root.model.hintFont
                color: root.Environment.palette.muted
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "signInSentence"
                visible: root.model.code.length === 0
                width: parent.width
                textFormat: Text.PlainText
                text: root.model.sentence
                font: root.model.sentenceFont
                color: root.Environment.palette.secondary
                wrapMode: Text.Wrap
            }

            Item {
                width: parent.width
                height: Math.max(cancel.implicitHeight, action.height, ok.implicitHeight)

                Text {
                    id: cancel
                    objectName: "signInCancel"
                    visible: root.model.running
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.model.closeTitle
                    font: root.model.cancelFont
                    color: root.Environment.palette.secondary
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.model.cancel()
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.cancel()
                    }
                }
                Rectangle {
                    id: action
                    objectName: "signInAction"
                    visible: root.model.action.length > 0
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: actionText.implicitWidth + 2 * root.model.actionPadX
                    height: actionText.implicitHeight + 2 * root.model.actionPadY
                    radius: height / 2
                    color: root.model.actionFill
                    Accessible.role: Accessible.Button
                    Accessible.name: actionText.text
                    Accessible.onPressAction: root.model.act()
                    Text {
                        id: actionText
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: root.model.action
                        font: root.model.actionFont
                        color: root.model.actionInk
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.act()
                    }
                }
                Text {
                    id: ok
                    objectName: "signInOk"
                    visible: !root.model.running
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.model.closeTitle
                    font: root.model.okFont
                    color: root.Environment.palette.primary
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.model.cancel()
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.model.cancel()
                    }
                }
            }
        }
    }
}
