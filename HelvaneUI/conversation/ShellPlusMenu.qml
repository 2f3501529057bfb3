pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// The shell row's "+": a menu of the project scope ("All projects" and the
// first 200 projects under "Project"), then, when the host has them, the
// AI's settings and the repository status.
FocusableButton {
    id: root

    property ComposerModel composer: ComposerModel {}
    readonly property ShellComposerModel shell: composer.shell

    objectName: "shellPlus"
    implicitWidth: ShellComposerLooks.plusSide
    implicitHeight: ShellComposerLooks.plusSide
    hoverEnabled: !Environment.isStaticRender
    focusPolicy: Qt.StrongFocus
    ringRadius: height / 2
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: ShellComposerLooks.plusLabel

    onClicked: menu.openUnder(root)

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: ShellComposerLooks.plusSymbol
            size: ShellComposerLooks.plusFont.pixelSize
            color: LitSurfaceLook.palette.secondary
        }
    }

    AppMenu {
        id: menu
        objectName: "shellPlusMenu"

        AppMenuItem {
            enabled: false
            text: ShellComposerLooks.projectSection
        }
        ChoiceMenuItem {
            title: root.composer.choice.allProjectsTitle
            onTriggered: root.composer.choice.chooseAuto()
        }
        Instantiator {
            model: root.composer.choice.chipTitles

            delegate: ChoiceMenuItem {
                required property int index
                required property string modelData

                title: modelData
                onTriggered: root.composer.choice.chooseListed(index)
            }
            onObjectAdded: (index, object) => menu.insertItem(index + 2, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
        AppMenuSeparator {
            visible: root.shell.hasAISettings
            height: visible ? implicitHeight : 0
        }
        ChoiceMenuItem {
            objectName: "shellAISettings"
            visible: root.shell.hasAISettings
            height: visible ? implicitHeight : 0
            title: ShellComposerLooks.aiSettingsTitle
            onTriggered: root.shell.openAISettings()
        }
        ChoiceMenuItem {
            objectName: "shellRepositoryStatus"
            visible: root.shell.hasRepositoryStatus
            height: visible ? implicitHeight : 0
            title: ShellComposerLooks.repositoryStatusTitle
            onTriggered: root.shell.openRepositoryStatus()
        }
    }
}
