import QtQuick
import HelvaneUI

// One canvas block, drawn by the view of its kind (CanvasBlockViews) with
// nothing added around it. A new block value gives a new view.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property string view: CanvasBlockViews.view(block)
    readonly property var content: loader.item

    implicitHeight: loader.implicitHeight

    // The view is asked for again here: a handler of a new block may run
    // before the binding of `view` has seen it.
    function load() {
        loader.setSource(Qt.resolvedUrl(CanvasBlockViews.view(block) + ".qml"),
                         CanvasBlockViews.arguments(block, shellData, context))
    }

    onBlockChanged: load()
    onShellDataChanged: load()
    onContextChanged: load()
    Component.onCompleted: load()

    Loader {
        id: loader
        width: root.width
    }
}
