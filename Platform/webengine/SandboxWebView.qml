import QtQuick
import QtWebEngine

// The web view of one sandboxed page. Everything the page asks of its
// host goes to the guard, which refuses what a sandbox must not do; the
// few requests that are plain values are refused here.
WebEngineView {
    required property QtObject guard

    anchors.fill: parent
    backgroundColor: "transparent"

    onNavigationRequested: request => guard.decideNavigation(request)
    onNewWindowRequested: request => guard.refuseWindow(request)
    onJavaScriptDialogRequested: request => guard.refuseDialog(request)
    onFileDialogRequested: request => guard.refuseDialog(request)
    onColorDialogRequested: request => guard.refuseDialog(request)
    onAuthenticationDialogRequested: request => guard.refuseDialog(request)
    onContextMenuRequested: request => guard.refuseMenu(request)
    onTooltipRequested: request => guard.refuseTooltip(request)
    onFullScreenRequested: request => request.reject()
    onFileSystemAccessRequested: request => request.reject()
    onRegisterProtocolHandlerRequested: request => request.reject()
    onFeaturePermissionRequested: (origin, feature) => grantFeaturePermission(origin, feature, false)
    onLoadingChanged: info => guard.loadingChanged(info)
    // What a page writes to its console stays out of the program's log.
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {}
}
