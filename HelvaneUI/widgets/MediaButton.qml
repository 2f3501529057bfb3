import QtQuick
import HelvaneUI

// A transport button of the now-playing widget: its symbol alone, no chrome.
Item {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    property string symbol
    property real symbolSize: NowPlayingLooks.skipSymbolSize
    property real frameWidth: symbolSize
    property string label
    readonly property motion fade: NowPlayingLooks.textFade(Environment.reduceMotion || Environment.isStaticRender)

    signal activated()

    implicitWidth: frameWidth
    implicitHeight: symbolSize
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.activated()

    Symbol {
        id: glyph
        objectName: "mediaGlyph"
        anchors.centerIn: parent
        name: root.symbol
        size: root.symbolSize
        color: root.ink.primary
    }
    // A new symbol replaces the old one with a quick fade; the first one
    // is simply there.
    property bool completed: false
    Component.onCompleted: completed = true
    onSymbolChanged: if (completed && fade.animated) swap.restart()
    NumberAnimation {
        id: swap
        target: glyph
        property: "opacity"
        from: 0
        to: 1
        duration: root.fade.duration
        easing: root.fade.easing
    }
    TapHandler {
        enabled: !root.Environment.isStaticRender
        onTapped: root.activated()
    }
}
