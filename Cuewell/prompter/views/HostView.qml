import QtQuick

// A view the host contributes to the card (the work row, the deck card, its
// chip, the deck hints): its QML file, made over the host's object.
Loader {
    id: root

    property var view: ({ show: false, source: "", model: null })
    readonly property bool shown: view.show

    active: view.show && String(view.source).length > 0
    onViewChanged: load()
    Component.onCompleted: load()

    function load() {
        if (root.active) {
            root.setSource(root.view.source, { model: root.view.model })
        }
    }
}
