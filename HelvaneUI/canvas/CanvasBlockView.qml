import QtQuick
import HelvaneUI

// One canvas block, drawn by the view of its kind (CanvasBlockViews) with
// nothing added around it. A new block drawn by the same view is handed to
// the view it has, which keeps its state (a value that changes rolls, a
// load keeps what it showed until the new one comes); another kind gives a
// new view.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property string view: CanvasBlockViews.view(block)
    readonly property var content: loader.item
    property string loadedView: ""

    implicitHeight: loader.implicitHeight

    // The view is asked for again here: a handler of a new block may run
    // before the binding of `view` has seen it.
    function load() {
        const view = CanvasBlockViews.view(block)
        const inputs = CanvasBlockViews.arguments(block, shellData, context)
        if (loader.item && view === loadedView) {
            for (const name in inputs) {
                loader.item[name] = inputs[name]
            }
            return
        }
        loadedView = view
        loader.setSource(Qt.resolvedUrl(view + ".qml"), inputs)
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
