import QtQuick
import HelvaneUI

// The body of an expanded page for its route: the home, the host's own view of a
// page only the host can fill (Calendar, Files, Browser, Connections), the
// notice of such a page the host leaves empty, or the page itself; a new
// route replaces the page. Connections without the host's view is empty;
// History shows the host's past conversations when it gives a source; the
// Chat, Activity, Results (the live results or the result catalogue, as the
// model chooses by where the data came from), To-do, Usage, Projects,
// Widgets, Mind map and Customize pages are the shell's.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    property HeightKeys heightKeys: null
    // The model's page, unless the expanded page holds its own.
    property var page: model.expanded.page

    objectName: "routeContent"
    clip: true

    Loader {
        id: body
        objectName: "routeBody"
        width: root.width
        height: root.height
        sourceComponent: root.page.kind === "home" ? homePage
                         : root.page.kind === "chat" ? chatPage
                         : root.page.kind === "hostView" ? hostView
                         : root.page.kind === "notice" ? notice
                         : root.page.kind === "projects" ? projectsPage
                         : root.page.kind === "widgets" ? widgetsPage
                         : root.page.kind === "map" ? mapPage
                         : root.page.kind === "customize" ? customizePage
                         : root.page.kind === "activity" ? activityPage
                         : root.page.kind === "liveResults" ? liveResultsPage
                         : root.page.kind === "catalogueResults" ? catalogueResultsPage
                         : root.page.kind === "todo" ? todoPage
                         : root.page.kind === "usage" ? usagePage
                         : root.page.kind === "history" ? historyPage : null
    }

    // qmllint disable unqualified
    Component {
        id: homePage
        ShellHome {
            model: root.model
            heightKeys: root.heightKeys
        }
    }
    Component {
        id: chatPage
        ChatPage {
            id: chat
            bubbleActions: chatFeed.actions
            shellData: chatFeed.shellData
            host: root.model.host
            ShellChatPage {
                id: chatFeed
                shell: root.model
                rows: chat.rows
            }
        }
    }
    Component {
        id: projectsPage
        ProjectsRoute {
            id: projects
            ShellProjectsPage {
                shell: root.model
                route: projects.model
            }
        }
    }
    Component {
        id: widgetsPage
        WidgetsRoute {
            id: widgets
            shellData: feed.shellData
            heightKeys: root.heightKeys
            ShellWidgetsPage {
                id: feed
                shell: root.model
                route: widgets.model
            }
        }
    }
    Component {
        id: mapPage
        MindMapView {
            model: mapFeed.map
            ShellMindMap {
                id: mapFeed
                shell: root.model
            }
        }
    }
    Component {
        id: customizePage
        CustomizePage {
            rows: root.model.customize
        }
    }
    Component {
        id: activityPage
        ActivityDisplay {
            id: activity
            ShellPageFeed {
                shell: root.model
                activity: activity.model
            }
        }
    }
    Component {
        id: liveResultsPage
        LiveResultsView {
            id: liveResults
            ShellPageFeed {
                shell: root.model
                liveResults: liveResults.model
            }
        }
    }
    Component {
        id: catalogueResultsPage
        FixtureResultsView {
            id: catalogueResults
            ShellPageFeed {
                shell: root.model
                catalogueResults: catalogueResults.model
            }
        }
    }
    Component {
        id: todoPage
        TodoView {
            id: todo
            ShellPageFeed {
                shell: root.model
                todo: todo.model
            }
        }
    }
    Component {
        id: usagePage
        UsageView {
            id: usage
            ShellPageFeed {
                shell: root.model
                usage: usage.model
            }
        }
    }
    Component {
        id: historyPage
        HistoryPage {
            model: historyFeed.model
            ShellHistoryPage {
                id: historyFeed
                shell: root.model
            }
        }
    }
    Component {
        id: hostView
        Loader {
            objectName: "hostPage"
            sourceComponent: root.model.host.hostView(root.page.route)
        }
    }
    Component {
        id: notice
        ShellUnavailable {
            objectName: "pageNotice"
            symbol: root.page.symbol ?? ""
            title: root.page.title ?? ""
            detail: root.page.detail ?? ""
        }
    }
    // qmllint enable unqualified
}
