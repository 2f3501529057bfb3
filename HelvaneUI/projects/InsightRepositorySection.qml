import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The repository of the project's folder on this computer, as the canvas's
// repository tree draws it, read through the host's loaders.
InsightSection {
    id: root

    property ProjectInsightSectionsModel model
    property canvascontext context
    readonly property var repository: model ? model.repository : ({})

    symbol: repository.symbol ?? ""
    title: repository.title ?? ""
    trailing: repository.trailing ?? ""

    RepositoryTreeBlock {
        objectName: "repositoryTree"
        Layout.fillWidth: true
        folder: root.repository.folder ?? ""
        context: root.context
    }
}
