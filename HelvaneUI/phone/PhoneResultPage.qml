import QtQuick
import HelvaneUI

// One result on the phone: its detail while the catalogue holds it, else
// the notice that it is not available on this device yet, with no way to
// try again. `model` (a `PhoneResultModel` the root fills) decides which.
Item {
    id: page

    readonly property PhoneResultModel model: PhoneResultModel {
        objectName: "phoneResultModel"
    }

    objectName: "phoneResultPage"

    ResultDetailView {
        objectName: "phoneResultDetail"
        anchors.fill: parent
        visible: page.model.available
        detail: page.model.detail
    }
    StateContainer {
        objectName: "phoneResultNotice"
        x: PhoneTokens.gutter
        width: parent.width - 2 * PhoneTokens.gutter
        visible: !page.model.available
        viewState: page.model.notice
    }
}
