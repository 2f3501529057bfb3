import QtQuick
import HelvaneUI

// A picture from the web in a media tile, fetched in C++ (RemotePicture):
// a faint face with a spinner while it comes, then the picture filling the
// tile and fading in, or "Couldn't load the image".
Item {
    id: root

    property url address

    RemotePicture {
        id: remote
        address: root.address
        live: !root.Environment.isStaticRender
    }

    Rectangle {
        objectName: "remoteLoading"
        anchors.fill: parent
        visible: remote.phase === CachedThumbModel.Phase.loading
        color: MediaBlockLooks.faintFill
        Spinner { anchors.centerIn: parent }
    }
    Image {
        objectName: "remotePicture"
        anchors.fill: parent
        visible: remote.phase === CachedThumbModel.Phase.shown
        opacity: remote.phase === CachedThumbModel.Phase.shown ? 1 : 0
        source: remote.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: false
        smooth: true
        Behavior on opacity {
            enabled: !root.Environment.reduceMotion
            NumberAnimation { duration: MediaBlockLooks.arrival.duration; easing: MediaBlockLooks.arrival.easing }
        }
    }
    MediaPlaceholder {
        objectName: "remoteFailed"
        anchors.fill: parent
        visible: remote.phase === CachedThumbModel.Phase.failed
        label: MediaBlockLooks.failedLabel
    }
}
