import QtQuick
import QtQuick.Layouts
import HelvaneUI

// What an open project shows while its own page is not built: its name,
// a plain sentence saying what this page does not show, and the way back.
ColumnLayout {
    id: root

    property ProjectsRouteModel route
    readonly property var page: route ? route.standIn : ({})

    spacing: ProjectsRouteLooks.pageSpacing

    StyledButton {
        objectName: "backToProjects"
        buttonStyle: ButtonKinds.Chip
        symbol: "chevron.left"
        text: root.page.back ?? ""
        onClicked: root.route.back()
    }
    Text {
        objectName: "standInName"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: root.page.name ?? ""
        font: ProjectsRouteLooks.titleFont
        color: root.Environment.palette.primary
        elide: Text.ElideRight
    }
    Text {
        objectName: "standInNote"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.page.note ?? ""
        font: ProjectsRouteLooks.introFont
        color: root.Environment.palette.secondary
    }
    Item { Layout.fillHeight: true }
}
