import QtQuick

// A view the host contributes to the card (the work row, the deck card, its
// chip, the deck hints): its QML file, made over the host's object.
Loader {
    id: root

    property var view: ({ show: false, source: "", model: null })
    readonly property bool shown: view.show

    active: view.show && String(view.source).length > 0
    onViewChanged: load()
    // The view may change before `active` follows it: the view is made
    // when either changes.
    onActiveChanged: load()
    Component.onCompleted: load()

    // The view made already stays while the host hands the same one again
    // (its own motion, as a chip's coming in, plays once).
    function load() {
        const made = root.item !== null && String(root.source) === String(root.view.source)
                     && root.item.model === root.view.model
        if (root.active && !made) {
            root.setSource(root.view.source, { model: root.view.model })
        }
    }
}
