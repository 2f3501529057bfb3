import QtQuick
import HelvaneUI

// The orb of the living answer at its placement's scale, status, caption
// and slot width.
AssistantHeader {
    id: root

    property LivingAnswerLayout layout: LivingAnswerLayout {}

    objectName: "answerOrb"
    width: root.layout.orbWidth > 0 ? root.layout.orbWidth : implicitWidth
    orbScale: root.layout.orbScale
    working: root.layout.working
    status: root.layout.orbStatus
    caption: root.layout.orbCaption
}
