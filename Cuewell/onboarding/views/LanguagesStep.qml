import QtQuick
import Cuewell

// The fourth page of the setup: the languages of calls and talks, which are
// the prompter's own settings.
Column {
    id: root

    property var texts: ({})
    required property CallLanguageChoice choice
    // The ElevenLabs key, offered while a chosen language needs it.
    required property ElevenLabsKeyModel cloudKey

    spacing: SetupSizes.stepSpacing

    StepHeader {
        width: root.width
        title: root.texts.languagesTitle ?? ""
        detail: root.texts.languagesDetail ?? ""
    }

    Row {
        width: root.width
        spacing: SetupSizes.gridSpacing

        LanguageColumn {
            objectName: "mine"
            width: (root.width - SetupSizes.gridSpacing) / 2
            title: root.choice.mineTitle
            rows: root.choice.mineRows
            chosen: root.choice.mineIndex
            onPicked: index => root.choice.pickMine(index)
        }
        LanguageColumn {
            objectName: "other"
            width: (root.width - SetupSizes.gridSpacing) / 2
            title: root.choice.otherTitle
            rows: root.choice.otherRows
            chosen: root.choice.otherIndex
            onPicked: index => root.choice.pickOther(index)
        }
    }

    AppText {
        objectName: "cloudNeed"
        width: root.width
        visible: text.length > 0
        text: root.choice.cloudNeed
        size: SetupSizes.rowWarningSize
        color: Look.warn
        wraps: true
    }
    ElevenLabsKeyCard {
        width: root.width
        visible: root.choice.cloudNeed.length > 0
        key: root.cloudKey
    }
}
