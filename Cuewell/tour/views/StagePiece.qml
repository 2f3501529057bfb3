import QtQuick
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// One entry of the stage's display list: a box, a run of text, a symbol or
// a mock desktop, cut to its clip rectangle when it has one. Entries of the
// reading script glide to their new place, size and fade on the row spring;
// every other value is taken as it comes.
Item {
    id: piece

    required property int kind
    required property string entryName
    required property real entryX
    required property real entryY
    required property real wide
    required property real tall
    required property real alpha
    required property real fade
    required property color fill
    required property real corner
    required property color stroke
    required property real strokeWidth
    required property bool graded
    required property bool horizontal
    required property real firstStop
    required property color firstColour
    required property real middleStop
    required property color middleColour
    required property real lastStop
    required property color lastColour
    required property string words
    required property font face
    required property real zoom
    required property real originX
    required property real originY
    required property bool clips
    required property real clipLeft
    required property real clipTop
    required property real clipWidth
    required property real clipHeight
    required property bool springs
    property motion spring

    objectName: entryName
    x: clips ? clipLeft : 0
    y: clips ? clipTop : 0
    width: clips ? clipWidth : (parent ? parent.width : 0)
    height: clips ? clipHeight : (parent ? parent.height : 0)
    clip: clips
    opacity: alpha
    visible: alpha > 0

    Item {
        id: body
        objectName: "body"
        x: piece.entryX - piece.x
        y: piece.entryY - piece.y
        width: piece.wide
        height: piece.tall
        opacity: piece.fade
        transform: Scale {
            origin.x: piece.originX
            origin.y: piece.originY
            xScale: piece.zoom
            yScale: piece.zoom
            Behavior on xScale { enabled: piece.springs; NumberAnimation { duration: piece.spring.duration; easing: piece.spring.easing } }
            Behavior on yScale { enabled: piece.springs; NumberAnimation { duration: piece.spring.duration; easing: piece.spring.easing } }
        }
        Behavior on x { enabled: piece.springs; NumberAnimation { duration: piece.spring.duration; easing: piece.spring.easing } }
        Behavior on y { enabled: piece.springs; NumberAnimation { duration: piece.spring.duration; easing: piece.spring.easing } }
        Behavior on opacity { enabled: piece.springs; NumberAnimation { duration: piece.spring.duration; easing: piece.spring.easing } }

        Loader {
            anchors.fill: parent
            sourceComponent: {
                switch (piece.kind) {
                case StageItemKinds.Text: return runOfText
                case StageItemKinds.Symbol: return symbol
                case StageItemKinds.Diagonal: return desktop
                default: return piece.graded ? gradientBox : box
                }
            }
        }
    }

    // The kinds are inline components: Qt 6.4's linter does not see the
    // ids of the enclosing file there; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: box
        Rectangle {
            color: piece.fill
            radius: piece.corner
            border.color: piece.stroke
            border.width: piece.strokeWidth
        }
    }
    Component {
        id: gradientBox
        Rectangle {
            radius: piece.corner
            gradient: Gradient {
                orientation: piece.horizontal ? Gradient.Horizontal : Gradient.Vertical
                GradientStop { position: piece.firstStop; color: piece.firstColour }
                GradientStop { position: piece.middleStop; color: piece.middleColour }
                GradientStop { position: piece.lastStop; color: piece.lastColour }
            }
        }
    }
    Component {
        id: runOfText
        Text {
            text: piece.words
            textFormat: Text.PlainText
            font: piece.face
            color: piece.fill
        }
    }
    Component {
        id: symbol
        Symbol {
            name: piece.words
            size: piece.wide
            color: piece.fill
        }
    }
    Component {
        id: desktop
        SmoothShape {
            id: shape
            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0; y1: 0
                    x2: shape.width; y2: shape.height
                    GradientStop { position: 0; color: piece.firstColour }
                    GradientStop { position: 1; color: piece.lastColour }
                }
                PathSvg { path: ShapePaths.roundedRect(shape.width, shape.height, piece.corner) }
            }
        }
    }
    // qmllint enable unqualified
}
