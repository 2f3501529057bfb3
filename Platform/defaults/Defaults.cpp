/*
 * Holds one map of values per settings file, shared by the Defaults objects of that file, and
 * writes it back late. Readers answer from the map; set(), remove() and clear() alter it, note the
 * change and call writeSoon(), which arms a timer that leads to flush(). flush() first has
 * catchUp() merge in what another program wrote, then writes the whole map and remembers the
 * file's new stamp. After a failed write the changes stay noted, so a later flush() tries again.
 */
#include "Platform/defaults/Defaults.h"

#include "Platform/defaults/DefaultsLogging.h"
#include "Platform/defaults/SettingsFile.h"
#include "Platform/places/Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <utility>

namespace platform {
namespace {

QString standardFilePath() {
    const auto folder = Places::config();
    // Without a writable config folder the defaults still work for this run,
    // in a file that cannot be made; nothing else can be done here.
    const QString base = folder.ok() ? folder.value() : Places::xdgConfigHome() + u'/' + Places::productFolder();
    return base + u'/' + Places::productFolder() + QStringLiteral(".conf");
}

// The file is named as the user's shell names it, from the home folder.
QString notSaved(const QString& file, const QString& reason) {
    const QString home = QDir::homePath() + u'/';
    // The slice starts at the slash that ends `home`: with a home of /home/u, the file
    // /home/u/a.conf becomes ~/a.conf.
    const QString named = file.startsWith(home) ? u'~' + file.sliced(home.size() - 1) : file;
    return QStringLiteral("Tavro couldn't save its settings to %1 (%2); changes last only until it quits.")
        .arg(named, reason);
}

void flushStandard() {
    Defaults::standard().flush();
}

}  // namespace

Defaults& Defaults::standard() {
    // This object is never deleted, so the flush in its destructor does not run for it; the post
    // routine does that last write.
    static Defaults* instance = [] {
        auto* made = new Defaults(standardFilePath());
        // The program's defaults last as long as it does: what is still
        // unwritten reaches the file as the application object ends, after
        // whatever quitting itself changed.
        qAddPostRoutine(flushStandard);
        return made;
    }();
    return *instance;
}

std::shared_ptr<Defaults::Shared> Defaults::sharedFor(const QString& filePath) {
    // Only while a Defaults of the file lives: one made later reads the file
    // again.
    static QHash<QString, std::weak_ptr<Shared>> living;
    living.removeIf([](const auto& entry) { return entry.value().expired(); });
    if (const std::shared_ptr<Shared> existing = living.value(filePath).lock()) {
        // The shared values may be older than the file by now, so they are brought up to date
        // before a new object uses them.
        catchUp(*existing, filePath);
        return existing;
    }
    settingsfile::Contents contents = settingsfile::read(filePath);
    auto made = std::make_shared<Shared>();
    made->values = std::move(contents.values);
    made->stored = contents.readable();
    made->unread = contents.unreadable;
    made->seen = contents.stamp;
    living.insert(filePath, made);
    return made;
}

void Defaults::catchUp(Shared& shared, const QString& filePath) {
    const settingsfile::Stamp now = settingsfile::stampOf(filePath);
    // A file that could not be read is tried again even with the same stamp, since a change of
    // permissions, for one, alters neither its size nor its modification time.
    if (now == shared.seen && shared.unread.isEmpty()) {
        return;
    }
    settingsfile::Contents contents = settingsfile::read(filePath);
    shared.unread = contents.unreadable;
    // The old values and stamp stay, and the non-empty `unread` makes the next call try again.
    if (!contents.readable()) {
        return;
    }
    // The file's values come first and the changes made here go on top: with a=1 and b=2 in the
    // file, a set to 5 and b removed here, the result is a=5 alone. No `changed` signal tells of
    // values that arrive this way.
    QMap<QString, QVariant> values = shared.cleared ? QMap<QString, QVariant>() : std::move(contents.values);
    for (auto change = shared.changes.cbegin(); change != shared.changes.cend(); ++change) {
        if (change.value()) {
            values.insert(change.key(), *change.value());
        } else {
            values.remove(change.key());
        }
    }
    shared.values = std::move(values);
    shared.seen = contents.stamp;
}

// The path is made absolute before the lookup, so a relative and an absolute spelling share one
// state. This relies on filePath_ being declared before shared_.
Defaults::Defaults(const QString& filePath, QObject* parent)
    : QObject(parent), filePath_(QFileInfo(filePath).absoluteFilePath()), shared_(sharedFor(filePath_)) {
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(0);
    connect(&writeTimer_, &QTimer::timeout, this, &Defaults::flush);
}

Defaults::~Defaults() {
    flush();
}

QString Defaults::filePath() const {
    return filePath_;
}

bool Defaults::contains(const QString& key) const {
    return shared_->values.contains(key);
}

QVariant Defaults::value(const QString& key, const QVariant& fallback) const {
    return shared_->values.value(key, fallback);
}

QString Defaults::string(const QString& key, const QString& fallback) const {
    return value(key, fallback).toString();
}

bool Defaults::flag(const QString& key, bool fallback) const {
    // Values read from an INI file come back as text, of which QVariant takes "", "0" and "false"
    // as false and the rest as true.
    return value(key, fallback).toBool();
}

int Defaults::integer(const QString& key, int fallback) const {
    bool ok = false;
    const int result = value(key, fallback).toInt(&ok);
    // The fallback also stands in for a stored value that is not a number, such as "abc".
    return ok ? result : fallback;
}

double Defaults::number(const QString& key, double fallback) const {
    bool ok = false;
    const double result = value(key, fallback).toDouble(&ok);
    return ok ? result : fallback;
}

QStringList Defaults::strings(const QString& key) const {
    const QVariant stored = value(key);
    if (!stored.isValid()) {
        return {};
    }
    // INI stores a one-element list as a plain string.
    if (stored.typeId() == QMetaType::QString) {
        return {stored.toString()};
    }
    return stored.toStringList();
}

QByteArray Defaults::data(const QString& key) const {
    return value(key).toByteArray();
}

void Defaults::set(const QString& key, const QVariant& value) {
    QMap<QString, QVariant>& values = shared_->values;
    if (wiped_ || (values.contains(key) && values.value(key) == value)) {
        return;
    }
    values.insert(key, value);
    shared_->changes.insert(key, value);
    writeSoon();
    // Emitted last, so a slot that reads the key already gets the new value.
    emit changed(key);
}

bool Defaults::stored() const {
    return shared_->stored;
}

QString Defaults::saveProblem() const {
    return shared_->problem;
}

void Defaults::remove(const QString& key) {
    if (wiped_ || shared_->values.remove(key) == 0) {
        return;
    }
    shared_->changes.insert(key, std::nullopt);
    writeSoon();
    emit changed(key);
}

void Defaults::writeSoon() {
    shared_->unwritten = true;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        // No event loop turns without an application.
        flush();
        return;
    }
    if (!writeTimer_.isActive()) {
        // The zero-length timer may not fire once the event loop is ending, so quitting flushes as
        // well. This line is reached each time the timer is armed, and the unique connection keeps
        // it from adding up.
        connect(application, &QCoreApplication::aboutToQuit, this, &Defaults::flush, Qt::UniqueConnection);
        writeTimer_.start();
    }
}

