/*
 * Keeps the list of works in memory, writes it to the defaults on each change and passes the
 * current work on to the call session. A switch goes through pick, which stores the outgoing
 * brief, brings in the incoming one and then informs session, defaults and listeners. While a call
 * runs pick does nothing; pickForNextCall notes the choice instead, and followCall applies it once
 * the session is no longer active. The setters for the current work, the next work and the kept
 * brief signal only real changes.
 */
#include "Cuewell/works/Works.h"

#include "Cuewell/works/Files.h"
#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/WorksLogging.h"
#include "Platform/defaults/Defaults.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThreadPool>

#include <utility>

using namespace Qt::StringLiterals;

QString Works::worksKey() {
    return u"cuewell.works"_s;
}

QString Works::currentKey() {
    return u"cuewell.work"_s;
}

QString Works::plainBriefKey() {
    return u"cuewell.plainBrief"_s;
}

QString Works::unreadableKey() {
    return u"cuewell.worksUnreadable"_s;
}

void Works::tidyInBackground(const QStringList& keeping) {
    // The list is captured by value, so the pool thread works on its own copy and does not touch
    // the store.
    QThreadPool::globalInstance()->start([keeping] { Files::tidy(keeping, Files::unpacked()); });
}

Works::Works(platform::Defaults& defaults, WorkSession& session, Tidier tidier, QObject* parent)
    : QObject(parent), defaults_(defaults), session_(session) {
    const bool stored = defaults_.contains(worksKey());
    const bool allRead = load() == 0;
    const QUuid id = QUuid::fromString(defaults_.string(currentKey()));
    // A missing or unreadable id parses as null, and a stored id may belong to a work that was not
    // read; either way no work is current.
    if (!id.isNull() && find(id)) {
        current_ = id;
    }
    tell();
    // A stored work that did not read may name documents in the unpacked
    // folder, so nothing there is removed until every work reads.
    if (tidier && allRead && !(stored && all_.isEmpty())) {
        QStringList keeping;
        for (const Work& work : std::as_const(all_)) {
            keeping.append(work.files);
        }
        // These paths belong to no work in the list, so they have to be added separately to
        // survive the clean-up.
        keeping.append(defaults_.strings(u"prompter.files"_s));
        tidier(keeping);
    }
}

int Works::load() {
    if (!defaults_.contains(worksKey())) {
        return 0;
    }
    const QByteArray data = defaults_.data(worksKey());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    int unread = 0;
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        // A list that does not parse as an array counts as one unread work, enough to trigger the
        // backup and hold back the clean-up.
        unread = 1;
    } else {
        for (const QJsonValue& value : document.array()) {
            if (std::optional<Work> work = Work::fromJson(value)) {
                all_.append(*work);
            } else {
                ++unread;
            }
        }
    }
    if (unread > 0) {
        // The next save writes only what was read; what was stored stays
        // whole under its own key.
        if (defaults_.data(unreadableKey()) != data) {
            defaults_.set(unreadableKey(), data);
        }
        qCWarning(lcWorks).noquote()
            << u"%1 stored work(s) could not be read; the stored list is kept under %2"_s.arg(unread).arg(
                   unreadableKey());
    }
    return unread;
}

// Gives a copy: editing it leaves the store untouched, so edits go through change().
std::optional<Work> Works::find(const QUuid& id) const {
    for (const Work& work : all_) {
        if (work.id == id) {
            return work;
        }
    }
    return std::nullopt;
}

// Writes the whole list and the current id together. The next work and the kept brief are not
// written, so they last only for this run.
void Works::save() {
    QJsonArray array;
    for (const Work& work : std::as_const(all_)) {
        array.append(work.toJson());
    }
    defaults_.set(worksKey(), QJsonDocument(array).toJson(QJsonDocument::Compact));
    if (current_) {
        defaults_.set(currentKey(), current_->toString(QUuid::WithoutBraces).toUpper());
    } else {
        defaults_.remove(currentKey());
    }
}

void Works::tell() {
    const std::optional<Work> work = current_ ? find(*current_) : std::nullopt;
    if (!work) {
        session_.setWork(std::nullopt);
        return;
    }
    WorkSession::CallWork told{work->name.isEmpty() ? WorkTexts::untitled() : work->name, work->notes.trimmed(), {}};
    for (const QUrl& url : work->urls()) {
        // Files that cannot be read now are held back from the session but stay in the work, and
        // are offered again by a later tell() once they can.
        if (QFileInfo(url.toLocalFile()).isReadable()) {
            told.files.append(url);
        }
    }
    session_.setWork(told);
}

