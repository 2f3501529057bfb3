#include "Cuewell/works/views/WorkEditorModel.h"

#include "Cuewell/works/FolderLook.h"
#include "Cuewell/works/WorkDocuments.h"
#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/DocumentPickers.h"
#include "Cuewell/works/views/FolderSectionsModel.h"
#include "Platform/files/WatchedFiles.h"

#include <QFileInfo>
#include <QPointer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

WorkEditorModel::WorkEditorModel(Works& works, QUuid id, std::function<void()> done, QObject* parent)
    : QObject(parent),
      pickFiles(DocumentPickers::files),
      pickFolder(DocumentPickers::folder),
      works_(works),
      id_(id),
      done_(std::move(done)),
      look_(new FolderLook(this)),
      documents_(new WorkDocuments(works, id, *look_, this)),
      folders_(new FolderSectionsModel(
          *look_, works, id, [this] { return name(); }, this)),
      naming_(work().name.isEmpty()),
      watch_(platform::WatchedFiles::shared()) {
    connect(watch_, &platform::WatchedFiles::changed, this, [this](const QString& path) {
        if (watched_.contains(path)) {
            emit rowsChanged();
        }
    });
    connect(&works_, &Works::allChanged, this, &WorkEditorModel::watchFiles);
    watchFiles();
    connect(&works_, &Works::allChanged, this, &WorkEditorModel::workChanged);
    connect(&works_, &Works::allChanged, this, &WorkEditorModel::rowsChanged);
    connect(documents_, &WorkDocuments::changed, this, &WorkEditorModel::documentsChanged);
    connect(documents_, &WorkDocuments::changed, this, &WorkEditorModel::rowsChanged);
    for (const auto change : {&Works::allChanged, &Works::currentChanged, &Works::nextChanged, &Works::callChanged}) {
        connect(&works_, change, this, &WorkEditorModel::doneNoteChanged);
    }
}

WorkEditorModel::~WorkEditorModel() {
    if (watch_) {
        for (const QString& path : std::as_const(watched_)) {
            watch_->unwatch(path);
        }
    }
}

void WorkEditorModel::watchFiles() {
    if (!watch_) {
        return;
    }
    const QStringList listed = work().files;
    const QSet<QString> files(listed.cbegin(), listed.cend());
    for (const QString& path : std::as_const(watched_)) {
        if (!files.contains(path)) {
            watch_->unwatch(path);
        }
    }
    for (const QString& path : files) {
        if (!watched_.contains(path)) {
            watch_->watch(path);
        }
    }
    watched_ = files;
}

Work WorkEditorModel::work() const {
    return works_.find(id_).value_or(Work::fresh());
}

void WorkEditorModel::setName(const QString& name) {
    works_.change(id_, [&name](Work& work) { work.name = name; });
}

void WorkEditorModel::setNotes(const QString& notes) {
    works_.change(id_, [&notes](Work& work) { work.notes = notes; });
}

QString WorkEditorModel::deleteLabel() const {
    return sure_ ? WorkTexts::sure() : WorkTexts::remove();
}

void WorkEditorModel::setOver(bool over) {
    if (over_ != over) {
        over_ = over;
        emit overChanged();
    }
}

QVariantList WorkEditorModel::rows() const {
    QVariantList rows;
    for (const QString& path : work().files) {
        const QFileInfo file(path);
        const bool readable = file.isReadable();
        const Note note = readable ? noteOn(path) : Note{WorkTexts::gone()};
        rows.append(QVariantMap{
            {u"path"_s, path},
            {u"name"_s, file.fileName()},
            {u"removeName"_s, WorkTexts::removeFile(file.fileName())},
            {u"modified"_s, file.lastModified()},
            {u"readable"_s, readable},
            {u"note"_s, note.text},
            {u"warns"_s, note.warns},
        });
    }
    return rows;
}

WorkEditorModel::Note WorkEditorModel::noteOn(const QString& readablePath) const {
    // Whether an archive can be read is known only once it was unpacked.
    if (WorkDocuments::isArchive(readablePath)) {
        switch (documents_->unpacking(readablePath)) {
        case WorkDocuments::Unpacking::untried:
            return {};
        case WorkDocuments::Unpacking::underWay:
            return {WorkTexts::beingOpened(), false};
        case WorkDocuments::Unpacking::refused:
            return {WorkTexts::unreadable()};
        }
    }
    if (std::optional<QString> refused = WorkDocuments::refusal(readablePath)) {
        return {*refused};
    }
    return {};
}

