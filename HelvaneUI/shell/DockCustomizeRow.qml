import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One page of the Customize list: the drag handle with the page's symbol
// and title, and Hide or Show for a page that is not core. A vertical drag
// on the handle moves the page through the order step by step while the
// row stays under the pointer; let go, it springs back into its place.
// The row stands at its page's place in the order, moving there on the
// reorder spring while another row is dragged past it.
Item {
    id: root

    property CustomizeRows rows: CustomizeRows {}
    property string page
    readonly property var row: rows.rows[page] ?? ({})
    readonly property bool dragging: dragStart >= 0
    readonly property bool hovering: hover.pointed
    // The page's index in the order when the current drag began, -1 while
    // no drag runs.
    property int dragStart: -1
    property real dragY: 0

    // The page's index among the listed rows, -1 while it is not listed.
    readonly property int place: row.place ?? -1
    // Whether the row stood at a place of the list before its place changed.
    property bool placed: false

    objectName: "customizeRow-" + page
    visible: place >= 0
    width: parent ? parent.width : implicitWidth
    height: rows.rowHeight
    z: dragging ? 1 : 0
    scale: dragging ? 1.02 : 1

    // A row moved by another row's drag glides to its new place; the
    // dragged row itself, and a row that only now gets a place (the page
    // opening, its state handed over, a page listed again), stand there at
    // once, so a press lands on the row drawn under the pointer.
    function settle() {
        const target = Math.max(0, place) * rows.rowHeight
        reorder.stop()
        if (placed && place >= 0 && !dragging && rows.reorderMotion.animated) {
            reorder.to = target
            reorder.start()
        } else {
            y = target
        }
        placed = place >= 0
    }
    onPlaceChanged: settle()
    Component.onCompleted: settle()

    NumberAnimation {
        id: reorder
        target: root
        property: "y"
        duration: root.rows.reorderMotion.duration
        easing: root.rows.reorderMotion.easing
    }
    Behavior on dragY {
        enabled: !root.dragging && root.rows.returnMotion.animated
        NumberAnimation { duration: root.rows.returnMotion.duration; easing: root.rows.returnMotion.easing }
    }

    transform: Translate { y: root.dragY }

    RowHover { id: hover }

    SoftShadow {
        anchors.fill: parent
        visible: root.dragging
        color: root.rows.dragShadow
        blur: 10
        offsetY: 4
        radius: 7
    }
    Rectangle {
        objectName: "rowFill"
        anchors.fill: parent
        radius: 7
        color: root.dragging ? root.rows.dragFill(root.Environment.palette)
                             : root.hovering ? root.rows.hoverFill(root.Environment.palette) : "transparent"
    }
    Rectangle {
        objectName: "rowStroke"
        anchors.fill: parent
        radius: 7
        color: "transparent"
        border.width: 0.75
        border.color: root.Environment.palette.success
        opacity: root.dragging ? 0.65 : 0
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 4

        Item {
            id: handle
            objectName: "dragHandle"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.role: Accessible.ListItem
            Accessible.name: root.row.title ?? ""
            Accessible.description: root.rows.texts.rowActions
            Accessible.onDecreaseAction: root.rows.moveEarlier(root.page)
            Accessible.onIncreaseAction: root.rows.moveLater(root.page)

            DragHandler {
                id: drag
                objectName: "rowDrag"
                target: null
                xAxis.enabled: false
                dragThreshold: root.rows.dragThreshold
                enabled: !root.Environment.isStaticRender

                // Measured on the window, not in the row, which grows while
                // dragged and moves as the order changes.
                function follow() {
                    const travelled = centroid.scenePosition.y - centroid.scenePressPosition.y
                    const step = root.rows.drag(root.page, root.dragStart, travelled)
                    if (step) {
                        root.dragStart = step.start
                        root.dragY = step.dragY
                    }
                }

                onCentroidChanged: {
                    if (active) {
                        follow()
                    }
                }
                onActiveChanged: {
                    if (active) {
                        follow()
                    } else {
                        root.dragStart = -1
                        root.dragY = 0
                    }
                }
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.rows.texts.handleSymbol
                    size: root.rows.fonts.handle.pixelSize
                    color: root.Environment.palette.muted
                }
                Item {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    Symbol {
                        anchors.centerIn: parent
                        name: root.row.symbol ?? ""
                        size: root.rows.fonts.symbol.pixelSize
                        color: root.Environment.palette.secondary
                    }
                }
                Text {
                    objectName: "rowTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.row.title ?? ""
                    font: root.rows.fonts.title
                    color: root.row.hidden ? root.Environment.palette.muted : root.Environment.palette.primary
                }
            }
        }

        ShellIconButton {
            objectName: "rowToggle"
            visible: !(root.row.core ?? true)
            symbol: root.row.toggleSymbol ?? ""
            label: root.row.toggleLabel ?? ""
            onClicked: root.rows.toggleHidden(root.page)
        }
    }
}
