import QtQuick
import HelvaneUI

// The phone stack's bar, in white: the back arrow while a page lies under
// the top one, the top page's title, and its trailing controls, which the
// bar holds while the page is on top and gives back when it leaves. A
// still picture has none: its screens draw their own headers.
Item {
    id: root

    // The page on top; a phone screen has `title` and `trailing`.
    property var page: null
    property bool canGoBack: false
    property string backLabel
    signal back()

    readonly property var look: PhoneScreenLooks.root()
    // The top page's trailing controls, and those the bar holds now.
    readonly property var pageTrailing: page && page.trailing ? page.trailing : null
    property var held: []

    objectName: "phoneRootBar"
    visible: !Environment.isStaticRender
    implicitHeight: visible ? look.barHeight : 0

    Rectangle {
        anchors.fill: parent
        color: root.look.background
    }

    function takeTrailing() {
        for (let at = 0; at < held.length; ++at) {
            if (held[at]) {
                held[at].parent = null
            }
        }
        const taken = []
        // A still screen keeps them in its own header.
        for (let at = 0; !root.Environment.isStaticRender && pageTrailing && at < pageTrailing.length; ++at) {
            pageTrailing[at].parent = trailingRow
            taken.push(pageTrailing[at])
        }
        held = taken
    }
    onPageTrailingChanged: takeTrailing()

    FocusableButton {
        objectName: "phoneRootBack"
        visible: root.canGoBack
        x: root.look.barPadding
        anchors.verticalCenter: parent.verticalCenter
        width: root.look.backSide
        height: root.look.backSide
        Accessible.role: Accessible.Button
        Accessible.name: root.backLabel
        onClicked: root.back()
        contentItem: Item {
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.left"
                size: root.look.backSymbolSize
                color: root.look.tint
            }
        }
    }
    Text {
        objectName: "phoneRootTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(trailingRow.width, root.look.backSide)
                        - 4 * root.look.barPadding)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.page && root.page.title ? root.page.title : ""
        font.family: Fonts.family
        font.pixelSize: root.look.titleSize
        font.weight: Font.DemiBold
        color: root.look.tint
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Row {
        id: trailingRow
        objectName: "phoneRootTrailing"
        anchors.right: parent.right
        anchors.rightMargin: root.look.barPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.look.trailingSpacing
    }
}
