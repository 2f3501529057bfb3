import QtQuick
import QtQuick.Templates as T
import Cuewell

// An on/off switch of the application's screens: a track that fills with
// the good colour when on, and a knob that slides to its end.
T.Switch {
    id: root

    implicitWidth: ShortcutSizes.switchWidth
    implicitHeight: ShortcutSizes.switchHeight
    Accessible.role: Accessible.CheckBox

    indicator: Rectangle {
        objectName: "track"
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? Look.good : ShortcutSizes.switchOffFill
        Behavior on color { ColorAnimation { duration: ShortcutSizes.overMilliseconds } }

        Rectangle {
            objectName: "knob"
            width: parent.height - 2 * ShortcutSizes.knobInset
            height: width
            radius: width / 2
            y: ShortcutSizes.knobInset
            x: root.checked ? parent.width - width - ShortcutSizes.knobInset : ShortcutSizes.knobInset
            color: Look.text
            Behavior on x { NumberAnimation { duration: ShortcutSizes.recordingMilliseconds; easing.type: Easing.OutQuad } }
        }
    }
}