void Works::setCurrent(const std::optional<QUuid>& id) {
    if (current_ != id) {
        current_ = id;
        emit currentChanged();
    }
}

QUuid Works::make() {
    const Work work = Work::fresh();
    all_.append(work);
    save();
    emit allChanged();
    return work.id;
}

void Works::change(const QUuid& id, const Edit& edit) {
    const auto found = std::find_if(all_.begin(), all_.end(), [&id](const Work& work) { return work.id == id; });
    if (found == all_.end()) {
        return;
    }
    const Work before = *found;
    // The edit works on the element inside the list, so it must not add or remove works: that
    // could move the element it refers to.
    edit(*found);
    save();
    if (*found != before) {
        emit allChanged();
    }
    if (current_ == id) {
        tell();
    }
}

void Works::add(const QList<QUrl>& urls, const QUuid& id) {
    change(id, [&urls](Work& work) {
        for (const QUrl& url : urls) {
            const QString path = url.toLocalFile();
            // The check sees paths appended a moment ago, so the same file twice in urls is added
            // once. A url that is not a local file gives an empty path and is skipped.
            if (!path.isEmpty() && !work.files.contains(path)) {
                work.files.append(path);
            }
        }
    });
}

void Works::pick(const std::optional<QUuid>& id) {
    if (id == current_ || session_.active()) {
        return;
    }
    // Taken before setBrief replaces it; everything below relies on this copy.
    const QString outgoing = session_.brief();
    bool outgoingKept = true;
    if (!current_) {
        defaults_.set(plainBriefKey(), outgoing);
    } else {
        // A current id whose work was deleted during a call keeps nothing:
        // the brief on screen was that work's, not the plain one.
        outgoingKept = false;
        for (Work& work : all_) {
            if (work.id == *current_) {
                work.brief = outgoing;
                outgoingKept = true;
                break;
            }
        }
    }
    const std::optional<QUuid> outgoingWork = current_;
    // currentChanged goes out here, while the session still has the old brief and work. Listeners
    // that need both settled can wait for allChanged at the end.
    setCurrent(id);
    const std::optional<Work> incoming = id ? find(*id) : std::nullopt;
    const QString incomingBrief = incoming ? incoming->brief : defaults_.string(plainBriefKey());
    session_.setBrief(incomingBrief);
    // A written brief the card no longer shows is said to be kept, and
    // where; it is back once the pick is of the place it waits in.
    if (outgoingKept && !outgoing.trimmed().isEmpty() && outgoing != incomingBrief) {
        setKept(KeptBrief{outgoingWork});
    } else if (kept_ && kept_->work == id) {
        setKept(std::nullopt);
    }
    session_.remember();
    tell();
    save();
    emit allChanged();
}

void Works::setKept(const std::optional<KeptBrief>& kept) {
    if (kept_ != kept) {
        kept_ = kept;
        emit keptBriefChanged();
    }
}

void Works::setNext(const std::optional<QUuid>& id) {
    if (next_ != id) {
        next_ = id;
        emit nextChanged();
    }
}

void Works::pickForNextCall(const QUuid& id) {
    if (session_.active()) {
        setNext(id);
        return;
    }
    // An older choice is dropped first, or the end of a later call would replace this pick with
    // it.
    setNext(std::nullopt);
    pick(id);
}

void Works::callEnded() {
    // followCall also runs when a call starts; the choice must then stay in place until the call
    // is over.
    if (!next_ || session_.active()) {
        return;
    }
    // Copied out first, because setNext empties next_.
    const QUuid id = *next_;
    setNext(std::nullopt);
    if (find(id)) {
        pick(id);
    }
}

void Works::followCall() {
    // Comes before the signal, so that listeners to callChanged already find the new current work.
    callEnded();
    emit callChanged();
}

void Works::remove(const QUuid& id) {
    if (current_ == id) {
        // Refused during a call: current_ then keeps the id of a work that is gone, which find()
        // answers with none and pick() allows for. Outside a call this brings back the plain
        // brief.
        pick(std::nullopt);
    }
    const qsizetype removed = all_.removeIf([&id](const Work& work) { return work.id == id; });
    // A brief kept with the work goes with it.
    if (kept_ && kept_->work == id) {
        setKept(std::nullopt);
    }
    save();
    if (removed > 0) {
        emit allChanged();
    }
}

void Works::tidy() {
    // remove() changes all_, so the loop runs over a copy.
    const QList<Work> snapshot = all_;
    for (const Work& work : snapshot) {
        if (work.blank()) {
            remove(work.id);
        }
    }
}
