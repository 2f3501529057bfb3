import QtQuick
import HelvaneUI

// The sources a result consulted, under the header "Sources".
Column {
    id: root

    // A citations payload.
    property resultpayload payload
    // The most sources to show, or null for all of them.
    property var limit: null
    readonly property var look: ResultBlockLooks.citations(payload, limit, Environment.palette)

    spacing: look.spacing

    Text {
        objectName: "citationsHeader"
        textFormat: Text.PlainText
        text: root.look.header
        font: root.look.headerFont
        color: root.look.headerColor
    }
    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Repeater {
        model: root.look.rows

        SourceRow {
            required property var modelData
            required property int index
            objectName: "citation" + index
            width: root.width
            row: modelData
            metrics: root.look.row
        }
    }
}
