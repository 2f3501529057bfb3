/*
 * Runs a talk from dropped files to the last slide. take() sorts the files and starts a job; each
 * job is a coroutine that reads or writes off to the side, then checks its number against job_
 * before it touches any state. Results go through the setters, which emit on change, and through
 * adopt(), which keeps the flow and the prompter's script in step; save() then writes the whole
 * talk. During a session the prompter calls part(), which looks up the beat in beats_ and drives
 * the stage or the slide keys.
 */
#include "Cuewell/talks/TalkShow.h"

#include "Cuewell/talks/SlideDesktop.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/LibreOffice.h"
#include "Cuewell/works/DocumentText.h"
#include "Cuewell/works/TextFileReading.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/files/DurableReplace.h"
#include "Platform/files/SavingNames.h"
#include "Platform/log/AppLog.h"
#include "Platform/pdf/PdfDocument.h"
#include "Platform/pdf/PdfSignature.h"
#include "Platform/places/Places.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

// The most characters makeFlow() looks at to judge the language; longer text is cut to its
// beginning.
constexpr qsizetype languageCharacters = 3000;

QString extensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

// A PDF is a deck file by what it holds, whatever its name; the other
// kinds by their names.
bool isDeckFile(const QString& path) {
    return Deck::kinds().contains(extensionOf(path)) || platform::PdfSignature::isPdf(path);
}

bool isPdf(const QString& path) {
    return platform::PdfSignature::isPdf(path);
}

// The texts of the files that have any, joined by a blank line.
QString joinedTexts(const QStringList& files) {
    QStringList texts;
    for (const QString& file : files) {
        if (const auto text = TalkShow::text(file)) {
            texts.append(*text);
        }
    }
    return texts.join(u"\n\n"_s);
}

// A deck read and the texts of the files dropped with it, on a worker.
struct DeckRead {
    // Optional so that a DeckRead can be made empty and then filled on the worker. loading()
    // dereferences it without a check, so the worker must set it on every path.
    std::optional<platform::Result<Deck, Deck::ReadTrouble>> deck;
    QString text;
};

// What the language of a talk is judged by when the user has no script of
// their own: each slide's notes and text.
QString deckWords(const Deck& deck) {
    QStringList slides;
    for (const DeckSlide& slide : deck.slides) {
        slides.append(slide.notes + u' ' + slide.text());
    }
    return slides.join(u' ');
}

}  // namespace

QString TalkShow::rawValue(Place place) {
    switch (place) {
    case Place::here:
        return u"here"_s;
    case Place::there:
        return u"there"_s;
    case Place::text:
        return u"text"_s;
    }
    // Reached only by a value outside the enumerators; it gives the same fallback as place() does
    // for an unknown word.
    return u"here"_s;
}

TalkShow::Place TalkShow::place(const QString& word) {
    if (word == u"there"_s) {
        return Place::there;
    }
    if (word == u"text"_s) {
        return Place::text;
    }
    return Place::here;
}

const QStringList& TalkShow::documents() {
    // "pages" is listed although text() gives nothing for it: such a file, dropped while there is
    // no script, is taken here and answered with noTextSentence.
    static const QStringList kinds{u"docx"_s, u"doc"_s, u"rtf"_s, u"rtfd"_s, u"odt"_s, u"pages"_s};
    return kinds;
}

TalkShow::TalkShow(Prompter& prompter, TalkParts parts, SlideDesktop& desktop, QObject* parent)
    : QObject(parent), prompter_(prompter), parts_(std::move(parts)), desktop_(desktop), keys_(desktop, this) {
    // The prompter holds this callback, so it goes through a guarded pointer and does nothing once
    // the show is gone. The destructor also takes it out.
    const QPointer<TalkShow> self(this);
    prompter_.onPart = [self](std::optional<int> index) {
        if (self) {
            self->part(index);
        }
    };
    connect(&prompter_, &Prompter::activeChanged, this, &TalkShow::sessionChanged);
}

