import QtQuick
import HelvaneUI

// An answer to a teammate's waiting message: its title with its symbol on a
// capsule, black on white for the primary answer.
MastersPlainButton {
    id: root
    ringRadius: height / 2

    property bool primary: false

    font: MastersThreadLooks.answerFont
    ink: primary ? MastersThreadLooks.primaryAnswerInk : Environment.palette.primary
    leftPadding: MastersThreadLooks.answerPadX
    rightPadding: MastersThreadLooks.answerPadX
    topPadding: MastersThreadLooks.answerPadY
    bottomPadding: MastersThreadLooks.answerPadY

    background: Rectangle {
        radius: height / 2
        color: root.primary ? MastersThreadLooks.primaryAnswerFill : MastersThreadLooks.answerFill
    }
}
