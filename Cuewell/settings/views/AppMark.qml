import QtQuick
import Cuewell

// The application's mark: three bars on a black rounded square.
Item {
    id: root

    property real size: 26
    readonly property appmarklook look: Look.mark(size)

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    Rectangle {
        objectName: "square"
        anchors.fill: parent
        radius: root.look.radius
        color: root.look.fill
        border.width: root.look.strokeWidth
        border.color: root.look.stroke
    }
    Column {
        objectName: "bars"
        anchors.centerIn: parent
        width: root.look.columnWidth
        spacing: root.look.barGap
        Repeater {
            model: root.look.barWidths.length
            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Rectangle {
                required property int index
                objectName: "bar" + index
                width: root.look.barWidths[index]
                height: root.look.barHeight
                radius: height / 2
                opacity: root.look.barOpacities[index]
                color: root.look.lastBar
                gradient: root.look.barPearl[index] ? pearl : null
            }
        }
    }
    Gradient {
        id: pearl
        GradientStop { position: 0; color: Look.pearlTop }
        GradientStop { position: 1; color: Look.pearlBottom }
    }
}
