import QtQuick
import HelvaneUI

// An HTML segment of a reply: the page, with a small link above it that
// switches to the HTML source and back.
Item {
    id: root

    property string html
    property canvascontext context
    // Whether the source shows; the document keeps it per position.
    property bool source: false

    signal toggled()

    implicitHeight: link.height + ReplyDocLooks.toggleSpacing + shown.height

    FocusableButton {
        id: link
        objectName: "htmlToggle"
        anchors.right: parent.right
        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight
        hoverEnabled: !root.Environment.isStaticRender
        contentItem: Text {
            objectName: "htmlToggleLabel"
            textFormat: Text.PlainText
            text: ReplyDocLooks.toggleLabel(root.source)
            font: ReplyDocLooks.toggleFont
            color: root.Environment.palette.muted
        }
        onClicked: root.toggled()
    }

    Loader {
        id: shown
        objectName: "htmlToggleContent"
        y: link.height + ReplyDocLooks.toggleSpacing
        width: root.width
        height: implicitHeight
        sourceComponent: root.source ? code : page

        // The swap eases out.
        onSourceComponentChanged: fadeIn.restart()
        NumberAnimation {
            id: fadeIn
            target: shown
            property: "opacity"
            from: root.Environment.isStaticRender ? 1 : 0
            to: 1
            duration: root.Environment.isStaticRender ? 0 : ReplyDocLooks.toggleMilliseconds
            easing.type: Easing.OutCubic
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: page
        HTMLBlock {
            html: root.html
            context: root.context
        }
    }

    Component {
        id: code
        CodeBlock {
            language: "html"
            code: root.html
            context: root.context
        }
    }
}
