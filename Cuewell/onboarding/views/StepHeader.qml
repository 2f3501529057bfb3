import QtQuick
import Cuewell

// The title and explanation at the top of a setup page.
Column {
    id: root

    property string title
    property string detail

    spacing: SetupSizes.headerSpacing

    AppText {
        objectName: "headerTitle"
        width: root.width
        text: root.title
        size: SetupSizes.headerTitleSize
        font.weight: Font.Bold
    }
    AppText {
        objectName: "headerDetail"
        width: root.width
        visible: text.length > 0
        text: root.detail
        size: SetupSizes.headerDetailSize
        color: Look.soft
        wraps: true
    }
}
