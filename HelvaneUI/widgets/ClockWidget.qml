import QtQuick
import HelvaneUI

// The time of day, large, and the date under it, in the user's locale.
Column {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    readonly property ClockModel model: clock
    // An ICU locale and an IANA zone; the user's own when empty.
    property string locale
    property string timeZone

    spacing: ClockLooks.spacing

    ClockModel {
        id: clock
        objectName: "clockModel"
        staticRender: root.Environment.isStaticRender
        locale: root.locale
        timeZone: root.timeZone
    }
    Text {
        objectName: "clockTime"
        text: clock.time
        textFormat: Text.PlainText
        font: ClockLooks.timeFont
        color: root.ink.primary
    }
    Text {
        objectName: "clockDate"
        text: clock.date
        textFormat: Text.PlainText
        font: ClockLooks.dateFont
        color: root.ink.secondary
    }
}
