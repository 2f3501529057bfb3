import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import HelvaneUI

// A step the user's AI must not take itself, handed to the user: what to do
// and where, the system's ask, a hidden field for a code or a password, the
// page itself when the host gives a picture of it, and the buttons to
// finish the step, let the AI take it, or drop it for now. What is typed
// stays in the field until it is handed over once, and the field is then
// emptied; it is emptied too when the card goes.
NeedsYouSurface {
    id: root

    property HandoffCardModel model: HandoffCardModel {}
    // The host's picture of the page; the card places and clips it.
    property Item mirror: null
    // The room the card asks its host for.
    readonly property real reportedHeight: height + model.heightAllowance

    implicitWidth: model.preferredWidth
    symbol: model.symbol
    title: model.title
    subtitle: model.subtitle
    accent: model.accent

    function send() {
        root.model.send(secret.text)
    }

    onMirrorChanged: placeMirror()
    Component.onCompleted: placeMirror()
    Component.onDestruction: emptySecret()

    // Setting the text, unlike clearing it, also forgets the field's undo
    // steps, so the code cannot be brought back.
    function emptySecret() {
        secret.text = ""
    }

    // A mirror that comes after the card (the host makes one per hand-off)
    // brings the card to it as one given at the start does.
    function placeMirror() {
        model.setMirrorPresent(mirror !== null)
        if (mirror !== null) {
            mirror.parent = mirrorSlot
            mirror.x = 0
            mirror.y = 0
            mirror.width = Qt.binding(() => mirrorSlot.width)
            model.appear(Environment.isStaticRender)
        }
    }

    Connections {
        target: root.model
        function onFieldCleared() {
            root.emptySecret()
        }
    }

    Column {
        id: body
        width: parent.width
        spacing: root.model.contentSpacing

        Rectangle {
            id: banner
            objectName: "handoffSystemAsk"
            readonly property bool asks: root.model.systemAsk.length > 0
            width: parent.width
            height: asks ? bannerRow.implicitHeight + 2 * root.model.bannerPadY : 0
            visible: opacity > 0
            opacity: asks ? 1 : 0
            radius: root.model.bannerRadius
            color: root.model.bannerFill
            Behavior on opacity {
                enabled: !root.Environment.isStaticRender && root.model.askMotion.animated
                NumberAnimation {
                    duration: root.model.askMotion.duration
                    easing: root.model.askMotion.easing
                }
            }
            Behavior on height {
                enabled: !root.Environment.isStaticRender && root.model.askMotion.animated
                NumberAnimation {
                    duration: root.model.askMotion.duration
                    easing: root.model.askMotion.easing
                }
            }
            Row {
                id: bannerRow
                x: root.model.bannerPadX
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * root.model.bannerPadX
                spacing: root.model.bannerSpacing
                Symbol {
                    id: fingerprint
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.model.systemAskSymbol
                    size: root.model.bannerSymbolFont.pixelSize
                    color: root.model.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - fingerprint.width - root.model.bannerSpacing)
                    textFormat: Text.PlainText
                    text: root.model.systemAsk
                    font: root.model.bannerFont
                    color: root.Environment.palette.primary
                    wrapMode: Text.Wrap
                }
            }
        }

        RoundedClip {
            id: mirrorClip
            objectName: "handoffMirror"
            readonly property bool shown: root.model.showsMirror && root.mirror !== null
            width: parent.width
            height: shown && root.mirror ? root.mirror.height : 0
            radius: root.model.mirrorRadius
            visible: opacity > 0
            opacity: shown ? 1 : 0
            scale: shown ? 1 : root.model.mirrorHiddenScale
            transformOrigin: Item.Top

            Item {
                id: mirrorSlot
                anchors.fill: parent
            }
            Behavior on opacity {
                enabled: !root.Environment.isStaticRender && root.model.hereMotion.animated
                NumberAnimation {
                    duration: root.model.hereMotion.duration
                    easing: root.model.hereMotion.easing
                }
            }
            Behavior on height {
                enabled: !root.Environment.isStaticRender && root.model.hereMotion.animated
                NumberAnimation {
                    duration: root.model.hereMotion.duration
                    easing: root.model.hereMotion.easing
                }
            }
            Behavior on scale {
                enabled: !root.Environment.isStaticRender && root.model.hereMotion.animated
                NumberAnimation {
                    duration: root.model.hereMotion.duration
                    easing: root.model.hereMotion.easing
                }
            }
        }

        Rectangle {
            objectName: "handoffField"
            visible: root.model.field
            width: parent.width
            height: root.model.fieldHeight
            radius: root.model.fieldRadius
            color: root.model.fieldFill

            T.TextField {
                id: secret
                objectName: "handoffSecret"
                anchors.fill: parent
                visible: !root.Environment.isStaticRender
                leftPadding: root.model.fieldPadX
                rightPadding: root.model.fieldPadX
                verticalAlignment: TextInput.AlignVCenter
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                font: root.model.fieldFont
                color: root.Environment.palette.primary
                selectionColor: root.Environment.palette.connector
                placeholderText: root.model.placeholder
                Accessible.role: Accessible.EditableText
                Accessible.name: root.model.placeholder
                Accessible.passwordEdit: true
                onTextChanged: root.model.setTyped(length > 0)
                onAccepted: root.send()

                Text {
                    objectName: "handoffPlaceholder"
                    x: secret.leftPadding
                    width: secret.width - secret.leftPadding - secret.rightPadding
                    height: secret.height
                    verticalAlignment: Text.AlignVCenter
                    visible: secret.length === 0 && secret.preeditText.length === 0
                    textFormat: Text.PlainText
                    text: secret.placeholderText
                    font: secret.font
                    color: root.Environment.palette.muted
                    elide: Text.ElideRight
                }
            }
            Text {
                x: root.model.fieldPadX
                width: parent.width - 2 * root.model.fieldPadX
                height: parent.height
                visible: root.Environment.isStaticRender
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                text: root.model.placeholder
                font: root.model.fieldFont
                color: root.Environment.palette.muted
                elide: Text.ElideRight
            }
        }

        Text {
            objectName: "handoffFieldNote"
            visible: root.model.fieldNote.length > 0
            width: parent.width
            textFormat: Text.PlainText
            text: root.model.fieldNote
            font: root.model.noteFont
            color: root.Environment.palette.muted
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "handoffProblem"
            visible: root.model.problem.length > 0
            width: parent.width
            textFormat: Text.PlainText
            text: root.model.problem
            font: root.model.problemFont
            color: root.model.problemInk
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "handoffPaymentNote"
            visible: root.model.paymentNote.length > 0
            width: parent.width
            textFormat: Text.PlainText
            text: root.model.paymentNote
            font: root.model.noteFont
            color: root.Environment.palette.muted
            wrapMode: Text.Wrap
        }
    }

    actions: Item {
        width: body.width
        height: Math.max(mainButton.implicitHeight, cancelButton.implicitHeight)

        Row {
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            StyledButton {
                id: mainButton
                objectName: "handoffMain"
                buttonStyle: ButtonKinds.Pearl
                text: root.model.mainTitle
                symbol: root.model.mainSymbol
                enabled: root.model.mainEnabled
                onClicked: root.model.mainAction(secret.text)
            }
            StyledButton {
                objectName: "handoffPaid"
                visible: root.model.paidAside.length > 0
                buttonStyle: ButtonKinds.Quiet
                text: root.model.paidAside
                onClicked: root.model.paid()
            }
            StyledButton {
                objectName: "handoffApprove"
                visible: root.model.approveTitle.length > 0
                buttonStyle: ButtonKinds.Quiet
                text: root.model.approveTitle
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.model.approveTooltip
                onClicked: root.model.approve()
            }
            StyledButton {
                objectName: "handoffHere"
                visible: root.model.hereTitle.length > 0
                buttonStyle: ButtonKinds.Quiet
                text: root.model.hereTitle
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.model.hereTooltip
                onClicked: root.model.toggleHere()
            }
            StyledButton {
                objectName: "handoffOpen"
                visible: root.model.openTitle.length > 0
                buttonStyle: ButtonKinds.Quiet
                text: root.model.openTitle
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.model.openTooltip
                onClicked: root.model.open()
            }
        }
        StyledButton {
            id: cancelButton
            objectName: "handoffCancel"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            buttonStyle: ButtonKinds.Quiet
            text: root.model.cancelTitle
            onClicked: root.model.cancel()
        }
    }
}