void TalkShow::sessionChanged() {
    emitCanWrite();
    if (!prompter_.active() && refused_) {
        // The flow is moved out into a local first: edited() takes a reference and clears refused_
        // before it adopts, so passing the member itself would leave it with a dangling flow.
        const Flow flow = *std::exchange(refused_, std::nullopt);
        edited(flow);
    }
}

bool TalkShow::keysAllowed() const {
    return desktop_.allowed();
}

TalkShow::~TalkShow() {
    // A suspended writingFlow() holds its own share of the writer, so the cancel ends the write
    // and the coroutine then finds its guarded pointer null and stops.
    if (writer_) {
        writer_->cancel();
    }
    prompter_.onPart = nullptr;
}

// Properties ------------------------------------------------------------------

bool TalkShow::canWrite() const {
    return deck_ && !writing_ && !reading_ && !prompter_.active();
}

void TalkShow::emitCanWrite() {
    // canWrite() is derived from the deck, the running job and the prompter, so it has no setter
    // of its own. Whatever changes one of these must call this; couldWrite_ keeps the signal to
    // real changes.
    const bool now = canWrite();
    if (now != couldWrite_) {
        couldWrite_ = now;
        emit canWriteChanged();
    }
}

void TalkShow::setDeck(std::optional<Deck> deck) {
    if (deck == deck_) {
        return;
    }
    deck_ = std::move(deck);
    emit deckChanged();
    emitCanWrite();
}

void TalkShow::setFlow(std::optional<Flow> flow) {
    if (flow == flow_) {
        return;
    }
    flow_ = std::move(flow);
    emit flowChanged();
}

void TalkShow::setReading(bool reading) {
    if (reading == reading_) {
        return;
    }
    reading_ = reading;
    emit readingChanged();
    emitCanWrite();
}

void TalkShow::setWriting(std::optional<int> writing) {
    if (writing == writing_) {
        return;
    }
    writing_ = writing;
    emit writingChanged();
    emitCanWrite();
}

void TalkShow::setNote(std::optional<QString> note) {
    if (note == note_) {
        return;
    }
    note_ = std::move(note);
    emit noteChanged();
}

void TalkShow::setMinutes(std::optional<int> minutes) {
    const bool changed = minutes != minutes_;
    minutes_ = minutes;
    if (changed) {
        emit minutesChanged();
    }
    save();
}

void TalkShow::setPlace(Place place) {
    const bool changed = place != place_;
    place_ = place;
    if (changed) {
        emit placeChanged();
    }
    save();
}

void TalkShow::setAuthor(std::optional<FlowModel> author) {
    const bool changed = author != author_;
    author_ = std::move(author);
    // Clearing the author leaves the stored choice as it was.
    if (author_) {
        platform::Defaults::standard().set(FlowModel::chosenKey, author_->id);
    }
    if (changed) {
        emit authorChanged();
    }
}

// Files -----------------------------------------------------------------------

std::optional<QString> TalkShow::text(const QString& path) {
    const QString kind = extensionOf(path);
    std::optional<QString> read;
    // Tried before the suffix is looked at, so that a file DocumentText can read as a PDF is not
    // taken for plain text because of its name.
    if (const std::optional<QStringList> pdf = DocumentText::asPdf(path)) {
        read = pdf->join(u"\n\n"_s);
    } else if (documents().contains(kind) && kind != u"rtfd"_s && kind != u"pages"_s) {
        read = DocumentText::pages(path).join(u"\n\n"_s);
    } else if (kind == u"rtfd"_s) {
        // A formatted text package keeps its text in TXT.rtf.
        read = DocumentText::rtfText(QDir(path).filePath(u"TXT.rtf"_s));
    } else if (kind == u"pages"_s) {
        // No reader of Pages documents exists on this system.
        return std::nullopt;
    } else {
        const QFileInfo info(path);
        // Checked before the read, so a folder or an oversized file is not loaded into memory.
        if (!info.isFile() || info.size() > largestText) {
            return std::nullopt;
        }
        read = TextFileReading::read(path);
    }
    if (!read) {
        return std::nullopt;
    }
    // A file with nothing but white space counts as having no text, which lets callers treat
    // "none" as the single empty case.
    const QString trimmed = read->trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    return trimmed;
}

