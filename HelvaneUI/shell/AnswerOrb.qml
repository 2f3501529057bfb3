import QtQuick
import HelvaneUI

// The place of the home's one orb in the living answer, at its
// placement's scale and slot width, with the status and caption the
// placement allows under it.
AssistantHeader {
    id: root

    property LivingAnswerLayout layout: LivingAnswerLayout {}

    objectName: "answerOrb"
    drawsOrb: false
    width: root.layout.orbWidth > 0 ? root.layout.orbWidth : implicitWidth
    orbScale: root.layout.orbScale
    working: root.layout.working
    status: root.layout.orbStatus
    caption: root.layout.orbCaption
}
