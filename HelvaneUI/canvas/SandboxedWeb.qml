import QtQuick
import HelvaneUI

// An AI-made page in the offline sandbox: a fragment shown live, its
// height and the texts it sends handed on, its store under `storeScope`
// (undefined: the nearest widget scope's; none turns the store off).
Item {
    id: root

    property string html
    property var storeScope

    signal sized(real height)
    signal sent(string text)

    SandboxCoordinator {
        objectName: "sandboxCoordinator"
        anchors.fill: parent
        html: root.html
        storeScope: root.storeScope
        onSized: height => root.sized(height)
        onSent: text => root.sent(text)
    }
}