bool Defaults::flush() {
    writeTimer_.stop();
    Shared& shared = *shared_;
    // The mark is shared: if another Defaults of this file has already written the changes,
    // nothing is left to do here.
    if (!shared.unwritten || wiped_) {
        return shared.stored;
    }
    // Must come before the write, which replaces the whole file and would lose values another
    // program added meanwhile.
    catchUp(shared, filePath_);
    // A file whose values were not read keeps them: a write would put only
    // the values set here in their place, unless every value was cleared.
    const Outcome<> written = shared.unread.isEmpty() || shared.cleared
                                  ? settingsfile::write(filePath_, shared.values)
                                  : Outcome<>(fail(QStringLiteral("it could not be read: ") + shared.unread));
    // The values stay in memory, and a later write takes them along.
    shared.unwritten = !written.ok();
    shared.stored = written.ok();
    if (written) {
        // Without the new stamp, catchUp() would take this write for another program's and read
        // the file again.
        shared.seen = settingsfile::stampOf(filePath_);
        shared.changes.clear();
        shared.cleared = false;
    }
    // Taken before `problem` is changed below, so that the signals mark only the step from working
    // to failing or back.
    const bool failingBefore = !shared.problem.isEmpty();
    if (written) {
        shared.problem.clear();
        if (failingBefore) {
            qCInfo(lcDefaults).noquote() << QStringLiteral("settings: written again to ") + filePath_;
            emit saved();
        }
        return true;
    }
    const QString problem = notSaved(filePath_, written.error().message);
    // Logged again only when the reason differs from the last one.
    if (std::exchange(shared.problem, problem) != problem) {
        qCInfo(lcDefaults).noquote() << QStringLiteral("settings: couldn't write ") + filePath_ + QStringLiteral(": ") +
                                            written.error().message;
    }
    if (!failingBefore) {
        emit saveFailed(problem);
    }
    return false;
}

QStringList Defaults::keys() const {
    return shared_->values.keys();
}

void Defaults::clear() {
    if (wiped_) {
        return;
    }
    const QStringList stored = keys();
    shared_->values.clear();
    // Earlier changes no longer matter. With `cleared` set, catchUp() starts from an empty map,
    // and only changes made after this are put on it.
    shared_->changes.clear();
    shared_->cleared = true;
    writeSoon();
    for (const QString& key : stored) {
        emit changed(key);
    }
}

bool Defaults::wipe() {
    const QStringList stored = keys();
    writeTimer_.stop();
    // Dropped for the file's other Defaults too, whose flush() would otherwise create the file
    // again.
    shared_->unwritten = false;
    shared_->values.clear();
    shared_->changes.clear();
    wiped_ = true;
    const bool gone = !QFile::exists(filePath_) || QFile::remove(filePath_);
    for (const QString& key : stored) {
        emit changed(key);
    }
    return gone;
}

}  // namespace platform
