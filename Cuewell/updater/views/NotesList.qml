import QtQuick
import Cuewell

// Releases with their lines: one block per release, its version as a
// heading when `headings` is on, then a bulleted row per line that wraps
// onto as many lines as it needs.
Column {
    id: root

    // Maps of "version" and "lines", in file order.
    property var notes: []
    property bool headings: false

    spacing: 18

    Repeater {
        model: root.notes
        // qmllint disable unqualified
        Column {
            id: release
            required property var modelData
            objectName: "release"
            width: root.width
            spacing: 8

            AppText {
                objectName: "heading"
                visible: root.headings
                text: release.modelData.version
                size: 14
                font.weight: Font.DemiBold
                width: parent.width
                wraps: true
            }
            Repeater {
                model: release.modelData.lines
                Item {
                    id: row
                    required property string modelData
                    objectName: "line"
                    width: release.width
                    height: line.implicitHeight

                    Rectangle {
                        objectName: "bullet"
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Look.good
                        // Its foot stands 2 points above the first line's baseline.
                        y: line.y + line.baselineOffset - height - 2
                    }
                    AppText {
                        id: line
                        x: 14
                        width: row.width - x
                        text: row.modelData
                        size: 13
                        color: Look.soft
                        wraps: true
                    }
                }
            }
        }
    }
}
