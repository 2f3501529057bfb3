import QtQuick
import HelvaneUI

// The scrolling part of the living answer: its content with 4 points free
// above and below, measured for the host's sizing of the home (raised by
// `heightRaise`), in a scroll view that is a plain stack in a still render.
AdaptiveScroll {
    id: root

    default property alias body: inner.data
    property HeightPreference heightKey: null
    property real heightRaise: 0

    Item {
        width: root.width
        implicitHeight: inner.implicitHeight + 2 * HomeAnswerLooks.scrollPadding

        HeightReport {
            objectName: "answerMeasure"
            width: parent.width
            height: parent.implicitHeight + root.heightRaise
            key: root.heightKey
        }
        Column {
            id: inner
            y: HomeAnswerLooks.scrollPadding
            width: parent.width
        }
    }
}
