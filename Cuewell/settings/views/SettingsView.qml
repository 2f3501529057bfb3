import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The settings window's content: the sidebar of tabs and the selected tab's
// page, always dark, 720 points wide and as high as the window.
Rectangle {
    id: root

    required property SettingsModel settings
    // The You and Permissions pages' own models.
    required property SettingsPages pages
    // The General page's settings and shortcut cards.
    property GeneralTab general: null
    // The Privacy page's facts, log and removal.
    property PrivacyTab privacy: null

    implicitWidth: SettingsSizes.width
    implicitHeight: root.settings.height
    width: implicitWidth
    height: implicitHeight
    color: Look.window

    Component.onCompleted: root.settings.setShown(true)
    Component.onDestruction: root.settings.setShown(false)

    // Every page opens at its top, not where the page before it was left.
    Connections {
        target: root.settings
        function onTabChanged() {
            page.contentY = 0
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "sidebar"
            Layout.fillHeight: true
            implicitWidth: SettingsSizes.sidebarWidth
            color: SettingsSizes.sidebarFill

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: SettingsSizes.sidebarPadding
                spacing: SettingsSizes.sidebarSpacing

                RowLayout {
                    Layout.bottomMargin: SettingsSizes.brandBelow
                    Layout.leftMargin: SettingsSizes.brandLeading
                    spacing: SettingsSizes.brandSpacing
                    AppMark {
                        size: SettingsSizes.markSize
                    }
                    AppText {
                        text: root.settings.brand
                        size: SettingsSizes.brandSize
                        font.weight: Font.DemiBold
                    }
                }

                Repeater {
                    model: root.settings.tabs
                    // Qt 6.4's linter does not see the ids of the enclosing file
                    // inside an inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    AppButton {
                        id: tabRow
                        required property var modelData
                        required property int index
                        objectName: "tab" + modelData.title
                        Layout.fillWidth: true
                        implicitHeight: SettingsSizes.rowHeight
                        buttonStyle: AppButtonKinds.Link
                        leftPadding: SettingsSizes.rowPadding
                        rightPadding: SettingsSizes.rowPadding
                        onClicked: root.settings.select(index)
                        background: Rectangle {
                            radius: SettingsSizes.rowRadius
                            color: tabRow.modelData.selected ? SettingsSizes.rowSelectedFill : "transparent"
                        }
                        contentItem: RowLayout {
                            spacing: SettingsSizes.rowSpacing
                            Item {
                                implicitWidth: SettingsSizes.rowSymbolFrame
                                implicitHeight: SettingsSizes.rowSize
                                Symbol {
                                    anchors.centerIn: parent
                                    name: tabRow.modelData.symbol
                                    size: SettingsSizes.rowSize
                                    color: tabRow.modelData.selected ? Look.text : Look.soft
                                }
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: tabRow.modelData.title
                                size: SettingsSizes.rowSize
                                font.weight: tabRow.modelData.selected ? Font.DemiBold : Font.Normal
                                color: tabRow.modelData.selected ? Look.text : Look.soft
                            }
                        }
                    }
                }

                Item { Layout.fillHeight: true }

                AppText {
                    objectName: "version"
                    Layout.leftMargin: SettingsSizes.versionLeading
                    text: root.settings.version
                    size: SettingsSizes.versionSize
                    color: Look.faint
                }
            }
        }

        AdaptiveScroll {
            id: page
            objectName: "page"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                width: page.width
                implicitHeight: pageColumn.implicitHeight + 2 * SettingsSizes.pagePadding

            ColumnLayout {
                id: pageColumn
                x: SettingsSizes.pagePadding
                y: SettingsSizes.pagePadding
                width: page.width - 2 * SettingsSizes.pagePadding
                spacing: SettingsSizes.pageSpacing

                AppText {
                    objectName: "pageTitle"
                    text: root.settings.title
                    size: SettingsSizes.titleSize
                    font.weight: Font.Bold
                }

                ColumnLayout {
                    objectName: "aiPage"
                    Layout.fillWidth: true
                    visible: root.settings.aiShown
                    spacing: SettingsSizes.aiSpacing
                    AppText {
                        Layout.fillWidth: true
                        text: root.settings.aiIntro
                        size: SettingsSizes.introSize
                        color: Look.soft
                        wraps: true
                    }
                    ConnectView {
                        Layout.fillWidth: true
                        view: root.settings.connectView
                    }
                    CompareCard {
                        objectName: "compare"
                        Layout.fillWidth: true
                        visible: root.settings.showsCompare
                        compare: root.settings.compare
                    }
                    AppText {
                        objectName: "keyNote"
                        Layout.fillWidth: true
                        visible: root.settings.showsKeyNote
                        text: root.settings.keyNote
                        size: SettingsSizes.noteSize
                        color: Look.faint
                        wraps: true
                    }
                    ElevenLabsKeyCard {
                        Layout.fillWidth: true
                        key: root.settings.elevenLabs
                    }
                }

                // Made only while the You page shows: the profile takes the
                // account's name when it comes on screen and tells the
                // prompter again when it goes.
                Loader {
                    objectName: "youPage"
                    Layout.fillWidth: true
                    active: root.settings.youShown
                    visible: active
                    sourceComponent: ColumnLayout {
                        spacing: SettingsSizes.pageSpacing
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: SettingsSizes.sectionSpacing
                            AppText {
                                text: root.settings.youTitle
                                size: SettingsSizes.sectionTitleSize
                                font.weight: Font.DemiBold
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: root.settings.youDetail
                                size: SettingsSizes.sectionDetailSize
                                color: Look.soft
                                wraps: true
                            }
                        }
                        MeView {
                            Layout.fillWidth: true
                            me: root.pages.me
                        }
                        AppText {
                            text: root.pages.languages.title
                            size: SettingsSizes.sectionTitleSize
                            font.weight: Font.DemiBold
                        }
                        LanguagesView {
                            objectName: "youLanguages"
                            Layout.fillWidth: true
                            languages: root.pages.languages
                        }
                        AppText {
                            text: root.pages.talk.title
                            size: SettingsSizes.sectionTitleSize
                            font.weight: Font.DemiBold
                        }
                        TalkView {
                            objectName: "youTalk"
                            Layout.fillWidth: true
                            talk: root.pages.talk
                        }
                    }
                }

                PermissionRowList {
                    objectName: "permissionsPage"
                    Layout.fillWidth: true
                    visible: root.settings.permissionsShown
                    rows: root.pages.permissionRows
                }

                // Made each time the General page comes into view, so its
                // switches show what holds now.
                Loader {
                    objectName: "generalPage"
                    Layout.fillWidth: true
                    active: root.settings.generalShown && root.general !== null
                    visible: active
                    sourceComponent: GeneralPage {
                        general: root.general
                    }
                }

                // Made each time the Privacy page comes into view, so its
                // confirmation starts closed.
                Loader {
                    objectName: "privacyPage"
                    Layout.fillWidth: true
                    active: root.settings.privacyShown && root.privacy !== null
                    visible: active
                    sourceComponent: PrivacyPage {
                        privacy: root.privacy
                    }
                }
            }
            }
        }
    }
}
