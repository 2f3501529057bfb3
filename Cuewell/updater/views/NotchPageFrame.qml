import QtQuick
import HelvaneUI
import Cuewell

// One page of the update notch: shown while it is the model's page and the
// panel is open, fading in a moment after it arrives and out as another
// takes its place or the panel closes. A measured page reports the natural
// height of what it holds.
Item {
    id: root

    required property UpdateNotchModel model
    required property int kind
    property bool measures: true
    default property alias content: holder.data
    readonly property bool shown: root.model.open && root.model.kind === root.kind
    readonly property motion fade: UpdateNotchLook.contentMotion(root.shown, root.model.open)

    implicitHeight: holder.childrenRect.height
    height: implicitHeight
    opacity: shown ? 1 : 0
    visible: opacity > 0
    enabled: shown

    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation { duration: root.fade.delay }
            NumberAnimation { duration: root.fade.duration; easing: root.fade.easing }
        }
    }

    onImplicitHeightChanged: if (root.measures) root.model.report(implicitHeight, root.kind)
    Component.onCompleted: if (root.measures) root.model.report(implicitHeight, root.kind)

    Item {
        id: holder
        anchors.fill: parent
    }
}
