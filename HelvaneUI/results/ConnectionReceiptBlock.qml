import QtQuick
import HelvaneUI

// The receipt of a connection to an outside service: provider and status,
// owner and scope, and when it was verified.
Column {
    id: root

    // A connection receipt payload.
    property resultpayload payload
    readonly property var look: ResultBlockLooks.connectionReceipt(payload, Environment.palette)

    spacing: look.spacing

    PlainText {
        objectName: "receiptHeading"
        width: root.width
        text: root.look.heading
        font: root.look.headingFont
        color: root.look.headingColor
    }
    PlainText {
        objectName: "receiptOwner"
        width: root.width
        text: root.look.ownerLine
        font: root.look.metaFont
        color: root.look.ownerColor
    }
    PlainText {
        objectName: "receiptVerified"
        visible: root.look.hasVerified
        width: root.width
        text: root.look.verifiedLine
        font: root.look.metaFont
        color: root.look.verifiedColor
    }
}