bool TalkShow::looksLikeSlides(const QString& path) {
    const auto document = platform::PdfDocument::open(path);
    if (!document || document->pageCount() < 1) {
        return true;
    }
    const auto page = document->page(0);
    if (!page) {
        return true;
    }
    const QSizeF shown = page->shownSize();
    // Strictly wider: a page shown at 960 by 540 counts as slides, one at 595 by 842 does not, and
    // neither does a square one.
    return shown.height() < shown.width();
}

bool TalkShow::isText(const QString& path) {
    static const QStringList plain{u"txt"_s, u"md"_s, u"text"_s};
    const QString kind = extensionOf(path);
    return documents().contains(kind) || plain.contains(kind);
}

bool TalkShow::take(const QStringList& files) {
    QStringList deckFiles;
    QStringList others;
    for (const QString& file : files) {
        (isDeckFile(file) ? deckFiles : others).append(file);
    }
    // Decides between a talk and call context. Without a script, any deck file or text file starts
    // a talk. With one, text files are context, and deck files still make a talk if one of them is
    // not a PDF or is a PDF with a wide first page. So a tall PDF dropped on an existing script
    // becomes context.
    const bool noScript = prompter_.script().trimmed().isEmpty();
    bool forTalk = false;
    if (deckFiles.isEmpty()) {
        forTalk = noScript && std::any_of(others.begin(), others.end(), isText);
    } else {
        forTalk = noScript || !std::all_of(deckFiles.begin(), deckFiles.end(), isPdf) ||
                  std::any_of(deckFiles.begin(), deckFiles.end(), looksLikeSlides);
    }
    if (!forTalk) {
        QList<QUrl> urls;
        for (const QString& file : files) {
            urls.append(QUrl::fromLocalFile(file));
        }
        prompter_.addContext(urls);
        setNote(std::nullopt);
        return true;
    }
    if (deckFiles.isEmpty()) {
        // Formatted documents need a reader and are taken here. If only plain-text files came,
        // false leaves them to the prompter.
        const bool documented = std::any_of(
            others.begin(), others.end(), [](const QString& file) { return documents().contains(extensionOf(file)); });
        if (!documented) {
            return false;
        }
        readingScript(newJob(), others);
        return true;
    }
    // A deck without pictures gets them from a single PDF. This comes before the page shape is
    // looked at below, so a PDF of tall slides can be added too.
    if (deck_ && !deck_->pdf && deckFiles.size() == 1 && isPdf(deckFiles.first())) {
        addingPdf(newJob(), *deck_, deckFiles.first());
        return true;
    }
    // With no script yet, PDFs whose first file has a tall page are more likely a text than a
    // deck, so the prompter gets them.
    if (std::all_of(deckFiles.begin(), deckFiles.end(), isPdf) && !looksLikeSlides(deckFiles.first())) {
        return false;
    }
    load(deckFiles, std::nullopt, std::nullopt, others);
    return true;
}

// Jobs ------------------------------------------------------------------------

int TalkShow::newJob() {
    // Raising job_ is what makes older coroutines stale; a worker already running is not stopped
    // and its result is dropped. reading_ is left alone, so the caller must set it: a new read
    // sets it to true, cancel() to false.
    if (writer_) {
        writer_->cancel();
        writer_.reset();
        setWriting(std::nullopt);
    }
    return ++job_;
}

QCoro::Task<> TalkShow::readingScript(int job, QStringList textFiles) {
    const QPointer<TalkShow> self(this);
    setReading(true);
    // The future is made before it is awaited: a worker's lambda inside the
    // awaited expression is destroyed twice by this compiler.
    QFuture<QString> reading = QtConcurrent::run([textFiles] { return joinedTexts(textFiles); });
    const QString text = co_await reading;
    // The show may have been destroyed or a newer job begun during the wait, so self is tested
    // before any member is read. A stale job leaves reading_ as it is, since that now belongs to
    // the newer job.
    if (!self || job != job_) {
        co_return;
    }
    setReading(false);
    if (text.isEmpty()) {
        setNote(noTextSentence);
        co_return;
    }
    prompter_.setScript(text);
    setNote(std::nullopt);
    save();
}

