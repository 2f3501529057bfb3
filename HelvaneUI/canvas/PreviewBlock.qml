import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// A live web page in a canvas card: a header with a live dot, the title over
// the status line and the Replay, Run, Bigger and Open chips, above the page
// itself, which takes clicks and typing. In a still picture, or while the
// window already holds all its live pages, a card lists the address and the
// steps instead.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property int reloadToken: 0

    readonly property var shown: PreviewBlockLooks.shown(block)
    readonly property bool live: slot.granted
    readonly property PreviewStatus status: previewStatus
    readonly property LivePage page: content.item as LivePage
    readonly property var coordinator: page ? page.coordinator : null
    readonly property string waitingScript: coordinator ? coordinator.waitingScript : ""

    implicitHeight: card.height

    function replay() {
        previewStatus.reset()
        reloadToken += 1
    }

    PreviewStatus { id: previewStatus }

    LiveWebSlot {
        id: slot
        wanted: !root.Environment.isStaticRender
    }

    RoundedClip {
        id: card
        objectName: "previewCard"
        width: root.width
        height: header.height + content.height
        radius: PreviewBlockLooks.radius

        Rectangle {
            anchors.fill: parent
            color: PreviewBlockLooks.fill
        }

        RowLayout {
            id: header
            objectName: "previewHeader"
            x: PreviewBlockLooks.headerPaddingH
            width: card.width - 2 * PreviewBlockLooks.headerPaddingH
            height: implicitHeight + 2 * PreviewBlockLooks.headerPaddingV
            spacing: PreviewBlockLooks.headerSpacing

            LiveDot {
                objectName: "previewDot"
                size: PreviewBlockLooks.dotSize
                active: previewStatus.running
                color: PreviewBlockLooks.dotColor(previewStatus.error)
            }

            Column {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "previewTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.shown.title
                    font: PreviewBlockLooks.titleFont
                    color: root.Environment.palette.primary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    objectName: "previewLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: PreviewBlockLooks.line(previewStatus.error, previewStatus.loading, previewStatus.step,
                                                 previewStatus.done, root.shown.host, root.shown.total)
                    font: PreviewBlockLooks.lineFont
                    color: previewStatus.error === undefined ? root.Environment.palette.secondary
                                                             : PreviewBlockLooks.dotColor(previewStatus.error)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            StyledButton {
                id: runChip
                objectName: "previewRun"
                visible: root.waitingScript !== ""
                buttonStyle: ButtonKinds.Chip
                text: PreviewBlockLooks.runTitle
                symbol: PreviewBlockLooks.runSymbol
                font.pixelSize: Math.round(PreviewBlockLooks.chipFontSize)
                font.weight: Font.Medium
                onClicked: root.coordinator.runWaitingScript()

                AppToolTip {
                    visible: runChip.HoverMoves.pointed
                    contentItem: Text {
                        objectName: "previewRunScript"
                        textFormat: Text.PlainText
                        text: root.waitingScript
                        font: PreviewBlockLooks.addressFont
                        color: ControlLooks.tipText
                        wrapMode: Text.Wrap
                    }
                }
            }

            StyledButton {
                objectName: "previewReplay"
                visible: root.shown.total > 0
                buttonStyle: ButtonKinds.Chip
                text: PreviewBlockLooks.replayTitle
                symbol: PreviewBlockLooks.replaySymbol
                font.pixelSize: Math.round(PreviewBlockLooks.chipFontSize)
                font.weight: Font.Medium
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: PreviewBlockLooks.replayHelp
                onClicked: root.replay()
            }

            StyledButton {
                objectName: "previewBigger"
                visible: PreviewBlockLooks.canExpand()
                buttonStyle: ButtonKinds.Chip
                text: PreviewBlockLooks.biggerTitle
                symbol: PreviewBlockLooks.biggerSymbol
                font.pixelSize: Math.round(PreviewBlockLooks.chipFontSize)
                font.weight: Font.Medium
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: PreviewBlockLooks.biggerHelp
                onClicked: PreviewBlockLooks.expand(previewStatus.currentURL, root.shown.url)
            }

            StyledButton {
                objectName: "previewOpen"
                buttonStyle: ButtonKinds.Chip
                symbol: PreviewBlockLooks.openSymbol
                font.pixelSize: Math.round(PreviewBlockLooks.openFontSize)
                font.weight: Font.DemiBold
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: PreviewBlockLooks.openHelp
                Accessible.name: PreviewBlockLooks.openHelp
                onClicked: PreviewBlockLooks.open(previewStatus.currentURL, root.shown.url)
            }
        }

        Loader {
            id: content
            objectName: "previewContent"
            y: header.height
            width: root.live && root.shown.mobile ? Math.min(card.width, PreviewBlockLooks.mobileWidth) : card.width
            x: (card.width - width) / 2
            height: PreviewBlockLooks.contentHeight(!root.live, root.shown.height, content.implicitHeight)
            sourceComponent: root.live ? pageComponent : stillCard
        }
    }

    SmoothShape {
        anchors.fill: card
        ShapePath {
            strokeColor: "transparent"
            fillColor: PreviewBlockLooks.border
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: ShapePaths.innerBorder(card.width, card.height, PreviewBlockLooks.radius,
                                             PreviewBlockLooks.borderWidth)
            }
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: pageComponent
        LivePage {
            objectName: "livePage"
            block: root.block
            reloadToken: root.reloadToken
            status: previewStatus
        }
    }

    Component {
        id: stillCard
        Column {
            objectName: "previewStill"
            padding: PreviewBlockLooks.staticPadding
            spacing: PreviewBlockLooks.staticSpacing

            Text {
                objectName: "previewAddress"
                width: root.width - 2 * PreviewBlockLooks.staticPadding
                textFormat: Text.PlainText
                text: root.shown.url
                font: PreviewBlockLooks.addressFont
                color: root.Environment.palette.primary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Repeater {
                model: root.shown.steps
                Row {
                    required property string modelData
                    required property int index
                    objectName: "previewStep"
                    spacing: PreviewBlockLooks.stepSpacing

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: PreviewBlockLooks.numberWidth
                        textFormat: Text.PlainText
                        text: index + 1
                        font: PreviewBlockLooks.numberFont
                        color: root.Environment.palette.muted
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.width - 2 * PreviewBlockLooks.staticPadding - PreviewBlockLooks.numberWidth
                               - PreviewBlockLooks.stepSpacing
                        textFormat: Text.PlainText
                        text: modelData
                        font: PreviewBlockLooks.stepFont
                        color: root.Environment.palette.secondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
