import QtQuick
import QtQuick.Templates as T
import HelvaneUI

// The product's tooltip: its text in the product's font, light on a dark
// rounded card, centred above the item it explains and wrapped past a
// sentence's width. Every `ToolTip.text` a view attaches is drawn so too
// (the control style `HelvaneControls` makes it Qt's shared tooltip).
T.ToolTip {
    id: root

    objectName: "appToolTip"
    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - ControlLooks.tipOffset
    implicitWidth: Math.min(ControlLooks.tipMostWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: ControlLooks.tipOffset
    leftPadding: ControlLooks.tipPaddingH
    rightPadding: ControlLooks.tipPaddingH
    topPadding: ControlLooks.tipPaddingV
    bottomPadding: ControlLooks.tipPaddingV
    font: ControlLooks.tipFont
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        objectName: "appToolTipText"
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: ControlLooks.tipText
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: ControlLooks.tipRadius
        color: ControlLooks.tipFill
        border.width: 0.5
        border.color: ControlLooks.tipStroke
    }
}