QCoro::Task<> TalkShow::addingPdf(int job, Deck deck, QString pdf) {
    const QPointer<TalkShow> self(this);
    setReading(true);
    // Copied out of the member so that the worker does not reach into this object, which could be
    // gone before the work ends.
    const auto adding = parts_.adding;
    QFuture<Deck> addition = QtConcurrent::run([adding, deck, pdf] { return adding(deck, pdf); });
    const Deck added = co_await addition;
    if (!self || job != job_) {
        co_return;
    }
    setReading(false);
    // A deck that comes back still without a PDF means that it did not fit; the current deck then
    // stays untouched.
    if (!added.pdf) {
        setNote(otherPagesSentence);
        co_return;
    }
    setDeck(added);
    setNote(std::nullopt);
    tidy(deck_);
    save();
}

void TalkShow::load(QStringList deckFiles, std::optional<Flow> keep, std::optional<QString> script,
                    QStringList textFiles) {
    const int job = newJob();
    // An edit held back during a session belongs to the old deck and must not be adopted over the
    // new one.
    refused_.reset();
    setReading(true);
    setNote(std::nullopt);
    setWriting(std::nullopt);
    loading(job, std::move(deckFiles), std::move(keep), std::move(script), std::move(textFiles));
}

QCoro::Task<> TalkShow::loading(int job, QStringList deckFiles, std::optional<Flow> keep, std::optional<QString> script,
                                QStringList textFiles) {
    const QPointer<TalkShow> self(this);
    const auto read = parts_.read;
    QFuture<DeckRead> reading = QtConcurrent::run([read, deckFiles, textFiles] {
        DeckRead result;
        result.deck = read(deckFiles);
        result.text = joinedTexts(textFiles);
        return result;
    });
    const DeckRead done = co_await reading;
    if (!self || job != job_) {
        co_return;
    }
    setReading(false);
    if (!*done.deck) {
        setNote(Deck::description(done.deck->error()));
        co_return;
    }
    const Deck deck = done.deck->value();
    setDeck(deck);
    // A script handed in, as restore() does, wins over the text of files dropped along with the
    // deck. With neither, the prompter keeps what it has.
    if (!script && !done.text.isEmpty()) {
        script = done.text;
    }
    if (script) {
        prompter_.setScript(*script);
    }
    // A kept flow wins. Otherwise the slides' notes become the flow, but only when the prompter
    // has no script, so the user's own words are not overwritten. Without a flow from either, the
    // old one is cleared because it was made for another deck. The script must be set before this
    // point, as the choice looks at it.
    if (keep) {
        setFlow(keep);
    } else if (deck.hasNotes()) {
        if (!prompter_.script().trimmed().isEmpty()) {
            setFlow(std::nullopt);
        } else {
            adopt(Flow::notes(deck));
            save();
        }
    } else {
        setFlow(std::nullopt);
    }
    // The note matters only when the program itself shows the slides; the user's own application
    // and a talk without slides need no pictures.
    if (!deck.pdf && place_ == Place::here) {
        setNote(addPdfSentence);
    }
    AppLog::info(u"deck: %1 slides, %2 notes, %3"_s.arg(deck.slides.size())
                     .arg(deck.hasNotes() ? u"with"_s : u"no"_s, deck.pdf ? u"pictures"_s : u"no pictures"_s));
    tidy(deck_);
    save();
}

