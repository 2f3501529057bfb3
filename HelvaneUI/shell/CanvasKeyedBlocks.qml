import QtQuick
import HelvaneUI

// The blocks view of the answer's canvas, kept for as long as `key` stays:
// a canvas under another key starts over with fresh view state, while a
// new revision under the same key keeps the blocks' order and reveal.
Loader {
    id: root

    property string key
    property canvasview view
    property canvasshelldata shellData
    property canvascontext context
    property var indices: null
    property bool showTitle: true
    property int from: CanvasColumnModel.Top

    active: false
    onKeyChanged: {
        active = false
        active = key !== ""
    }
    Component.onCompleted: active = key !== ""

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    sourceComponent: CanvasBlocksView {
        objectName: "answerBlocks"
        width: root.width
        view: root.view
        shellData: root.shellData
        context: root.context
        indices: root.indices
        showTitle: root.showTitle
        from: root.from
    }
    // qmllint enable unqualified
}
