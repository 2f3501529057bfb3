import QtQuick
import HelvaneUI

// The built-in widget a name stands for, on a card of its own or bare for
// a host that frames it. The widget keeps its state while the name stays;
// another name starts another widget afresh.
Item {
    id: root

    property string name
    property bool bare: false
    property canvascontext context
    // The inks the widget writes in: the window's unless its host stands
    // it on a ground of another scheme.
    property palettecolors ink: Environment.palette

    implicitHeight: WidgetBlocks.height(loader.implicitHeight, bare, loader.item !== null)
    // The widget is made once the block is complete, from the name it was
    // made with; a name set later makes another.
    property bool completed: false

    function load() {
        const view = WidgetBlocks.viewOf(name)
        if (view.length === 0) {
            loader.source = ""
        } else {
            loader.setSource(Qt.resolvedUrl(view + ".qml"), WidgetBlocks.argumentsOf(name, context))
        }
    }

    onNameChanged: if (completed) load()
    Component.onCompleted: {
        completed = true
        load()
    }

    Rectangle {
        anchors.fill: parent
        radius: WidgetBlocks.radius
        color: WidgetBlocks.card(root.bare)
    }
    // A new context reaches the widget that reads one.
    Binding {
        target: loader.item
        property: "context"
        value: root.context
        when: loader.item !== null && WidgetBlocks.readsContext(root.name)
    }
    Binding {
        target: loader.item
        property: "ink"
        value: root.ink
        when: loader.item !== null
    }
    Loader {
        id: loader
        objectName: "widgetBlockContent"
        x: WidgetBlocks.inset(root.bare)
        y: WidgetBlocks.inset(root.bare)
        width: root.width - 2 * WidgetBlocks.inset(root.bare)
    }
}