void TalkShow::makeFlow() {
    const auto author = chooseAuthor ? chooseAuthor() : std::nullopt;
    if (!canWrite() || !deck_ || !author) {
        setNote(deck_ ? std::optional<QString>(connectSentence) : std::nullopt);
        return;
    }
    QString own = prompter_.script().trimmed();
    // A script that is just the present flow's is not the user's own. Left in, it would be handed
    // to the writer as their text and the new flow would be built on the old one.
    if (flow_ && own == flow_->script()) {
        own.clear();
    }
    // The user's own script decides the language before the deck does, and the prompter's own
    // language is the fallback when none is recognised.
    const QString judged = (own.isEmpty() ? deckWords(*deck_) : own).left(languageCharacters);
    const QString language =
        PrompterLanguage::name(PrompterLanguage::of(judged, prompter_.pair()).value_or(prompter_.mine()));
    QStringList context;
    if (!prompter_.whoIAm().isEmpty()) {
        context.append(prompter_.whoIAm());
    }
    if (const auto& work = prompter_.work()) {
        context.append(u"The talk is about "_s + work->name + u".\n"_s + work->notes);
    }
    if (!prompter_.brief().isEmpty()) {
        context.append(prompter_.brief());
    }
    const FlowWriter::Order order{language, minutes_, prompter_.talk(), own, context.join(u"\n\n"_s)};
    const int job = newJob();
    // Set before writingFlow() is called, because the coroutine runs up to its first wait at once
    // and takes its share of writer_ there.
    writer_ = std::make_shared<FlowWriter>();
    setWriting(0);
    setNote(std::nullopt);
    writingFlow(job, *deck_, order, *author);
}

QCoro::Task<> TalkShow::writingFlow(int job, Deck deck, FlowWriter::Order order, FlowModel author) {
    const QPointer<TalkShow> self(this);
    // The writer lives until its write ends, even when the talk has moved on.
    const std::shared_ptr<FlowWriter> writer = writer_;
    const auto folder = platform::Places::makePrivateTempDir(u"slides-"_s);
    // Without a temporary folder the path stays empty and the flow is written without pictures,
    // rather than not at all.
    const QString pictures = folder ? *folder : QString();
    const auto picture = parts_.picture;
    QElapsedTimer started;
    started.start();
    // The callbacks are named locals: a lambda made inside the awaited
    // expression is destroyed twice by this compiler.
    const FlowWriter::Pictures drawn = [picture, deck, pictures](int slide) -> std::optional<QString> {
        if (pictures.isEmpty() || !picture) {
            return std::nullopt;
        }
        return picture(deck, slide, pictures);
    };
    // Progress can still arrive after a newer job has begun, so the job number is compared here as
    // well as after the wait.
    const FlowWriter::Progress told = [self, job](int done) {
        if (self && job == self->job_) {
            self->setWriting(done);
        }
    };
    auto writing = writer->write(deck, order, author, drawn, told);
    const auto written = co_await writing;
    // Comes before the stale check, so the pictures are removed even when nobody wants the flow
    // any more.
    if (!pictures.isEmpty()) {
        QDir(pictures).removeRecursively();
    }
    if (!self || job != self->job_) {
        co_return;
    }
    writer_.reset();
    setWriting(std::nullopt);
    if (!written) {
        // A cancel is the user's own doing and leaves no note.
        if (std::holds_alternative<Cancelled>(written.error())) {
            co_return;
        }
        // The writer's own failures are said as they are; those of the
        // provider or the network in the sentence the user reads elsewhere.
        const auto* own = std::get_if<PrompterAIError>(&written.error());
        const QString description = own ? own->errorDescription() : sentence(written.error(), author.title);
        setNote(notWrittenSentence + description);
        AppLog::info(u"flow failed: "_s + description);
        co_return;
    }
    // The flow's beats point at slides and pieces by index, so it is of use only with the very
    // deck it was written for.
    if (deck_ != deck) {
        co_return;
    }
    const Flow& flow = written.value();
    const auto coming =
        std::count_if(flow.beats.begin(), flow.beats.end(), [](const Beat& beat) { return !beat.show.isEmpty(); });
    AppLog::info(QString::asprintf("flow: %d lines, %d with something coming in, %d words, in %.0f s, by ",
                                   int(flow.beats.size()), int(coming),
                                   int(ReadAlong::plainWords(flow.script()).size()), started.elapsed() / 1000.0) +
                 author.title);
    adopt(flow);
    save();
}

void TalkShow::cancel() {
    // The job made stale here returns without clearing reading_, so that has to be done by hand
    // afterwards.
    newJob();
    setReading(false);
}

