import QtQuick
import HelvaneUI

// A composer chip's label: an optional brand mark, the current choice on
// one line (cut at its end past `mostTextWidth`), and the up-down chevron,
// in the dark palette of the lit surface it sits on.
Row {
    id: root

    property string text
    property font font
    property real gap
    property string markId
    property real markOpacity: 1
    // The most the mark, the text and the chevron may take; -1 for no limit.
    property real mostTextWidth: -1

    spacing: gap

    BrandLogo {
        objectName: "chipMark"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.markId.length > 0
        markId: root.markId
        size: ComposerLooks.markSize
        opacity: root.markOpacity
    }
    Text {
        objectName: "chipText"
        anchors.verticalCenter: parent.verticalCenter
        width: root.mostTextWidth > 0
               ? Math.min(implicitWidth, root.mostTextWidth - chevron.width - root.gap)
               : implicitWidth
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: LitSurfaceLook.palette.primary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Symbol {
        id: chevron
        anchors.verticalCenter: parent.verticalCenter
        name: ComposerLooks.chevronSymbol
        size: ComposerLooks.chevronSize
        color: LitSurfaceLook.palette.muted
    }
}
