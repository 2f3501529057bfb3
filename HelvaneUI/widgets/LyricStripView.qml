import QtQuick
import HelvaneUI

// Three lines of the lyric, the one being sung in the middle and lit from
// its leading edge as it is sung. When the sung line changes, the lines
// slide up by one; a tap on a line moves playback to its start.
Item {
    id: root

    // A `LyricStrip` the now-playing widget makes.
    property LyricStrip strip: null
    readonly property bool lyricsFirst: strip !== null && strip.lyricsFirst
    readonly property motion slide: LyricStripLooks.slide(Environment.reduceMotion || Environment.isStaticRender)

    implicitWidth: 240
    implicitHeight: column.implicitHeight
    clip: true

    Binding {
        target: root.strip
        property: "still"
        value: root.Environment.isStaticRender
        when: root.strip !== null
    }

    Connections {
        target: root.strip
        function onCurrentChanged() {
            if (root.slide.animated && column.children.length > 0) {
                sliding.from = column.children[0].height + column.spacing
                sliding.restart()
            }
        }
    }

    Column {
        id: column
        width: root.width
        spacing: LyricStripLooks.spacing(root.lyricsFirst)
        transform: Translate { id: shift }

        Repeater {
            model: root.strip ? root.strip.rows : []

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: row
                required property var modelData
                readonly property int role: modelData.role
                objectName: "lyricRow"
                width: column.width
                height: label.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: modelData.text

                Text {
                    id: label
                    width: parent.width
                    text: row.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: LyricStripLooks.lines(row.role)
                    font: LyricStripLooks.font(row.role, root.lyricsFirst)
                    color: row.role === 0 ? LyricStripLooks.before
                         : row.role === 1 ? LyricStripLooks.currentDim : LyricStripLooks.after
                }
                Item {
                    objectName: "lyricLit"
                    visible: row.role === 1
                    width: label.contentWidth * (root.strip ? root.strip.fill : 0)
                    height: label.height
                    clip: true
                    Text {
                        width: label.width
                        text: label.text
                        textFormat: Text.PlainText
                        wrapMode: label.wrapMode
                        elide: label.elide
                        maximumLineCount: label.maximumLineCount
                        font: label.font
                        color: LyricStripLooks.currentLit
                    }
                }
                TapHandler {
                    enabled: !root.Environment.isStaticRender
                    onTapped: root.strip.tap(row.modelData.index)
                }
            }
        }
    }

    NumberAnimation {
        id: sliding
        target: shift
        property: "y"
        to: 0
        duration: root.slide.duration
        easing: root.slide.easing
    }
}
