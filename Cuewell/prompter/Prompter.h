#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/prompter/Explanations.h"
#include "Cuewell/prompter/PanelScreen.h"
#include "Cuewell/prompter/PrompterFocusRow.h"
#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Cuewell/prompter/PrompterPanel.h"
#include "Cuewell/prompter/PrompterPlacement.h"
#include "Cuewell/prompter/PrompterPreflight.h"
#include "Cuewell/prompter/PrompterWork.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "Cuewell/prompter/ScriptOutline.h"
#include "Cuewell/prompter/TurnBook.h"
#include "HelvaneKit/following/CallLibrary.h"
#include "HelvaneKit/following/ProviderKind.h"
#include "Platform/audio/AudioBuffer.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AnswerStream;
class BackEndRescue;
class CallFiles;
class CallHearing;
class CallTranscript;
class FocusRows;
class MeaningIndex;
class PanelMover;
class PanelPointer;
class PrompterAI;
class PrompterMessages;
class PrompterPanel;
class PrompterStage;
class ReaderFollowing;
class ScreenLooks;
class ScriptMode;
class SoundAsk;
class SpokenAnswers;
class TalkAnswers;
class TurnTaking;
namespace platform {
class Defaults;
}

// The controller of the call prompter: one call session from Start to Stop,
// its settings, the rows of the strip and the notch panel that shows them.
// The application makes one at launch and keeps it; views and the shell read
// its properties and call its operations. Used on the GUI thread only.
//
// Every property notifies only when its value really changes. A property
// without a public setter changes through the operation of the same name
// (`setMode`, `setListen`, `setWatch`, `setFocus`, `setLanguages`,
// `setWhoIAm`, `setWork`, `setContext`, `setSpeakAsMe`, `setModel`), because
// the change does more than store the value.
class Prompter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool starting READ starting WRITE setStarting NOTIFY startingChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(std::optional<QString> status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(bool thinking READ thinking WRITE setThinking NOTIFY thinkingChanged)
    // The model whose back-end answers the session now: none before one has
    // started, and none while the session's back-end is known to be down.
    Q_PROPERTY(std::optional<PrompterModel> running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(
        std::optional<ProviderKind> signInNeeded READ signInNeeded WRITE setSignInNeeded NOTIFY signInNeededChanged)
    Q_PROPERTY(QList<PrompterLine> lines READ lines WRITE setLines NOTIFY linesChanged)
    Q_PROPERTY(QString heard READ heard WRITE setHeard NOTIFY heardChanged)
    Q_PROPERTY(std::optional<QString> explanation READ explanation WRITE setExplanation NOTIFY explanationChanged)
    Q_PROPERTY(bool explaining READ explaining WRITE setExplaining NOTIFY explainingChanged)
    Q_PROPERTY(bool explainsUnder READ explainsUnder WRITE setExplainsUnder NOTIFY explainsUnderChanged)
    Q_PROPERTY(QList<QUrl> context READ context NOTIFY contextChanged)
    Q_PROPERTY(QSet<QUrl> unreadable READ unreadable WRITE setUnreadable NOTIFY unreadableChanged)
    Q_PROPERTY(std::optional<PrompterWork> work READ work NOTIFY workChanged)
    Q_PROPERTY(QHash<QUrl, QString> fileSizes READ fileSizes WRITE setFileSizes NOTIFY fileSizesChanged)
    Q_PROPERTY(QString filesSummary READ filesSummary WRITE setFilesSummary NOTIFY filesSummaryChanged)
    Q_PROPERTY(PrompterMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(PrompterModel model READ model NOTIFY modelChanged)
    Q_PROPERTY(bool instant READ instant WRITE setInstant NOTIFY instantChanged)
    Q_PROPERTY(bool listen READ listen NOTIFY listenChanged)
    Q_PROPERTY(bool watch READ watch NOTIFY watchChanged)
    Q_PROPERTY(bool focus READ focus NOTIFY focusChanged)
    Q_PROPERTY(QString brief READ brief WRITE setBrief NOTIFY briefChanged)
    Q_PROPERTY(QStringList briefs READ briefs WRITE setBriefs NOTIFY briefsChanged)
    Q_PROPERTY(QString whoIAm READ whoIAm NOTIFY whoIAmChanged)
    Q_PROPERTY(QString talk READ talk WRITE setTalk NOTIFY talkChanged)
    Q_PROPERTY(bool cuesMine READ cuesMine WRITE setCuesMine NOTIFY cuesMineChanged)
    Q_PROPERTY(HearingEngine engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool hasElevenKey READ hasElevenKey WRITE setHasElevenKey NOTIFY hasElevenKeyChanged)
    Q_PROPERTY(bool answersInTalk READ answersInTalk WRITE setAnswersInTalk NOTIFY answersInTalkChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString mine READ mine NOTIFY mineChanged)
    Q_PROPERTY(std::optional<QString> other READ other NOTIFY otherChanged)
    Q_PROPERTY(QString spoken READ spoken WRITE setSpoken NOTIFY spokenChanged)
    Q_PROPERTY(float micLevel READ micLevel WRITE setMicLevel NOTIFY micLevelChanged)
    Q_PROPERTY(bool micOn READ micOn WRITE setMicOn NOTIFY micOnChanged)
    Q_PROPERTY(bool micVoice READ micVoice WRITE setMicVoice NOTIFY micVoiceChanged)
    Q_PROPERTY(bool speakAsMe READ speakAsMe NOTIFY speakAsMeChanged)
    Q_PROPERTY(std::optional<QString> voiceProblem READ voiceProblem WRITE setVoiceProblem NOTIFY voiceProblemChanged)
    Q_PROPERTY(QString script READ script WRITE setScript NOTIFY scriptChanged)
    Q_PROPERTY(int scriptPart READ scriptPart WRITE setScriptPart NOTIFY scriptPartChanged)
    Q_PROPERTY(int scriptPartCount READ scriptPartCount WRITE setScriptPartCount NOTIFY scriptPartCountChanged)
    Q_PROPERTY(int back READ back WRITE setBack NOTIFY backChanged)
    Q_PROPERTY(int focusStep READ focusStep WRITE setFocusStep NOTIFY focusStepChanged)
    Q_PROPERTY(std::optional<QUuid> stage READ stage WRITE setStage NOTIFY stageChanged)
    Q_PROPERTY(std::optional<QUuid> waiting READ waiting WRITE setWaiting NOTIFY waitingChanged)
    Q_PROPERTY(std::optional<QUuid> talkAnswer READ talkAnswer WRITE setTalkAnswer NOTIFY talkAnswerChanged)
    Q_PROPERTY(double top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(double notchWidth READ notchWidth WRITE setNotchWidth NOTIFY notchWidthChanged)
    Q_PROPERTY(PrompterPlacement placement READ placement WRITE setPlacement NOTIFY placementChanged)
    Q_PROPERTY(bool docked READ docked WRITE setDocked NOTIFY dockedChanged)
    Q_PROPERTY(bool pinned READ pinned WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(std::optional<Prompter::Side> open READ open WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(std::optional<QPointF> water READ water WRITE setWater NOTIFY waterChanged)

public:
    using Kind = PrompterKind;
    using Line = PrompterLine;
    using FocusRow = PrompterFocusRow;
    using FileSizes = QHash<QUrl, QString>;

    // The side of the panel cut away when it gives way to the pointer, and
    // how the panel gets out of the pointer's way.
    using Side = promptersets::Side;
    using GiveWay = promptersets::GiveWay;

    // A script text and the parts to read when exactly that text is read;
    // set by the slide-deck feature.
    using Outline = ScriptOutline;

    // The three parts of an explanation reply.
    using Explained = Explanations::Explained;

    // Receives the microphone's audio: what the session hands a test harness
    // in place of a live microphone.
    using MicrophoneInput = std::function<void(const platform::AudioBuffer&)>;

    // Words already said, and words a voice has reached but not yet said
    // (sRGB, 0xRRGGBB, fully opaque).
    static constexpr std::uint32_t saidColor = 0x7FD7A6;
    static constexpr std::uint32_t voiceColor = 0xF2C66D;

    // A controller on the product's user defaults.
    explicit Prompter(QObject* parent = nullptr);
    // A controller on the given defaults (tests, tools).
    explicit Prompter(platform::Defaults& defaults, QObject* parent = nullptr);
    ~Prompter() override;

    bool active() const { return active_; }
    bool starting() const { return starting_; }
    bool shown() const { return shown_; }
    const std::optional<QString>& status() const { return status_; }
    bool thinking() const { return thinking_; }
    const std::optional<PrompterModel>& running() const { return running_; }
    const std::optional<ProviderKind>& signInNeeded() const { return signInNeeded_; }
    const QList<PrompterLine>& lines() const { return lines_; }
    const QString& heard() const { return heard_; }
    const std::optional<QString>& explanation() const { return explanation_; }
    bool explaining() const { return explaining_; }
    bool explainsUnder() const { return explainsUnder_; }
    const QList<QUrl>& context() const { return context_; }
    const QSet<QUrl>& unreadable() const { return unreadable_; }
    const std::optional<PrompterWork>& work() const { return work_; }
    const FileSizes& fileSizes() const { return fileSizes_; }
    const QString& filesSummary() const { return filesSummary_; }
    PrompterMode mode() const { return mode_; }
    const PrompterModel& model() const { return model_; }
    bool instant() const { return instant_; }
    bool listen() const { return listen_; }
    bool watch() const { return watch_; }
    bool focus() const { return focus_; }
    const QString& brief() const { return brief_; }
    const QStringList& briefs() const { return briefs_; }
    const QString& whoIAm() const { return whoIAm_; }
    const QString& talk() const { return talk_; }
    bool cuesMine() const { return cuesMine_; }
    HearingEngine engine() const { return engine_; }
    bool hasElevenKey() const { return hasElevenKey_; }
    bool answersInTalk() const { return answersInTalk_; }
    const QString& language() const { return language_; }
    const QString& mine() const { return mine_; }
    const std::optional<QString>& other() const { return other_; }
    const QString& spoken() const { return spoken_; }
    float micLevel() const { return micLevel_; }
    bool micOn() const { return micOn_; }
    bool micVoice() const { return micVoice_; }
    bool speakAsMe() const { return speakAsMe_; }
    const std::optional<QString>& voiceProblem() const { return voiceProblem_; }
    const QString& script() const { return script_; }
    int scriptPart() const { return scriptPart_; }
    int scriptPartCount() const { return scriptPartCount_; }
    int back() const { return back_; }
    int focusStep() const { return focusStep_; }
    const std::optional<QUuid>& stage() const { return stage_; }
    const std::optional<QUuid>& waiting() const { return waiting_; }
    const std::optional<QUuid>& talkAnswer() const { return talkAnswer_; }
    double top() const { return top_; }
    double notchWidth() const { return notchWidth_; }
    const PrompterPlacement& placement() const { return placement_; }
    bool docked() const { return docked_; }
    bool pinned() const { return pinned_; }
    const std::optional<Side>& open() const { return open_; }
    const std::optional<QPointF>& water() const { return water_; }

    void setActive(bool value);
    void setStarting(bool value);
    void setShown(bool value);
    void setStatus(const std::optional<QString>& value);
    void setThinking(bool value);
    void setRunning(const std::optional<PrompterModel>& value);
    void setSignInNeeded(const std::optional<ProviderKind>& value);
    void setLines(const QList<PrompterLine>& value);
    void setHeard(const QString& value);
    void setExplanation(const std::optional<QString>& value);
    void setExplaining(bool value);
    void setExplainsUnder(bool value);
    void setUnreadable(const QSet<QUrl>& value);
    void setFileSizes(const FileSizes& value);
    void setFilesSummary(const QString& value);
    void setInstant(bool value);
    void setBrief(const QString& value);
    void setBriefs(const QStringList& value);
    void setTalk(const QString& value);
    void setCuesMine(bool value);
    void setEngine(HearingEngine value);
    void setHasElevenKey(bool value);
    void setAnswersInTalk(bool value);
    void setLanguage(const QString& value);
    void setSpoken(const QString& value);
    void setMicLevel(float value);
    void setMicOn(bool value);
    void setMicVoice(bool value);
    void setVoiceProblem(const std::optional<QString>& value);
    void setScript(const QString& value);
    void setScriptPart(int value);
    void setScriptPartCount(int value);
    void setBack(int value);
    void setFocusStep(int value);
    void setStage(const std::optional<QUuid>& value);
    void setWaiting(const std::optional<QUuid>& value);
    void setTalkAnswer(const std::optional<QUuid>& value);
    void setTop(double value);
    void setNotchWidth(double value);
    void setPlacement(const PrompterPlacement& value);
    void setDocked(bool value);
    void setPinned(bool value);
    void setOpen(const std::optional<Side>& value);
    void setWater(const std::optional<QPointF>& value);

    // The chosen model; a change clears the sign-in notice.
    void setModel(PrompterModel value);
    // The call's files; a different list reads them again.
    void setContext(const QList<QUrl>& value);

    // Hooks written from outside the session.
    // The application's home folder (the shell sets it at launch).
    std::function<QUrl()> home;
    std::optional<Outline> outline;
    // Told the index (from 0) of each newly shown script part, -1 when a
    // script starts, and nothing when the session stops.
    std::function<void(std::optional<int>)> onPart;
    // Set only by the test harness: when set, starting the microphone opens
    // no audio device and hands this hook the microphone's input once.
    std::function<void(MicrophoneInput)> testMic;
    // Set only by test modes: a pointer position used instead of the real one.
    std::optional<QPointF> pointerForTest;
    // For test modes: puts the panel, when there is one, beneath every other
    // window with clicks passing through; sets the see-through point; and
    // takes a phrase as the other side's, asking the AI about it.
    void behindForTest();
    void waterForTest(const std::optional<QPointF>& point);
    void theySaidForTest(const QString& text);

    // Hearing the call and the microphone, spoken answers and screen looks.
    CallHearing& hearing() { return *hearing_; }
    // The transcript, the turn-taking and the rescue of a silent back-end.
    CallTranscript& callTranscript() { return *callTranscript_; }
    TurnTaking& turnTaking() { return *turnTaking_; }
    BackEndRescue& rescuer() { return *rescue_; }
    // Following the reader's voice, script parts and answers in a talk.
    ReaderFollowing& reader() { return *reader_; }
    ScriptMode& scriptMode() { return *scriptMode_; }
    TalkAnswers& talkAnswers() { return *talkAnswers_; }
    SpokenAnswers& spokenAnswers() { return *voice_; }
    ScreenLooks& screenLooks() { return *looks_; }
    // The messages to the AI and the files' passages they carry.
    PrompterMessages& messages() { return *messages_; }

    // The notch panel; none until the first show().
    PrompterPanel* panel() const { return panel_.get(); }

    // Derived values.
    // The line on stage, or while stepped back the line that many places
    // before it (never before the first); none when nothing is on stage.
    std::optional<Line> shownLine() const;
    // The line waiting to come on stage, while it is still in the strip.
    std::optional<Line> next() const;
    // A talk runs with an AI attached, so questions from the room can be
    // answered.
    bool canAnswerInTalk() const;
    // The placeholder of the brief editor.
    QString briefAsks() const;
    // The call languages the user can pick: `other` (when set), then `mine`.
    QStringList pair() const;
    // The call language is chosen automatically between the pair.
    bool isAuto() const;
    // The caption of the call-language choice ("Auto TR/EN", "English").
    QString languageTitle() const;
    // The language the script is written in, among the call languages;
    // none when it cannot be told.
    std::optional<QString> scriptLanguage() const;
    // The caption of the spoken-answers choice.
    QString voiceTitle() const;
    // Panel sizes in points.
    double body() const;
    double strip() const;
    double inset() const;
    double cut() const;
    QSizeF closedSize() const;
    // The rows of the large read-along view, at most five.
    QList<FocusRow> focusRows() const;
    // Splits an explanation reply into what they want, why, and what to say.
    static Explained explained(const QString& text);

    // Settings. `restore()` reads the saved settings once; `remember()`
    // writes them, and does nothing before the first `restore()`.
    Q_INVOKABLE void restore();
    Q_INVOKABLE void remember();
    Q_INVOKABLE void setMode(PrompterMode value);
    Q_INVOKABLE void setListen(bool value);
    Q_INVOKABLE void setWatch(bool value);
    Q_INVOKABLE void setFocus(bool value);
    Q_INVOKABLE void keepBrief();
    Q_INVOKABLE void setWhoIAm(const QString& value);
    Q_INVOKABLE void saveElevenKey(const QString& typed);
    // Opens the sign-in of the provider `signInNeeded` names.
    Q_INVOKABLE void signIn();

    // Call languages.
    void setLanguages(const QString& mine, const std::optional<QString>& other);
    Q_INVOKABLE void nextLanguage();

    // The session. `start()` never fails to its caller: what went wrong is
    // the status. While a start is under way (`starting`) another start is
    // refused, and `stop()` or `hide()` cancel it: every back-end it made is
    // stopped.
    QCoro::Task<> start();
    // start() for views and menus, which cannot hold the task it returns.
    Q_INVOKABLE void startSession();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void hide();
    // Says on the panel what would keep the call from being heard. It asks
    // the sound server, off the GUI thread, when the panel opens, saying it
    // is checking until the answer comes; after a call it says again what
    // the server last answered and asks it once more (`preflightAfterCall`);
    // a change of listening or of the call language asks again
    // (`preflightAgain`).
    Q_INVOKABLE void preflight();
    // The start-up check: sends the new back-end a one-line message and
    // watches for its answer about three seconds; `checkAnswered` records
    // when the answer began and what it reads so far (`whole` once it ended).
    void checkUp();
    void checkAnswered(const QString& text, bool whole);
    // The message of the start-up check, sent as turn -1.
    static QString checkMessage();
    // The agents' working folder of the current call; empty before a start.
    const QString& workingFolder() const { return dir_; }

    // Records one transcript line for the AI (the newest 40 not yet sent,
    // the newest 60 of the call); adds no row to the strip.
    void note(const QString& line);
    // Transcript lines gathered since the last message to the AI.
    const QStringList& unsent() const { return book_.unsent; }
    // The transcript of the whole call, newest last.
    const QStringList& callLog() const { return book_.callLog; }

    // The call's files and the work.
    void addContext(const QList<QUrl>& files);
    void setWork(const std::optional<PrompterWork>& value);
    void indexFiles();
    // The work's files in their order, then the other prepared files.
    QList<QUrl> allFiles() const;
    // The library of the current files, once read; the library the next
    // start uses.
    QCoro::Task<CallLibrary> currentLibrary();
    const std::optional<CallLibrary>& library() const;
    // The meaning index of the library's passages, only while the files
    // are too long to send whole.
    const std::shared_ptr<MeaningIndex>& meaning() const;

    // Messages to the AI: the instruction line as a new turn of that kind,
    // with the user's own question and screenshot files.
    void send(Kind kind, const QString& text, const std::optional<QString>& question = std::nullopt,
              const QStringList& images = {});
    // One chunk of a turn's answer (the back-end's text and done callbacks).
    void streamed(int turn, const QString& text, bool final);
    // The newest turn sent, and the row of each answered turn.
    int newest() const { return book_.newest; }
    const QHash<int, QUuid>& lineOf() const { return book_.lineOf; }
    // When each row's answer was complete.
    const QHash<QUuid, QDateTime>& settled() const { return book_.settled; }

    // Spoken answers.
    void setSpeakAsMe(bool value);

    // Explanations, private questions and screen comments.
    void explain();
    void closeExplanation();
    void ask(const QString& question);
    void commentOnScreen();

    // The stage, script parts and answers during a talk.
    // The line on stage, or the newest line when none is.
    std::optional<Line> onStage() const;
    // Puts the waiting line on stage.
    void showNext();
    // The reader's voice moved the line on stage just now; the stage is held
    // for a moment after.
    void readerVoiceMoved();
    void nextScriptPart();
    // Jumps to a script part (from 0); the parts from there are read again.
    void showPart(int index);
    void answerTheRoom();
    void backToScript();
    void focusAdvance();

    // The panel.
    // Opens the panel (making it on first use) and starts watching the
    // pointer.
    void show();
    // Recomputes screen, housing, placement and frame and applies the frame;
    // `animated` moves it in 0.26 s when the docked state changed since the
    // last positioning. A smaller frame waits 0.6 s for the content to
    // animate first.
    void positionPanel(bool animated);
    // The screens changed: the shown panel is placed again at once on the
    // screen it lives on now (the primary one when its own went), at that
    // screen's top (its bottom while docked), and reserves its strip there.
    void followScreens();
    // Enlarges the open panel at once to the largest frame the current state
    // may need, before an animated change of its content.
    void makeRoom();
    // The frame of a panel of that size on that screen frame for the
    // current placement and docked state.
    QRectF place(const QSizeF& size, const QRectF& screenFrame) const;
    // The screen the panel lives on: the first with a camera housing, else
    // the primary one; none without a panel or screens.
    std::optional<PanelScreen> screen() const;
    // The width of the open panel.
    double openWidth() const;

    // Giving way to the pointer, docking and pinning.
    GiveWay giveWay() const;
    // (Re)starts the pointer tick, every 0.08 s; stopping ends it and the
    // see-through effect's timer.
    void watchPointer();
    void stopWatchingPointer();
    // One pointer tick.
    void pointerMoved();
    // Whether a global point lies over the words of the strip in a frame.
    bool overWords(const QPointF& point, const QRectF& frame) const;
    // Turns the see-through effect on, moves it or turns it off.
    void flow();
    // Opens that side of the panel, or closes the open side.
    void yield(std::optional<Side> side);
    // Moves the panel to the bottom edge (true) or back to the top.
    void dock(bool bottom);
    // Pins the panel to the bottom (true) or releases it, and remembers it.
    void pin(bool bottom);
    // One left-button event on the panel; true when it is taken.
    bool drag(PrompterPanel::Button button, const QPointF& at, bool onText);
    // One scroll on the panel (points, positive scrolls up); true when taken.
    bool scroll(double delta);

signals:
    void activeChanged();
    void startingChanged();
    void shownChanged();
    void statusChanged();
    void thinkingChanged();
    void runningChanged();
    void signInNeededChanged();
    void linesChanged();
    void heardChanged();
    void explanationChanged();
    void explainingChanged();
    void explainsUnderChanged();
    void contextChanged();
    void unreadableChanged();
    void workChanged();
    void fileSizesChanged();
    void filesSummaryChanged();
    void modeChanged();
    void modelChanged();
    void instantChanged();
    void listenChanged();
    void watchChanged();
    void focusChanged();
    void briefChanged();
    void briefsChanged();
    void whoIAmChanged();
    void talkChanged();
    void cuesMineChanged();
    void engineChanged();
    void hasElevenKeyChanged();
    void answersInTalkChanged();
    void languageChanged();
    void mineChanged();
    void otherChanged();
    void spokenChanged();
    void micLevelChanged();
    void micOnChanged();
    void micVoiceChanged();
    void speakAsMeChanged();
    void voiceProblemChanged();
    void scriptChanged();
    void scriptPartChanged();
    void scriptPartCountChanged();
    void backChanged();
    void focusStepChanged();
    void stageChanged();
    void waitingChanged();
    void talkAnswerChanged();
    void topChanged();
    void notchWidthChanged();
    void placementChanged();
    void dockedChanged();
    void pinnedChanged();
    void openChanged();
    void waterChanged();
    // The session's heartbeat: the first thing of every pointer tick, so
    // the session's periodic checks have no clock of their own.
    void heartbeat();

private:
    template <typename T>
    void assign(T& field, const T& value, void (Prompter::*changed)()) {
        if (field == value) {
            return;
        }
        field = value;
        emit(this->*changed)();
    }

    bool active_{false};
    bool starting_{false};
    bool shown_{false};
    std::optional<QString> status_{};
    bool thinking_{false};
    std::optional<PrompterModel> running_{};
    std::optional<ProviderKind> signInNeeded_{};
    QList<PrompterLine> lines_{};
    QString heard_{};
    std::optional<QString> explanation_{};
    bool explaining_{false};
    bool explainsUnder_{false};
    QList<QUrl> context_{};
    QSet<QUrl> unreadable_{};
    std::optional<PrompterWork> work_{};
    FileSizes fileSizes_{};
    QString filesSummary_{};
    PrompterMode mode_{PrompterMode::meeting};
    PrompterModel model_{PrompterModel::sonnet};
    bool instant_{false};
    bool listen_{true};
    bool watch_{true};
    bool focus_{false};
    QString brief_{};
    QStringList briefs_{};
    QString whoIAm_{};
    QString talk_{};
    bool cuesMine_{false};
    HearingEngine engine_{HearingEngine::apple};
    bool hasElevenKey_{false};
    bool answersInTalk_{true};
    QString language_{QStringLiteral("en-US")};
    QString mine_{};
    std::optional<QString> other_{};
    QString spoken_{QStringLiteral("en-US")};
    float micLevel_{0.0f};
    bool micOn_{false};
    bool micVoice_{false};
    bool speakAsMe_{false};
    std::optional<QString> voiceProblem_{};
    QString script_{};
    int scriptPart_{0};
    int scriptPartCount_{0};
    int back_{0};
    int focusStep_{0};
    std::optional<QUuid> stage_{};
    std::optional<QUuid> waiting_{};
    std::optional<QUuid> talkAnswer_{};
    double top_{32.0};
    double notchWidth_{190.0};
    PrompterPlacement placement_{PrompterPlacement::notch};
    bool docked_{false};
    bool pinned_{false};
    std::optional<Side> open_{};
    std::optional<QPointF> water_{};

    // Each collaborator made with its faces onto the session, wired by
    // group: the hearing and the turns (PrompterHearingWiring.cpp), the AI's
    // messages and answers (PrompterAnswerWiring.cpp), a talk read aloud
    // (PrompterTalkWiring.cpp), and the panel, the stage and the read-along
    // rows (PrompterPanelWiring.cpp).
    std::unique_ptr<TurnTaking> makeTurnTaking();
    std::unique_ptr<Explanations> makeExplanations();
    std::unique_ptr<ScreenLooks> makeScreenLooks();
    std::unique_ptr<CallFiles> makeCallFiles();
    std::unique_ptr<FocusRows> makeFocusRows();
    std::unique_ptr<PrompterStage> makeStage();
    std::unique_ptr<CallTranscript> makeCallTranscript();
    std::unique_ptr<SpokenAnswers> makeSpokenAnswers();
    std::unique_ptr<PrompterMessages> makeMessages();
    std::unique_ptr<AnswerStream> makeAnswerStream();
    std::unique_ptr<BackEndRescue> makeRescue();
    std::unique_ptr<CallHearing> makeHearing();
    std::unique_ptr<ReaderFollowing> makeReader();
    std::unique_ptr<ScriptMode> makeScriptMode();
    ScriptMode::Calls scriptModeCalls();
    std::unique_ptr<TalkAnswers> makeTalkAnswers();
    std::unique_ptr<PanelPointer> makePointer();
    // Measures the panel's screen and sets the housing and the placement on
    // it; none without a panel or a screen.
    std::optional<PanelScreen> measureScreen();
    // The strip the panel at rest on that screen keeps other windows out of.
    void reserveStrip(const PanelScreen& onScreen);
    // The turns of the conversation start from nothing.
    void forgetTurns();
    // Moves the focus step, now.
    void stepFocusTo(int step);
    std::optional<QDateTime> settledAt(const QUuid& line) const;

    // The steps of a call's start: the rules of the call written with its
    // files, then the back-end that starts (the chosen model, else the
    // others in turn), then the session under way on it. A step gives up
    // (false, none) once a stop or another start moved `attempt_` on.
    struct Launched {
        std::unique_ptr<PrompterAI> backEnd;
        PrompterModel model;
        // Why the models tried before it could not start.
        std::optional<QString> reason;
    };
    QCoro::Task<bool> prepareCall(quint64 attempt, PrompterModel chosen);
    QCoro::Task<std::optional<Launched>> launch(quint64 attempt, PrompterModel chosen);
    void beginCall(Launched launched, PrompterModel chosen);

    QString makeWorkingFolder() const;
    void wire(std::unique_ptr<PrompterAI> backEnd, PrompterModel model);
    // The session's back-end failed or gave no sign of life: no model is
    // running until a rescue brings one in.
    void backEndDown();
    void cancelStart();
    void checkTick(int tick, const QPointer<PrompterAI>& tested, const std::optional<QString>& previous);
    void reportCheck(const std::optional<QString>& previous);
    // Before a call: not in a call or starting one, in a meeting, listening.
    bool preflightWanted() const;
    std::optional<QString> preflightProblem(const PrompterPreflight::Sound& sound) const;
    void preflightAfterCall();
    void preflightAgain();
    void askSound();
    // The keychain answers asynchronously; the key's presence follows.
    QCoro::Task<> lookForElevenKey();
    QCoro::Task<> keepElevenKey(QString key);
    void setMine(const QString& value);
    void setOther(const std::optional<QString>& value);
    // The brief, the talk, the kept briefs and the call's files, as saved.
    void restoreTexts();
    // Listening stops being wanted, without stopping anything.
    void turnListenOff();

    platform::Defaults& defaults_;
    // The conversation with the AI, turn by turn; read and written by the
    // messages, the answer stream and the rescue.
    TurnBook book_;
    std::unique_ptr<PrompterPanel> panel_;
    std::unique_ptr<PanelMover> mover_;
    std::unique_ptr<PanelPointer> pointer_;
    std::optional<PrompterPlacement> loggedPlacement_;
    std::unique_ptr<CallHearing> hearing_;
    std::unique_ptr<SpokenAnswers> voice_;
    std::unique_ptr<ScreenLooks> looks_;
    std::unique_ptr<CallFiles> files_;
    std::unique_ptr<AnswerStream> answers_;
    std::unique_ptr<PrompterStage> staging_;
    std::unique_ptr<PrompterMessages> messages_;
    std::unique_ptr<CallTranscript> callTranscript_;
    std::unique_ptr<TurnTaking> turnTaking_;
    std::unique_ptr<BackEndRescue> rescue_;
    std::unique_ptr<Explanations> explanations_;
    std::unique_ptr<ScriptMode> scriptMode_;
    std::unique_ptr<ReaderFollowing> reader_;
    std::unique_ptr<FocusRows> focusRows_;
    std::unique_ptr<TalkAnswers> talkAnswers_;

    bool restored_ = false;
    bool scribeDown_ = false;
    QDateTime focusStepAt_;
    // When the reader's voice last moved the line on stage, and when the
    // answer to the room came on stage.
    QDateTime voiceAt_;
    QDateTime talkAnswerAt_;

    // The session's back-end and the messages sent to it.
    std::unique_ptr<PrompterAI> ai_;
    // The model that back-end serves, kept while it is down: a rescue starts
    // a fresh one of it beside the others.
    std::optional<PrompterModel> aiModel_;
    bool aiDown_ = false;
    QString callRules_;
    QString dir_;

    // The start under way: its number (a stop or a cancelled start moves it
    // on, so the old start gives up at its next step) and the back-end it is
    // starting now.
    quint64 attempt_ = 0;
    QPointer<PrompterAI> launching_;

    // The start-up check, timed on the clock's monotonic time.
    std::optional<std::chrono::nanoseconds> checkSent_;
    std::optional<double> checkTook_;
    QString checkText_;
    bool checkWhole_{false};
    // What the sound server answered when last asked before a call, and
    // the status that answer put on the panel.
    std::optional<PrompterPreflight::Sound> sound_;
    std::optional<QString> preflightSaid_;
    std::unique_ptr<SoundAsk> soundAsk_;
    platform::ScheduledWork checkWatch_;
    platform::ScheduledWork readyRevert_;
    // The microphone's last level, on the same time line.
    std::optional<std::chrono::nanoseconds> micAt_;

    // The two delayed steps of hiding the panel.
    platform::ScheduledWork hideFade_;
    platform::ScheduledWork hideOrderOut_;
};
