pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// The pill of page icons under an expanded shell: the pages of the user's
// toolbar, the one on screen drawn wide with its title over the highlight,
// and the More tools slot (the host's tools button, else a menu of the
// other pages, a still face in a static render). Every rule is
// `ShellDockModel`'s; a press only asks its host through the model.
Item {
    id: root

    property ShellDockModel model: ShellDockModel {}

    objectName: "shellDock"
    implicitWidth: model.width
    implicitHeight: model.height
    width: implicitWidth
    height: implicitHeight

    Binding {
        target: root.model
        property: "isStaticRender"
        value: root.Environment.isStaticRender
    }
    Binding {
        target: root.model
        property: "reduceMotion"
        value: root.Environment.reduceMotion
    }

    Rectangle {
        objectName: "dockBody"
        anchors.fill: parent
        radius: height / 2
        color: root.model.bodyFill
        border.width: 0.75
        border.color: root.model.bodyStroke
    }

    Rectangle {
        objectName: "dockHighlight"
        Accessible.ignored: true
        x: root.model.highlight.x
        y: root.model.highlight.y
        width: root.model.highlight.width
        height: root.model.highlight.height
        radius: height / 2
        opacity: width > 0 ? 1 : 0
        color: root.model.highlightFill
        border.width: 0.65
        border.color: root.model.highlightStroke

        Behavior on x { enabled: root.model.motion.animated; NumberAnimation { duration: root.model.motion.duration; easing: root.model.motion.easing } }
        Behavior on width { enabled: root.model.motion.animated; NumberAnimation { duration: root.model.motion.duration; easing: root.model.motion.easing } }
    }

    Repeater {
        model: root.model.items.length

        delegate: DockSlot {
            required property int index

            model: root.model
            slotIndex: index
        }
    }
}
