import QtQuick
import Cuewell

// The screen film's window: the blue backdrop, and over it, framed to the
// window from the top, the view being filmed (laid into `stage`).
Item {
    id: root

    required property FilmLook look

    width: root.look.width
    height: root.look.height

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.look.top
            }
            GradientStop {
                position: 1
                color: root.look.bottom
            }
        }
    }

    Item {
        objectName: "stage"
        anchors.fill: parent
    }
}
