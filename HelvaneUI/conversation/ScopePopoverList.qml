pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import HelvaneUI

// The scope pill's popover: the search field (which takes the keyboard
// each time the popover shows), "All projects" with its note, a divider and
// the matching projects in a scroll view, the current one checked.
Column {
    id: root

    property ScopeChoiceModel model: ScopeChoiceModel {}
    property bool shown: false

    spacing: ComposerLooks.popoverSpacing

    onShownChanged: {
        if (shown) {
            search.inputItem.forceActiveFocus()
        }
    }

    Rectangle {
        width: root.width
        height: ComposerLooks.searchHeight
        radius: ComposerLooks.searchRadius
        color: ComposerLooks.searchFill

        AdaptiveTextField {
            id: search
            objectName: "scopeSearch"
            x: ComposerLooks.searchPadding
            width: parent.width - 2 * ComposerLooks.searchPadding
            height: parent.height
            controlled: true
            placeholder: root.model.searchPlaceholder
            font: ComposerLooks.searchFont
            text: root.model.query
            onEdited: typed => root.model.query = typed
        }
    }
    ScopePillRow {
        objectName: "scopeAllRow"
        width: root.width
        name: root.model.allProjectsTitle
        note: root.model.allProjectsNote
        current: root.model.allCurrent
        onClicked: root.model.pickAll()
    }
    Rectangle {
        width: root.width
        height: 1
        color: root.Environment.palette.muted
        opacity: ComposerLooks.dividerOpacity
    }
    AdaptiveScroll {
        objectName: "scopeList"
        width: root.width
        height: Math.min(contentHeight, ComposerLooks.listMostHeight)
        ScrollBar.vertical: AppScrollBar { policy: ScrollBar.AsNeeded }

        Repeater {
            model: root.model.rows

            ScopePillRow {
                required property var modelData

                objectName: "scopeRow"
                width: root.width
                projectId: modelData.id
                name: modelData.name
                current: modelData.current
                onClicked: root.model.pickProject(modelData.id, modelData.name)
            }
        }
    }
}