void TalkShow::next() {
    prompter_.nextScriptPart();
}

void TalkShow::back() {
    // On the first part, or before one is shown, there is nothing to go back to.
    if (at_ && *at_ > 0) {
        prompter_.showPart(*at_ - 1);
    }
}

void TalkShow::end() {
    prompter_.stop();
}

void TalkShow::remove() {
    cancel();
    refused_.reset();
    // Compared while flow_ is still set. A script that the user changed or wrote differs from the
    // flow's and stays in the prompter.
    if (flow_ && prompter_.script() == flow_->script()) {
        prompter_.setScript(QString());
    }
    setDeck(std::nullopt);
    setFlow(std::nullopt);
    setReading(false);
    setNote(std::nullopt);
    prompter_.outline.reset();
    tidy(std::nullopt);
    save();
}

// Flows -----------------------------------------------------------------------

void TalkShow::adopt(const Flow& flow) {
    // The outline carries the script it was cut from along with its parts, so both must come from
    // the same flow. Nothing is saved here; callers do that once they are done.
    setFlow(flow);
    const QString script = flow.script();
    prompter_.setScript(script);
    prompter_.outline = Prompter::Outline{script, flow.parts().parts};
}

void TalkShow::use(const Flow& flow, Place shown) {
    adopt(flow);
    save();
    setPlace(shown);
}

void TalkShow::film(const Flow& flow) {
    use(flow, Place::here);
    // Acts as the prompter's report of a starting session, which opens the stage without one
    // running.
    part(-1);
}

void TalkShow::edited(const Flow& flow) {
    // Changing the script under a running session would break the match of parts to beats, so the
    // edit waits. A later edit replaces an earlier one, and sessionChanged() brings the last one
    // back here.
    if (prompter_.active()) {
        refused_ = flow;
        return;
    }
    refused_.reset();
    adopt(flow);
    save();
}

// The talk --------------------------------------------------------------------

void TalkShow::part(std::optional<int> index) {
    // Handled before the deck and flow are checked, so the stage closes even if the talk was
    // removed meanwhile.
    if (!index) {
        if (parts_.closeStage) {
            parts_.closeStage();
        }
        at_.reset();
        beats_.clear();
        return;
    }
    if (!deck_ || !flow_ || flow_->beats.isEmpty()) {
        return;
    }
    if (*index < 0) {
        const Flow::Parts parts = flow_->parts();
        // An unchanged script uses the flow's own parts, each with its beat. If the user has
        // edited it, the prompter's parts are matched against the flow instead. Either way beats_
        // holds one beat index per part, and later calls depend on it.
        if (prompter_.script() == flow_->script()) {
            prompter_.outline = Prompter::Outline{flow_->script(), parts.parts};
            beats_ = parts.beat;
        } else {
            beats_ = flow_->place(PrompterText::scriptParts(prompter_.script()));
        }
        // No part is shown yet, so the first one counts as a new beat and brings its slide in.
        at_.reset();
        if (place_ == Place::here && parts_.openStage) {
            parts_.openStage(*deck_, *flow_);
        } else if (place_ == Place::there) {
            keys_.start(*deck_);
        }
        return;
    }
    const int n = *index;
    if (n >= beats_.size()) {
        return;
    }
    const int b = beats_.at(n);
    // A beat index the flow no longer has (the flow changed after the talk
    // started) is passed over.
    if (b < 0 || b >= flow_->beats.size()) {
        return;
    }
    const Beat& beat = flow_->beats.at(b);
    // A long beat can span several parts. Moving within it must not bring the slide in again or
    // press any keys.
    const bool sameBeat = at_ && *at_ < beats_.size() && beats_.at(*at_) == b;
    QSet<int> seen;
    // Collects what earlier beats brought in on this same slide. If beats 3 and 4 are both on
    // slide 2 and show pieces {0} and {1}, beat 4 gets {0} as seen; the keys are asked for {0, 1},
    // as they need the state to reach and not the step.
    for (int earlier = 0; earlier < b; ++earlier) {
        const Beat& before = flow_->beats.at(earlier);
        if (before.slide == beat.slide) {
            for (int piece : before.show) {
                seen.insert(piece);
            }
        }
    }
    if (place_ == Place::here && parts_.moveStage) {
        parts_.moveStage(beat.slide, seen, beat, sameBeat ? std::nullopt : beat.enter);
    } else if (place_ == Place::there && !sameBeat) {
        QSet<int> wanted = seen;
        for (int piece : beat.show) {
            wanted.insert(piece);
        }
        keys_.go(beat.slide, wanted);
    }
    at_ = n;
}

