import QtQuick
import QtWebEngine

// The web view of one live page preview. Navigations, window requests and
// the ends of loads go to the guard; the first size before it is laid out
// is 900 by 520.
WebEngineView {
    required property QtObject guard

    anchors.fill: parent
    implicitWidth: 900
    implicitHeight: 520

    onNavigationRequested: request => guard.decideNavigation(request)
    onNewWindowRequested: request => guard.askWindow(request)
    onLoadingChanged: info => guard.loadingChanged(info)
    onFullScreenRequested: request => request.reject()
    onRegisterProtocolHandlerRequested: request => request.reject()
    // What a page writes to its console stays out of the program's log.
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {}
}
