import QtQuick
import QtQuick.Shapes
import HelvaneUI

// Source code or other preformatted text in the monospaced face on a dark
// card, under a thin header naming the language with a copy button. Lines
// never wrap: live they scroll sideways inside the card, a still picture
// cuts them at its right edge. The text is shown and copied as given.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    // The language's name, or nothing when the block names none.
    property var language
    property string code

    readonly property var copyLook: CodeBlockLooks.copyButton(clipboard.copied)

    implicitHeight: card.height

    ClipboardCopy { id: clipboard }

    Item {
        id: card
        objectName: "codeCard"
        width: root.width
        height: header.height + scroller.height

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillColor: CodeBlockLooks.fill
                PathSvg { path: ShapePaths.roundedRect(card.width, card.height, CodeBlockLooks.radius) }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: CodeBlockLooks.headerFill
                PathSvg { path: CardBands.band(card.width, header.height, CodeBlockLooks.radius, true) }
            }
        }

        Item {
            id: header
            width: card.width
            height: Math.max(label.height, copy.height) + 2 * CodeBlockLooks.headerPaddingV

            Text {
                id: label
                objectName: "codeLabel"
                x: CodeBlockLooks.padding
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, header.width - 3 * CodeBlockLooks.padding - copy.width)
                textFormat: Text.PlainText
                text: CodeBlockLooks.label(root.language)
                font: CodeBlockLooks.labelFont
                color: root.Environment.palette.muted
                elide: Text.ElideRight
            }

            FocusableButton {
                id: copy
                objectName: "codeCopy"
                anchors.right: parent.right
                anchors.rightMargin: CodeBlockLooks.padding
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                hoverEnabled: !root.Environment.isStaticRender

                contentItem: Row {
                    spacing: CodeBlockLooks.copySpacing
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.copyLook.symbol
                        size: CodeBlockLooks.copySymbolSize
                        color: root.Environment.palette.secondary
                    }
                    Text {
                        objectName: "codeCopyTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.copyLook.title
                        font: CodeBlockLooks.copyFont
                        color: root.Environment.palette.secondary
                    }
                }
                onClicked: clipboard.copy(root.code)
            }
        }

        Flickable {
            id: scroller
            objectName: "codeScroller"
            y: header.height
            width: card.width
            height: text.height
            contentWidth: Math.max(width, text.width)
            contentHeight: text.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: !root.Environment.isStaticRender
            clip: true

            TextEdit {
                id: text
                objectName: "codeText"
                padding: CodeBlockLooks.padding
                readOnly: true
                selectByMouse: !root.Environment.isStaticRender
                activeFocusOnPress: false
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.NoWrap
                text: root.code
                font: CodeBlockLooks.codeFont
                color: root.Environment.palette.primary
                opacity: CodeBlockLooks.codeOpacity
            }
        }

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillColor: CodeBlockLooks.border
                fillRule: ShapePath.OddEvenFill
                PathSvg {
                    path: ShapePaths.innerBorder(card.width, card.height, CodeBlockLooks.radius,
                                                 CodeBlockLooks.borderWidth)
                }
            }
        }
    }
}
