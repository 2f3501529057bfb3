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

    // The languages section's note says why the key is asked for.
    ElevenLabsKeyCard {
        width: root.width
        visible: root.choice.needsCloud
        key: root.cloudKey
    }
}