QString WorkEditorModel::hint() const {
    return over_ ? WorkTexts::letGo() : WorkTexts::dropHint();
}

bool WorkEditorModel::statusShown() const {
    return documents_->opening() > 0 || documents_->said().has_value();
}

bool WorkEditorModel::opening() const {
    return documents_->opening() > 0;
}

QString WorkEditorModel::status() const {
    if (opening()) {
        return WorkTexts::opening();
    }
    return documents_->said() ? documents_->said()->text : QString();
}

bool WorkEditorModel::statusBad() const {
    return !opening() && documents_->said() && documents_->said()->bad;
}

QString WorkEditorModel::namePrompt() {
    return WorkTexts::namePrompt();
}

QString WorkEditorModel::notesPrompt() {
    return WorkTexts::notesPrompt();
}

QString WorkEditorModel::filesTitle() {
    return WorkTexts::filesTitle();
}

QString WorkEditorModel::filesKinds() {
    return WorkTexts::filesKinds();
}

QString WorkEditorModel::addFiles() {
    return WorkTexts::addFiles();
}

QString WorkEditorModel::fromFolder() {
    return WorkTexts::fromFolder();
}

QString WorkEditorModel::doneLabel() {
    return WorkTexts::done();
}

QString WorkEditorModel::doneNote() const {
    const Work edited = work();
    if (edited.blank()) {
        return WorkTexts::keptOnlyFilled();
    }
    const bool current = works_.current() == id_;
    if (works_.inCall()) {
        if (current) {
            // The tray's "Work…" opens the call's work: it also names the
            // one picked for the next call, which nothing else shows now.
            const std::optional<Work> next = works_.next() ? works_.find(*works_.next()) : std::nullopt;
            if (next && next->id != id_) {
                return WorkTexts::usedByThisCallNextBy(next->name.isEmpty() ? WorkTexts::untitled() : next->name);
            }
            return WorkTexts::usedByThisCall();
        }
        return works_.next() == id_ ? WorkTexts::usedByNextCall() : WorkTexts::doneForNextCall();
    }
    if (current) {
        return WorkTexts::usedByCalls();
    }
    // Picking this work puts its own brief on the card: say where the one
    // written there goes, so it is not taken for lost.
    if (works_.brief().trimmed().isEmpty() || works_.brief() == edited.brief) {
        return WorkTexts::doneForCalls();
    }
    if (!works_.current()) {
        return WorkTexts::doneForCalls() + u' ' + WorkTexts::briefStaysPlain();
    }
    // A current work deleted during a call keeps no brief.
    const std::optional<Work> keeper = works_.find(*works_.current());
    if (!keeper) {
        return WorkTexts::doneForCalls();
    }
    return WorkTexts::doneForCalls() + u' ' +
           WorkTexts::briefStaysWith(keeper->name.isEmpty() ? WorkTexts::untitled() : keeper->name);
}

void WorkEditorModel::add(const QList<QUrl>& urls) {
    documents_->add(urls);
    // A document the work already lists adds nothing to it, but it may have
    // changed on the disk or come back since its row was read.
    emit rowsChanged();
}

void WorkEditorModel::removeFile(const QString& path) {
    documents_->remove(path);
}

void WorkEditorModel::chooseFiles() {
    const QPointer<WorkEditorModel> self(this);
    pickFiles(this, [self](const QList<QUrl>& urls) {
        if (self) {
            self->add(urls);
        }
    });
}

void WorkEditorModel::chooseFolder() {
    const QPointer<WorkEditorModel> self(this);
    pickFolder(this, [self](const QList<QUrl>& urls) {
        if (self && !urls.isEmpty()) {
            self->look_->open(urls.constFirst().toLocalFile());
        }
    });
}

void WorkEditorModel::pressDelete() {
    if (!sure_) {
        sure_ = true;
        emit sureChanged();
        return;
    }
    works_.remove(id_);
    done_();
}

void WorkEditorModel::pressDone() {
    if (!work().blank()) {
        works_.pickForNextCall(id_);
    }
    done_();
}

void WorkEditorModel::shown() {
    documents_->unpackListed();
}

void WorkEditorModel::closed() {
    if (closed_) {
        return;
    }
    closed_ = true;
    look_->stop();
    works_.tidy();
}
