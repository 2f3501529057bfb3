import QtQuick
import HelvaneUI

// The scaffold of a full phone screen. Live, it is a page of the phone's
// navigation stack: the stack's bar shows `title` and the `trailing`
// controls, and the content scrolls over black, with `bottomInset` + 20
// free below its end. In a static render it draws its own 44-point header
// (an inert glass back capsule when `back` is given, the trailing controls
// 10 apart), the large title and the subtitle, and nothing scrolls.
Item {
    id: root

    property string title
    property string subtitle
    property string back
    property real bottomInset: 0
    property list<Item> trailing
    default property alias content: body.data

    readonly property var look: PhoneLooks.screen()
    readonly property bool isStatic: Environment.isStaticRender
    readonly property real bottomPadding: PhoneLooks.screenBottomPadding(isStatic, bottomInset)

    // The trailing controls stand in the static header; live, the stack's
    // bar takes them.
    function placeTrailing() {
        for (let at = 0; at < trailing.length; ++at) {
            trailing[at].parent = isStatic ? trailingRow : null
        }
    }
    onIsStaticChanged: placeTrailing()
    onTrailingChanged: placeTrailing()
    Component.onCompleted: placeTrailing()

    // The content column, shown by whichever of the two renderings is drawn.
    Column {
        id: body
        objectName: "phoneScreenContent"
        parent: root.isStatic ? staticSlot : liveSlot
        y: root.look.contentTop
        width: parent ? parent.width : 0
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.isStatic
        color: root.look.background
    }

    Flickable {
        id: scroller
        objectName: "phoneScreenScroller"
        anchors.fill: parent
        visible: !root.isStatic
        interactive: !root.isStatic
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: liveColumn.height

        Column {
            id: liveColumn
            x: PhoneTokens.gutter
            width: scroller.width - 2 * PhoneTokens.gutter
            bottomPadding: root.bottomPadding

            Text {
                width: parent.width
                visible: root.subtitle.length > 0
                textFormat: Text.PlainText
                text: root.subtitle
                font.family: Fonts.family
                font.pixelSize: root.look.subtitleSize
                color: Environment.palette.secondary
                wrapMode: Text.Wrap
            }
            Item {
                id: liveSlot
                width: parent.width
                height: root.isStatic ? 0 : body.height + root.look.contentTop
            }
        }
    }

    Item {
        id: staticPage
        objectName: "phoneScreenStatic"
        visible: root.isStatic
        width: parent.width
        height: Math.max(0, parent.height - root.bottomPadding)
        clip: true

        Column {
            x: PhoneTokens.gutter
            width: staticPage.width - 2 * PhoneTokens.gutter

            Item {
                objectName: "phoneScreenHeader"
                width: parent.width
                height: root.look.headerHeight

                GlassCapsule {
                    objectName: "phoneScreenBack"
                    visible: root.back.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: backLabel.implicitWidth + 2 * root.look.backPadding
                    height: root.look.backHeight
                    Accessible.ignored: true

                    Row {
                        id: backLabel
                        anchors.centerIn: parent
                        spacing: root.look.backSpacing
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.look.backSymbol
                            size: root.look.backSymbolSize
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: root.back
                            font.family: Fonts.family
                            font.pixelSize: root.look.backTextSize
                            color: Environment.palette.primary
                        }
                    }
                }
                Row {
                    id: trailingRow
                    objectName: "phoneScreenTrailing"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: root.look.trailingSpacing
                }
            }
            Text {
                objectName: "phoneScreenTitle"
                width: parent.width
                topPadding: root.look.titleTop
                textFormat: Text.PlainText
                text: root.title
                font.family: Fonts.family
                font.pixelSize: root.look.titleSize
                font.weight: Font.Bold
                color: Environment.palette.primary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: root.title
            }
            Text {
                width: parent.width
                visible: root.subtitle.length > 0
                topPadding: root.look.subtitleTop
                textFormat: Text.PlainText
                text: root.subtitle
                font.family: Fonts.family
                font.pixelSize: root.look.subtitleSize
                color: Environment.palette.secondary
                wrapMode: Text.Wrap
            }
            Item {
                id: staticSlot
                width: parent.width
                height: root.isStatic ? body.height + root.look.contentTop : 0
            }
        }
    }
}
