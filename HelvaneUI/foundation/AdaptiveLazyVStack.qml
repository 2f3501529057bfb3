import QtQuick
import HelvaneUI

// A vertical list that builds only the rows in view; in a static render a
// plain column that builds and draws every row.
Loader {
    id: root

    property var model
    property Component delegate
    property real spacing: 0

    sourceComponent: Environment.isStaticRender ? everyRow : lazyRows

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: lazyRows
        ListView {
            clip: true
            model: root.model
            delegate: root.delegate
            spacing: root.spacing
        }
    }
    Component {
        id: everyRow
        Column {
            spacing: root.spacing
            Repeater {
                model: root.model
                delegate: root.delegate
            }
        }
    }
    // qmllint enable unqualified
}
