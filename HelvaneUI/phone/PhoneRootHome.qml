import QtQuick
import HelvaneUI

// The first page of the phone's stack: the home over the workspace's load
// state. The state container decides: a state with a snapshot shows the
// home, under the container's note when the snapshot is stale, offline or
// partial; loading, empty, denied, failed or offline without one shows the
// container's notice in its place, with no way to try again. The home is
// made anew each time it shows, and its model handed to the root.
Item {
    id: page

    // The root that fills the home; none draws the loading state.
    property PhoneRootModel root: null
    // What the bar shows of the home, while it shows.
    readonly property PhoneHomeScreen screen: home.item as PhoneHomeScreen
    readonly property string title: screen ? screen.title : ""
    readonly property var trailing: screen ? screen.trailing : []

    objectName: "phoneRootHome"

    StateContainer {
        id: state
        objectName: "phoneRootHomeState"
        x: PhoneTokens.gutter
        width: parent.width - 2 * PhoneTokens.gutter
        viewState: page.root ? page.root.homeState : ({ "case": "loading" })
        // The home itself lies below: the container only says whether it
        // shows.
        content: Component {
            Item {
                property var value
            }
        }
    }
    Loader {
        id: home
        objectName: "phoneRootHomeLoader"
        anchors.top: state.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: state.look.showsContent
        // Qt 6.4's linter does not see the ids of the enclosing file inside
        // an inline component; they resolve at run time.
        // qmllint disable unqualified
        sourceComponent: PhoneHomeScreen {
            objectName: "phoneRootHomeScreen"
            Component.onCompleted: {
                if (page.root) {
                    page.root.attachHome(model)
                }
            }
        }
        // qmllint enable unqualified
    }
}
