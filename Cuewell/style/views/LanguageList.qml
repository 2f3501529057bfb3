import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The searchable list of a language button: a search field that has the
// keyboard as soon as the list shows, then the languages that fit the
// search (and "Just the one" for the second language while nothing is
// typed). Return picks the first language listed.
Rectangle {
    id: root

    required property LanguagesModel languages
    property bool other: false
    signal picked(string language)

    implicitWidth: StyleSizes.listWidth
    implicitHeight: StyleSizes.listHeight
    color: Look.card

    Component.onCompleted: search.forceActiveFocus()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: StyleSizes.searchHeight
            Layout.leftMargin: StyleSizes.searchPadding
            Layout.rightMargin: StyleSizes.searchPadding
            spacing: StyleSizes.searchSpacing
            Symbol {
                name: "magnifyingglass"
                size: StyleSizes.searchIcon
                color: Look.faint
            }
            TextField {
                id: search
                objectName: "languageSearch"
                Layout.fillWidth: true
                background: null
                padding: 0
                placeholderText: root.languages.searchHint
                placeholderTextColor: Look.faint
                color: Look.text
                font.family: Fonts.family
                font.pixelSize: Math.round(StyleSizes.searchText)
                Accessible.name: root.languages.searchHint
                onAccepted: {
                    const first = root.languages.firstMatch(text)
                    if (first.length > 0) {
                        root.picked(first)
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Look.stroke
        }
        ListView {
            id: list
            objectName: "languageEntries"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: StyleSizes.listPadding
            clip: true
            spacing: StyleSizes.listSpacing
            boundsBehavior: Flickable.StopAtBounds
            model: root.languages.entries(search.text, root.other)
            ScrollBar.vertical: AppScrollBar {}

            // qmllint disable unqualified
            delegate: Rectangle {
                id: entry
                required property var modelData
                width: ListView.view.width
                height: StyleSizes.entryHeight
                radius: StyleSizes.entryRadius
                color: hover.pointed ? StyleSizes.entryHover : entry.modelData.on ? StyleSizes.entryOn : "transparent"
                Accessible.role: Accessible.ListItem
                Accessible.name: entry.modelData.name

                RowHover { id: hover }
                TapHandler { onTapped: root.picked(entry.modelData.id) }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: StyleSizes.entryPadding
                    anchors.rightMargin: StyleSizes.entryPadding
                    spacing: StyleSizes.entrySpacing
                    AppText {
                        text: entry.modelData.name
                        size: StyleSizes.entryText
                        font.weight: entry.modelData.on ? Font.DemiBold : Font.Normal
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 6 }
                    Symbol {
                        visible: entry.modelData.on
                        name: "checkmark"
                        size: StyleSizes.entryCheck
                        color: Look.text
                    }
                    AppText {
                        visible: !entry.modelData.on
                        text: entry.modelData.detail
                        size: StyleSizes.entryDetail
                        color: Look.faint
                    }
                }
            }
        }
    }
    AppText {
        objectName: "nothingFound"
        x: StyleSizes.emptyPadding
        y: StyleSizes.searchHeight + 1 + StyleSizes.emptyPadding
        visible: list.count === 0
        text: root.languages.nothingFound
        size: StyleSizes.emptySize
        color: Look.faint
    }
}