// The talk file ---------------------------------------------------------------

std::optional<QString> TalkShow::talkFile() const {
    if (!prompter_.home) {
        return std::nullopt;
    }
    const QUrl home = prompter_.home();
    if (!home.isLocalFile()) {
        return std::nullopt;
    }
    return QDir(home.toLocalFile()).filePath(fileName);
}

void TalkShow::save() {
    const auto file = talkFile();
    // restoring_ holds back the saves that the setters make during restore().
    if (restoring_ || !file) {
        return;
    }
    // The values follow the order of TalkKept's fields, so a field added there must be added at
    // the same place here.
    const TalkKept kept{deck_ ? deck_->files : QStringList(), flow_, prompter_.script(), minutes_, rawValue(place_)};
    const QString folder = QFileInfo(*file).absolutePath();
    if (!QDir().mkpath(folder)) {
        AppLog::info(u"talk: couldn't make the folder of "_s + *file);
        return;
    }
    const auto replaced = platform::replaceDurably(*file, platform::savingNameBeside(*file), kept.toJson());
    if (!replaced) {
        AppLog::info(u"talk: couldn't save "_s + *file + u": "_s + replaced.error().description());
    }
}

void TalkShow::restore() {
    const auto file = talkFile();
    if (!file || !QFileInfo::exists(*file)) {
        return;
    }
    QFile reading(*file);
    std::optional<TalkKept> kept;
    QString why;
    if (!reading.open(QIODevice::ReadOnly)) {
        why = reading.errorString();
    } else {
        auto decoded = TalkKept::fromJson(reading.readAll());
        if (decoded) {
            kept = std::move(decoded).value();
        } else {
            why = decoded.error().message;
        }
    }
    reading.close();
    if (!kept) {
        // Kept beside itself, so the next save does not replace a talk that
        // a newer or damaged build wrote.
        const QString aside = QFileInfo(*file).absoluteDir().filePath(keptAsideName);
        // QFile::rename() does not overwrite, so a file set aside earlier has to go first.
        QFile::remove(aside);
        const bool moved = QFile::rename(*file, aside);
        AppLog::info(u"talk: "_s + fileName + u" couldn't be read ("_s + why + u"); "_s +
                     (moved ? u"kept as "_s + keptAsideName : u"left as it is"_s));
        return;
    }
    // setMinutes() and setPlace() both save. At this point the deck and flow are not loaded yet,
    // so a save would write them out of the talk file before they are read back.
    restoring_ = true;
    setMinutes(kept->minutes);
    setPlace(place(kept->place));
    restoring_ = false;
    if (prompter_.script().isEmpty()) {
        prompter_.setScript(kept->script);
    }
    QStringList files;
    for (const QString& path : std::as_const(kept->files)) {
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable()) {
            files.append(path);
        }
    }
    // Gets the full list, with the files that cannot be read just now, so that what was converted
    // from them is not cleared away.
    LibreOffice::tidy(kept->files);
    // The flow comes back only along with a deck. If no file is readable, just the script, length
    // and place are restored.
    if (!files.isEmpty()) {
        load(files, kept->flow, kept->script);
    }
}

void TalkShow::tidy(const std::optional<Deck>& deck) const {
    // Without a deck the list stays empty and nothing is named to be kept.
    QStringList keep;
    if (deck) {
        keep = deck->files;
        if (deck->pdf) {
            keep.append(*deck->pdf);
        }
    }
    LibreOffice::tidy(keep);
}
