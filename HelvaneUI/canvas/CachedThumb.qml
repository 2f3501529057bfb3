import QtQuick
import HelvaneUI

// The picture of one local image file through the thumbnail cache, filling
// the frame its container gives it with its proportions kept (the overflow
// cut off): a faint face while it loads, then the picture, or `missing`,
// the caller's view, when the file gives no picture.
Item {
    id: root

    property string path
    property Component missing
    // The path is a video's, and the picture its poster frame.
    property bool poster: false
    readonly property alias model: model

    CachedThumbModel {
        id: model
        path: root.path
        poster: root.poster
        staticRender: root.Environment.isStaticRender
    }

    Rectangle {
        objectName: "thumbPlaceholder"
        anchors.fill: parent
        visible: model.phase === CachedThumbModel.Phase.loading
        color: CachedThumbLooks.placeholderFill
    }

    Image {
        objectName: "thumbPicture"
        anchors.fill: parent
        visible: model.phase === CachedThumbModel.Phase.shown
        opacity: model.phase === CachedThumbModel.Phase.shown ? 1 : 0
        source: model.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: false
        smooth: true
        Behavior on opacity {
            enabled: model.fades && !root.Environment.reduceMotion
            NumberAnimation {
                duration: CachedThumbLooks.arrival.duration
                easing: CachedThumbLooks.arrival.easing
            }
        }
    }

    Loader {
        objectName: "thumbMissing"
        anchors.fill: parent
        active: model.phase === CachedThumbModel.Phase.failed
        opacity: active ? 1 : 0
        sourceComponent: root.missing
        Behavior on opacity {
            enabled: model.fades && !root.Environment.reduceMotion
            NumberAnimation {
                duration: CachedThumbLooks.arrival.duration
                easing: CachedThumbLooks.arrival.easing
            }
        }
    }
}
