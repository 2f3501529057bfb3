import QtQuick
import HelvaneUI
import Cuewell

// One page of the talk notch in its scroller: the content padded 26
// points at the sides and 2 at the top, scrolling without an indicator
// when it is taller than the page, its natural height told to the panel's
// model. It fades in when its page comes and out when it goes.
Flickable {
    id: root

    required property TalkNotchViewModel model
    property int page: 0
    property bool shown: false
    default property alias content: holder.data

    contentWidth: width
    contentHeight: holder.implicitHeight + 2
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    clip: true
    visible: opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0

    // Only a shown page is measured: a page not yet shown holds nothing.
    onContentHeightChanged: if (root.shown) root.model.measured(contentHeight, root.page)
    onShownChanged: if (root.shown) root.model.measured(contentHeight, root.page)
    Component.onCompleted: if (root.shown) root.model.measured(contentHeight, root.page)

    Behavior on opacity {
        enabled: !root.Environment.isStaticRender
        SequentialAnimation {
            PauseAnimation { duration: root.shown ? root.model.pageInMotion.delay : 0 }
            NumberAnimation { duration: root.shown ? root.model.pageInMotion.duration : 100 }
        }
    }

    Item {
        id: holder
        x: 26
        y: 2
        width: root.width - 52
        implicitHeight: childrenRect.height
    }
}
