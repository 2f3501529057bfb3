#pragma once

#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/FlowModel.h"
#include "Cuewell/talks/FlowWriter.h"
#include "Cuewell/talks/SlideKeys.h"
#include "Cuewell/talks/TalkKept.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Prompter;
class SlideDesktop;

// What the talk needs of the program's GUI side: the deck reading (which
// draws every page), slide pictures with their pieces marked, and the
// full-screen stage. The application hands in the real ones; tests their own.
struct TalkParts {
    // Both run on a worker thread.
    std::function<platform::Result<Deck, Deck::ReadTrouble>(const QStringList& files)> read;
    std::function<Deck(const Deck& deck, const QString& pdf)> adding;
    // The slide's picture with its pieces framed and numbered, saved as a
    // JPEG in the folder; none when the deck has no such page. GUI thread.
    std::function<std::optional<QString>(const Deck& deck, int slide, const QString& folder)> picture;
    // The stage: opened with the deck and the flow, moved to a beat (its
    // slide, the pieces earlier beats brought in, the beat, how the slide
    // comes in), closed.
    std::function<void(const Deck& deck, const Flow& flow)> openStage;
    std::function<void(int slide, const QSet<int>& seen, const Beat& beat, std::optional<Beat::Enter> enter)> moveStage;
    std::function<void()> closeStage;
};

// The one long-lived owner of the user's talk: the deck dropped on the
// prompter, its spoken flow, where the slides are shown, how long the talk
// takes and which AI writes the flow, kept in "talk.json" in the prompter's
// home and read back at launch. It turns dropped files into a deck, a
// script or call context, has the chosen AI write the flow, and while the
// prompter reads the script during the talk it maps each part to a beat and
// moves the stage or presses the slide keys. One job runs at a time (a deck
// read, a PDF added, a document's text read, a flow written); a newer job
// makes the older one's result stale. GUI thread only.
class TalkShow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasDeck READ hasDeck NOTIFY deckChanged)
    Q_PROPERTY(bool hasFlow READ hasFlow NOTIFY flowChanged)
    Q_PROPERTY(bool reading READ reading NOTIFY readingChanged)
    Q_PROPERTY(QString note READ noteText NOTIFY noteChanged)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY canWriteChanged)
