import QtQuick
import Cuewell

// The fourth page of the setup: the languages of calls and talks, which are
// the prompter's own settings.
Column {
    id: root

    property var texts: ({})
    required property CallLanguageChoice choice
    // The languages section, as the You page shows it.
    required property LanguagesModel section
    // The ElevenLabs key, offered while a chosen language needs it.
    required property ElevenLabsKeyModel cloudKey

    spacing: SetupSizes.stepSpacing

    StepHeader {
        width: root.width
        title: root.texts.languagesTitle ?? ""
        detail: root.texts.languagesDetail ?? ""
    }

    LanguagesView {
        objectName: "setupLanguages"
        width: root.width
        languages: root.section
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
