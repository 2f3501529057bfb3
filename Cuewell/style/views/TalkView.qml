import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// How you talk: the way picker, the card of the chosen way (say, ask or
// write), the model's note, and the result with its pace, editor and
// refinements. Files dropped anywhere on it give the style text.
Item {
    id: root

    required property TalkViewModel talk
    readonly property var face: talk.face
    readonly property var say: face.say
    readonly property var ask: face.ask
    readonly property bool reduceMotion: root.Environment.reduceMotion
    readonly property bool moves: !root.Environment.isStaticRender
    // The curve of the change that moved the column last: the way's fade
    // or the app's spring.
    readonly property motion resize: StyleMotion.resize(root.talk.change, root.reduceMotion)
    readonly property motion wayMotion: StyleMotion.way(root.reduceMotion)
    // The last note stays while it fades away.
    property string lastNote: face.note
    onFaceChanged: {
        if (root.face.note.length > 0) {
            root.lastNote = root.face.note
        }
    }

    implicitHeight: column.implicitHeight
    Component.onDestruction: root.talk.leave()

    // One layer of the way area: the card of a way, fading in and out over
    // the others.
    component WayLayer: Item {
        id: layer
        property bool shown
        property bool moves
        property motion motion
        width: parent ? parent.width : 0
        implicitHeight: layer.childrenRect.height
        opacity: layer.shown ? 1 : 0
        visible: layer.opacity > 0
        Behavior on opacity {
            enabled: layer.moves
            NumberAnimation { duration: layer.motion.duration; easing: layer.motion.easing }
        }
    }

    // The sections below the picker come and go with their own spacing, so
    // the column itself has none.
    ColumnLayout {
        id: column
        width: root.width
        spacing: 0

        WayPicker {
            objectName: "wayPicker"
            Layout.fillWidth: true
            ways: root.face.ways
            way: root.face.way
            enabled: root.face.pickerEnabled
            onPicked: way => root.talk.pickWay(way)
        }

        // The way area: the card of the chosen way, the others faded out.
        Item {
            id: wayArea
            objectName: "wayArea"
            Layout.fillWidth: true
            Layout.topMargin: StyleSizes.sectionSpacing
            implicitHeight: [sayLayer, askLayer, writeLayer][root.face.way].implicitHeight
            Behavior on implicitHeight {
                enabled: root.moves && root.resize.animated
                NumberAnimation { duration: root.resize.duration; easing: root.resize.easing }
            }

            // The say card.
            WayLayer {
                id: sayLayer
                moves: root.moves
                motion: root.wayMotion
                shown: root.face.way === 0
                AppCard {
                    objectName: "sayCard"
                    width: parent.width
                    ColumnLayout {
                        width: parent.width
                        spacing: StyleSizes.cardSpacing
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: StyleSizes.sayRowSpacing
                            RecordButton {
                                look: root.say.record
                                onClicked: root.talk.pressRecord()
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.minimumHeight: StyleSizes.statusHeight
                                spacing: StyleSizes.statusSpacing

                                // A new topic fades in over the old one.
                                FadingText {
                                    objectName: "topic"
                                    Layout.fillWidth: true
                                    visible: root.say.ready
                                    text: root.say.topic
                                    size: StyleSizes.topicSize
                                    weight: Font.DemiBold
                                    wraps: true
                                    motion: StyleMotion.topic(root.reduceMotion)
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    visible: root.say.ready
                                    text: root.say.hint
                                    size: StyleSizes.hintSize
                                    color: Look.soft
                                    wraps: true
                                }
                                Row {
                                    visible: root.say.ready
                                    spacing: StyleSizes.linkSpacing
                                    AppButton {
                                        objectName: "anotherTopic"
                                        buttonStyle: AppButtonKinds.Link
                                        underlined: true
                                        text: root.say.anotherTopic
                                        onClicked: root.talk.anotherTopic()
                                    }
                                    AppButton {
                                        objectName: "otherLanguage"
                                        buttonStyle: AppButtonKinds.Link
                                        underlined: true
                                        visible: root.say.otherLanguage.length > 0
                                        text: root.say.otherLanguage
                                        onClicked: root.talk.otherLanguage()
                                    }
                                }

                                RowLayout {
                                    Layout.fillWidth: true
                                    visible: root.say.recording
                                    spacing: StyleSizes.recordingSpacing
                                    AppText {
                                        objectName: "elapsed"
                                        font.family: Fonts.tabularFamily
                                        text: root.say.elapsed
                                        size: StyleSizes.elapsedSize
                                        font.weight: Font.DemiBold
                                    }
                                    // A new status fades in over the old one.
                                    FadingText {
                                        objectName: "recordingStatus"
                                        Layout.fillWidth: true
                                        text: root.say.status
                                        size: StyleSizes.hintSize
                                        color: root.say.statusColor
                                        elide: Text.ElideRight
                                        motion: StyleMotion.crossFade(root.reduceMotion)
                                    }
                                    Row {
                                        visible: root.say.showsMicrophone
                                        spacing: StyleSizes.microphoneSpacing
                                        Symbol {
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "mic"
                                            size: StyleSizes.microphoneSymbol
                                            color: Look.faint
                                        }
                                        AppText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: Math.min(implicitWidth, 160)
                                            text: root.say.microphone
                                            size: StyleSizes.microphoneSize
                                            color: Look.faint
                                            elide: Text.ElideRight
                                        }
                                    }
                                }
                                AppText {
                                    objectName: "heard"
                                    Layout.fillWidth: true
                                    visible: root.say.recording
                                    text: root.say.heard
                                    size: StyleSizes.heardSize
                                    font.weight: Font.Medium
                                    color: root.say.heardIsPrompt ? Look.faint : Look.text
                                    wraps: true
                                    maximumLineCount: 3
                                    elide: Text.ElideRight
                                }

                                AppText {
                                    Layout.fillWidth: true
                                    visible: root.say.writing
                                    text: root.say.writingTitle
                                    size: StyleSizes.topicSize
                                    font.weight: Font.DemiBold
                                    wraps: true
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    visible: root.say.writing && root.say.measured.length === 0
                                    text: root.say.lastWords
                                    size: StyleSizes.hintSize
                                    color: Look.soft
                                    wraps: true
                                }
                                // The pace fades in once it is measured.
                                MeasuredRow {
                                    id: measuredPace
                                    objectName: "measuredPace"
                                    readonly property bool shown: root.say.writing && root.say.measured.length > 0
                                    readonly property motion motion: StyleMotion.crossFade(root.reduceMotion)
                                    visible: shown
                                    opacity: shown ? 1 : 0
                                    chips: root.say.measured
                                    Behavior on opacity {
                                        enabled: root.moves && measuredPace.motion.animated
                                        NumberAnimation {
                                            duration: measuredPace.motion.duration
                                            easing: measuredPace.motion.easing
                                        }
                                    }
                                }
                            }
                        }
                        TalkPath {
                            Layout.fillWidth: true
                            steps: root.face.path
                        }
                    }
                }

            }

            // The ask card.
            WayLayer {
                id: askLayer
                moves: root.moves
                motion: root.wayMotion
                shown: root.face.way === 1
                AppCard {
                    objectName: "askCard"
                    width: parent.width
                    ColumnLayout {
                        width: parent.width
                        spacing: StyleSizes.askSpacing
                        TalkStep {
                            Layout.fillWidth: true
                            number: 1
                            title: root.ask.step1
                            Flow {
                                Layout.fillWidth: true
                                spacing: StyleSizes.chatSpacing
                                Repeater {
                                    model: root.ask.chats
                                    // qmllint disable unqualified
                                    delegate: AppButton {
                                        id: chat
                                        required property var modelData
                                        required property int index
                                        objectName: "chat" + index
                                        buttonStyle: AppButtonKinds.Secondary
                                        text: modelData.name
                                        leftPadding: StyleSizes.chatMarkFrame + 2 * StyleSizes.chatLabelSpacing
                                        onClicked: root.talk.openChat(index)
                                        Rectangle {
                                            x: StyleSizes.chatLabelSpacing
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: StyleSizes.chatMarkFrame
                                            height: StyleSizes.chatMarkFrame
                                            radius: StyleSizes.markRadius
                                            color: StyleSizes.chatMarkFill
                                            BrandLogo {
                                                anchors.centerIn: parent
                                                markId: chat.modelData.id
                                                size: StyleSizes.chatMark
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: questionBox.implicitHeight + 2 * StyleSizes.questionPadding
                            radius: StyleSizes.questionRadius
                            color: StyleSizes.questionFill
                            ColumnLayout {
                                id: questionBox
                                x: StyleSizes.questionPadding
                                y: StyleSizes.questionPadding
                                width: parent.width - 2 * StyleSizes.questionPadding
                                spacing: StyleSizes.chatSpacing
                                AppText {
                                    objectName: "question"
                                    Layout.fillWidth: true
                                    text: root.ask.preview
                                    size: StyleSizes.questionSize
                                    color: Look.faint
                                    wraps: true
                                    maximumLineCount: root.ask.previewLines
                                    elide: Text.ElideRight
                                }
                                AppButton {
                                    id: copyQuestion
                                    objectName: "copyQuestion"
                                    buttonStyle: AppButtonKinds.Link
                                    text: root.ask.copyText
                                    onClicked: root.talk.copyQuestion()
                                    contentItem: Row {
                                        spacing: StyleSizes.linkSymbolSpacing
                                        SwappingSymbol {
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: root.ask.copySymbol
                                            size: StyleSizes.linkSymbol
                                            color: copyQuestion.look.foreground
                                            motion: StyleMotion.toggle(root.reduceMotion)
                                        }
                                        FadingText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: copyQuestion.text
                                            size: copyQuestion.look.fontSize
                                            weight: copyQuestion.look.fontWeight
                                            color: copyQuestion.look.foreground
                                            motion: StyleMotion.toggle(root.reduceMotion)
                                        }
                                    }
                                }
                            }
                        }
                        TalkStep {
                            Layout.fillWidth: true
                            number: 2
                            title: root.ask.step2
                            AppButton {
                                id: pasteAnswer
                                objectName: "pasteAnswer"
                                buttonStyle: AppButtonKinds.Secondary
                                text: root.ask.paste
                                onClicked: root.talk.paste()
                                contentItem: Row {
                                    spacing: StyleSizes.linkSymbolSpacing
                                    Symbol {
                                        objectName: "pasteSymbol"
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: root.ask.pasteSymbol
                                        size: StyleSizes.linkSymbol
                                        color: pasteAnswer.look.foreground
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: pasteAnswer.text
                                        size: pasteAnswer.look.fontSize
                                        font.weight: pasteAnswer.look.fontWeight
                                        color: pasteAnswer.look.foreground
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }
                }

            }

            // The write way.
            WayLayer {
                id: writeLayer
                moves: root.moves
                motion: root.wayMotion
                shown: root.face.way === 2
                ColumnLayout {
                    objectName: "writeSection"
                    width: parent.width
                    spacing: StyleSizes.writeSpacing
                    TalkEditor {
                        objectName: "writeEditor"
                        Layout.fillWidth: true
                        Layout.preferredHeight: StyleSizes.writeEditorHeight
                        text: root.face.talk
                        hasText: root.face.hasTalk
                        placeholder: root.face.write.placeholder
                        onEdited: value => root.talk.edit(value)
                    }
                    FlowRow {
                        Layout.fillWidth: true
                        spacing: StyleSizes.chipSpacing
                        Repeater {
                            model: root.face.write.traits
                            delegate: StyleChip {
                                required property var modelData
                                required property int index
                                text: modelData.text
                                enabled: modelData.enabled
                                onClicked: root.talk.addTrait(index)
                            }
                        }
                    }
                }

            }
        }

        StyleSlot {
            objectName: "noteSlot"
            shown: root.face.note.length > 0
            gap: StyleSizes.sectionSpacing
            motion: root.resize
            AppText {
                objectName: "talkNote"
                width: parent.width
                // The last note stays while it fades away.
                text: root.lastNote
                size: StyleSizes.noteSize
                color: Look.warn
                wraps: true
            }
        }

        // The result, rising from below as it comes.
        StyleSlot {
            objectName: "resultSlot"
            shown: root.face.showsResult
            gap: StyleSizes.sectionSpacing
            edge: 1
            motion: root.resize
            ColumnLayout {
                objectName: "result"
                width: parent.width
                spacing: StyleSizes.resultSpacing
                RowLayout {
                    Layout.fillWidth: true
                    spacing: StyleSizes.headerSpacing
                    Symbol {
                        name: "checkmark.circle.fill"
                        size: StyleSizes.headerSymbol
                        color: Look.good
                    }
                    AppText {
                        text: root.face.result.title
                        size: StyleSizes.headerTitle
                        font.weight: Font.DemiBold
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: root.face.result.detail
                        size: StyleSizes.headerDetail
                        color: Look.faint
                        elide: Text.ElideRight
                    }
                    AppButton {
                        objectName: "clearStyle"
                        buttonStyle: AppButtonKinds.Link
                        text: root.face.result.clear
                        onClicked: root.talk.clear()
                    }
                }
                MeasuredRow {
                    visible: root.face.result.measured.length > 0
                    chips: root.face.result.measured
                }
                TalkEditor {
                    objectName: "resultEditor"
                    Layout.fillWidth: true
                    Layout.preferredHeight: StyleSizes.resultEditorHeight
                    text: root.face.talk
                    hasText: root.face.hasTalk
                    onEdited: value => root.talk.edit(value)
                }
                FlowRow {
                    Layout.fillWidth: true
                    spacing: StyleSizes.chipSpacing
                    Repeater {
                        // By count, so a chip stays the same item as it turns
                        // on or off and its symbol is replaced in place.
                        model: root.face.result.changes.length
                        delegate: StyleChip {
                            id: change
                            required property int index
                            readonly property var entry: root.face.result.changes[change.index]
                            text: change.entry.title
                            tip: change.entry.tooltip
                            on: change.entry.on
                            onClicked: root.talk.toggleChange(change.index)
                        }
                    }
                }
            }
        }
    }

    LiveFileDrop {
        anchors.fill: column
        perform: function(urls) {
            root.talk.drop(urls)
            return true
        }
    }
}