public:
    // Where the slides are shown during the talk.
    enum class Place {
        // The program shows them itself on the stage.
        here,
        // The user's own slide application; the program presses Next.
        there,
        // No slides; the talk is the script alone.
        text,
    };
    static QString rawValue(Place place);
    static Place place(const QString& word);

    static inline const QString fileName = QStringLiteral("talk.json");
    // A talk file that did not read is kept under this name beside it.
    static inline const QString keptAsideName = QStringLiteral("talk.json.unreadable");
    // A plain-text file larger than this is no script, as for a script
    // dropped on the prompter.
    static constexpr qint64 largestText = 8 * 1024 * 1024;

    // The texts the user reads.
    static inline const QString noTextSentence = QStringLiteral("No text to read in that file.");
    static inline const QString otherPagesSentence = QStringLiteral("That PDF has another number of slides.");
    static inline const QString connectSentence = QStringLiteral("Connect an AI first.");
    static inline const QString addPdfSentence = QStringLiteral("Add its PDF to show the slides from here.");
    static inline const QString notWrittenSentence = QStringLiteral("The flow couldn't be written: ");

    TalkShow(Prompter& prompter, TalkParts parts, SlideDesktop& desktop, QObject* parent = nullptr);
    ~TalkShow() override;

    const std::optional<Deck>& deck() const { return deck_; }
    const std::optional<Flow>& flow() const { return flow_; }
    bool hasDeck() const { return deck_.has_value(); }
    bool hasFlow() const { return flow_.has_value(); }
    bool reading() const { return reading_; }
    const std::optional<int>& writing() const { return writing_; }
    const std::optional<QString>& note() const { return note_; }
    QString noteText() const { return note_.value_or(QString()); }
    const std::optional<FlowModel>& author() const { return author_; }
    const std::optional<int>& minutes() const { return minutes_; }
    Place place() const { return place_; }
    SlideKeys& keys() { return keys_; }
    // Whether key presses can be made on this desktop at all.
    bool keysAllowed() const;
    bool canWrite() const;

    // Stores the value and saves the talk, also when it did not change.
    void setMinutes(std::optional<int> minutes);
    void setPlace(Place place);
    // Stores the author and, when there is one, keeps its id as the choice.
    void setAuthor(std::optional<FlowModel> author);

    // Files dropped on the prompter in script mode while no session runs:
    // true when they were taken here (as a deck, a script or call context),
    // false when the prompter handles them itself. Answers at once; texts
    // and decks are read on a worker.
    bool take(const QStringList& files);
    // Has the chosen AI write the flow of the loaded deck.
    void makeFlow();
    // Stops the flow being written.
    void cancel();
    // Adopts a flow and where its slides are shown.
    void use(const Flow& flow, Place shown);
    // Adopts a flow shown here and starts its display at once.
    void film(const Flow& flow);
    // A flow edited in the flow editor. While the prompter runs, the last
    // one is kept and adopted once the session stops (a new deck drops it).
    void edited(const Flow& flow);
    // The edited flow waiting for the session to stop.
    const std::optional<Flow>& refused() const { return refused_; }
    Prompter& prompter() const { return prompter_; }
    // Reads "talk.json" back; called once at launch.
    void restore();
    // Forgets the talk.
    void remove();
    // The prompter's report of the script part it shows: -1 when a script
    // session starts, the part's index on each change, none when it stops.
    void part(std::optional<int> index);

    // The stage's keys: on to the next script part, back to the one before
    // the part shown, the end of the talk.
    void next();
    void back();
    void end();

    // The author that writes the flow (the chosen one; tests hand in theirs).
    std::function<std::optional<FlowModel>()> chooseAuthor = [] { return FlowModel::chosen(); };

    // Opens the flow editor; set by the application.
    std::function<void()> onOpenFlow = [] {};

    // The plain text of a text-like file, trimmed; none without text. Runs
    // on any thread.
    static std::optional<QString> text(const QString& path);
    // Whether a PDF's first page is wider than high as shown; a file that
    // does not open as a PDF counts as slides.
    static bool looksLikeSlides(const QString& path);
    // A document or a plain-text file.
    static bool isText(const QString& path);
    // The document types read as formatted text.
    static const QStringList& documents();

    // The talk file, or none when the prompter has no home.
    std::optional<QString> talkFile() const;

signals:
    void deckChanged();
    void flowChanged();
    void readingChanged();
    void writingChanged();
    void noteChanged();
    void authorChanged();
    void minutesChanged();
    void placeChanged();
    void canWriteChanged();

private:
    void setDeck(std::optional<Deck> deck);
    void setFlow(std::optional<Flow> flow);
    void setReading(bool reading);
    void setWriting(std::optional<int> writing);
    void setNote(std::optional<QString> note);
    // Cancels the running job and any writer; the next job's generation.
    int newJob();
    void load(QStringList deckFiles, std::optional<Flow> keep, std::optional<QString> script,
              QStringList textFiles = {});
    QCoro::Task<> loading(int job, QStringList deckFiles, std::optional<Flow> keep, std::optional<QString> script,
                          QStringList textFiles);
    QCoro::Task<> addingPdf(int job, Deck deck, QString pdf);
    QCoro::Task<> readingScript(int job, QStringList textFiles);
    QCoro::Task<> writingFlow(int job, Deck deck, FlowWriter::Order order, FlowModel author);
    // Sets the flow, the prompter's script and its outline.
    void adopt(const Flow& flow);
    void save();
    // The deck's files and PDFs kept from the tidy of conversion folders.
    void tidy(const std::optional<Deck>& deck) const;
    void emitCanWrite();
    // The session stopped or started.
    void sessionChanged();

    Prompter& prompter_;
    TalkParts parts_;
    SlideDesktop& desktop_;
    SlideKeys keys_;
    std::optional<Deck> deck_;
    std::optional<Flow> flow_;
    std::optional<Flow> refused_;
    bool reading_ = false;
    std::optional<int> writing_;
    std::optional<QString> note_;
    std::optional<FlowModel> author_;
    std::optional<int> minutes_;
    Place place_ = Place::here;
    std::shared_ptr<FlowWriter> writer_;
    // The generation of the newest job; a result of an older one is stale.
    int job_ = 0;
    QList<int> beats_;
    std::optional<int> at_;
    bool restoring_ = false;
    bool couldWrite_ = false;
};
