import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A thread of messages or steps as an indented column: each row has a round
// avatar and content, deeper rows step in by `indent`, and thin lines join
// parents to their children. Rows come in one after another when the tree
// first shows. `rows` are maps with `id` and `depth`; `avatarDelegate` and
// `contentDelegate` are components with a `row` property.
Item {
    id: root

    property var rows: []
    property real indent: 26
    property real avatar: 22
    property real spacing: 12
    property color line: SurfaceColours.threadLine
    property Component avatarDelegate
    property Component contentDelegate

    ThreadTreeReveal {
        id: reveal
        rows: root.rows
        staticRender: root.Environment.isStaticRender
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Component.onCompleted: reveal.start()

    Column {
        id: column
        width: root.width

        Repeater {
            model: reveal.rows
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            delegate: Item {
                id: rowItem
                required property var modelData
                required property int index
                readonly property bool built: still || index < reveal.shown
                readonly property real depth: modelData.depth
                readonly property bool still: root.Environment.isStaticRender

                visible: built
                width: root.width
                height: Math.max(root.avatar, contentLoader.height) + root.spacing
                onBuiltChanged: {
                    if (built && !still && reveal.rowMotion.animated) {
                        entry.restart()
                    }
                }
                onStillChanged: {
                    if (still) {
                        entry.complete()
                    }
                }

                ParallelAnimation {
                    id: entry
                    NumberAnimation {
                        target: rowItem; property: "opacity"; from: 0; to: 1
                        duration: reveal.rowMotion.duration; easing: reveal.rowMotion.easing
                    }
                    NumberAnimation {
                        target: slide; property: "x"; from: -8; to: 0
                        duration: reveal.rowMotion.duration; easing: reveal.rowMotion.easing
                    }
                }

                SmoothShape {
                    anchors.fill: parent
                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: root.line
                        strokeWidth: 1.3
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.MiterJoin
                        miterLimit: 10
                        PathSvg { path: reveal.linesPath(rowItem.index, root.avatar, root.indent, rowItem.height) }
                    }
                }
                Item {
                    id: slide
                    width: parent.width
                    height: parent.height

                    Item {
                        x: root.indent * rowItem.depth
                        width: root.avatar
                        height: root.avatar
                        clip: true
                        Loader {
                            id: avatarLoader
                            anchors.centerIn: parent
                            sourceComponent: root.avatarDelegate
                        }
                        Binding {
                            target: avatarLoader.item
                            property: "row"
                            value: rowItem.modelData
                            when: avatarLoader.status === Loader.Ready
                        }
                    }
                    Loader {
                        id: contentLoader
                        x: root.indent * rowItem.depth + root.avatar + 9
                        width: Math.max(0, parent.width - x)
                        sourceComponent: root.contentDelegate
                    }
                    Binding {
                        target: contentLoader.item
                        property: "row"
                        value: rowItem.modelData
                        when: contentLoader.status === Loader.Ready
                    }
                }
            }
        }
    }
}
