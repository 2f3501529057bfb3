#include "Platform/defaults/SettingsFile.h"

#include "Platform/defaults/DecodedValues.h"
#include "Platform/defaults/DefaultsLogging.h"
#include "Platform/files/DurableReplace.h"
#include "Platform/files/FullWrite.h"
#include "Platform/files/PosixError.h"
#include "Platform/files/SavingNames.h"
#include "Platform/places/Places.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::settingsfile {
namespace {

// Moves a file over another in one step, as rename(2) does.
Outcome<> moved(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

// A new, empty file under a fresh name beside the settings file (see
// savingNameBeside), owner read/write only; the name is removed when this
// goes, unless a file was moved away from it.
class SavingFile {
public:
    explicit SavingFile(const QString& target) : name_(savingNameBeside(target)) {}
    ~SavingFile() {
        if (made_) {
            ::unlink(QFile::encodeName(name_).constData());
        }
    }
    SavingFile(const SavingFile&) = delete;
    SavingFile& operator=(const SavingFile&) = delete;

    Outcome<> make() {
        const int fd = ::open(QFile::encodeName(name_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            return fail(PosixError::last().description());
        }
        ::close(fd);
        made_ = true;
        return {};
    }
    const QString& name() const { return name_; }

private:
    QString name_;
    bool made_ = false;
};

// Qt's writer keeps a lock file beside the file it writes, named after it.
const QStringList writerLock{QStringLiteral(".lock")};

// Whether Qt, reading the file anew, finds exactly the keys it wrote, and
// the file ends as Qt ends every line it writes: a file the system cut short
// lacks the keys after the cut, or ends inside the value it cut.
bool holdsWhole(const QString& path, const QStringList& written) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = file.readAll();
    if (!text.isEmpty() && !text.endsWith('\n')) {
        return false;
    }
    const QSettings reader(path, QSettings::IniFormat);
    const QStringList found = reader.allKeys();
    return reader.status() == QSettings::NoError && found.size() == written.size() &&
           QSet<QString>(found.begin(), found.end()) == QSet<QString>(written.begin(), written.end());
}

// Qt's cache keeps a file's values for as long as the file keeps its size
// and modification time to the millisecond, and the system's clock for
// files moves in steps of a few milliseconds. A new file is given a later
// time than the one it replaces, so a reader in this program that read the
// old one reads the new one again.
void outdate(const QString& replaced, const QString& placed) {
    const QDateTime before = QFileInfo(replaced).lastModified();
    if (!before.isValid() || QFileInfo(placed).lastModified() > before) {
        return;
    }
    QFile file(placed);
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        file.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
    }
}

// Qt's reading of a settings file, which was as `stamp` says before it.
Contents readByQt(const QString& path, const Stamp& stamp) {
    Contents contents;
    contents.stamp = stamp;
    const QSettings reader(path, QSettings::IniFormat);
    if (reader.status() == QSettings::AccessError) {
        contents.unreadable = QStringLiteral("the file could not be opened");
    }
    for (const QString& key : reader.allKeys()) {
        contents.values.insert(key, reader.value(key));
    }
    return contents;
}

// Qt's reading of `text` as the settings file that was as `stamp` says: from
// a copy in the private temporary folder, removed as soon as Qt has read it.
Result<Contents> readOfText(const QByteArray& text, const Stamp& stamp) {
    const Result<QString> folder = Places::privateTempBase();
    if (!folder) {
        return folder.error();
    }
    QTemporaryFile copy(folder.value() + QStringLiteral("/settings-XXXXXX"));
    if (!copy.open()) {
        return fail(copy.errorString());
    }
    if (!writeFully(copy.handle(), text)) {
        return fail(PosixError::last().description());
    }
    return readByQt(copy.fileName(), stamp);
}

QString valuesCounted(int count) {
    return count == 1 ? QStringLiteral("1 value") : QStringLiteral("%1 values").arg(count);
}

}  // namespace

Stamp stampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {true, qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1000 + qint64(status.st_mtim.tv_nsec) / 1000000, quint64(status.st_ino)};
}

Contents read(const QString& path) {
    const Stamp stamp = stampOf(path);
    Contents unread;
    unread.stamp = stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // No file, or a folder in its place, holds no values.
        if (QFileInfo(path).isFile()) {
            unread.unreadable = file.errorString();
            qCInfo(lcDefaults).noquote()
                << QStringLiteral("settings: couldn't read %1: %2").arg(path, unread.unreadable);
        }
        return unread;
    }
    const QByteArray text = file.readAll();
    file.close();
    int dropped = 0;
    const QByteArray kept = decodedvalues::withoutThem(text, dropped);
    if (dropped == 0) {
        return readByQt(path, stamp);
    }
    // The file is rewritten without the values, where a link leads. Where it
    // cannot be (a full disk, a read-only folder), it stays as it was, and Qt
    // reads the text without them from a copy: the next write, which writes
    // only the values read, leaves them out.
    const QString left = valuesCounted(dropped);
    const QString them = dropped == 1 ? QStringLiteral("it") : QStringLiteral("them");
    const Outcome<PosixError> rewritten = replaceDurably(path, kept);
    if (rewritten) {
        qCInfo(lcDefaults).noquote() << QStringLiteral(
                                            "settings: left out %1 of a kind Tavro never writes, and took %2 out of %3")
                                            .arg(left, them, path);
        return readByQt(path, stampOf(path));
    }
    const QString why = rewritten.error().description();
    Result<Contents> copied = readOfText(kept, stamp);
    if (copied) {
        qCInfo(lcDefaults).noquote()
            << QStringLiteral("settings: left out %1 of a kind Tavro never writes; %2 keeps %3 until Tavro writes "
                              "the file again, as it could not be rewritten (%4)")
                   .arg(left, path, them, why);
        return std::move(copied).value();
    }
    qCInfo(lcDefaults).noquote()
        << QStringLiteral("settings: couldn't read %1 without its %2 of a kind Tavro never writes: it could not be "
                          "rewritten (%3), nor copied to be read (%4); none of its values were read")
               .arg(path, left, why, copied.error().message);
    unread.unreadable = copied.error().message;
    return unread;
}

Outcome<> write(const QString& path, const QMap<QString, QVariant>& values) {
    // Where a link leads, as Qt's own writes follow it, so that a settings
    // file the user keeps elsewhere stays there.
    const QString target = replacedFile(path);
    // The folder is made on the first write, as on a first run.
    std::error_code folderFailure;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(target).absolutePath()).toStdString(),
                                        folderFailure);
    if (folderFailure) {
        return fail(QString::fromLocal8Bit(folderFailure.message()));
    }
    // Two new names beside the file, removed again unless the file took the
    // second one's place: Qt writes the values under the first, and reads
    // them back under the second, which it has never seen (under a name it
    // wrote, its cache answers with what it meant to write).
    SavingFile writtenName(target);
    SavingFile checkedName(target);
    for (SavingFile* name : {&writtenName, &checkedName}) {
        if (const Outcome<> made = name->make(); !made) {
            return made;
        }
    }
    QStringList written;
    {
        QSettings writer(writtenName.name(), QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value) {
            writer.setValue(value.key(), value.value());
        }
        writer.sync();
        if (writer.status() != QSettings::NoError) {
            return fail(QStringLiteral("the file could not be written"));
        }
        written = writer.allKeys();
    }
    if (const Outcome<> renamed = moved(writtenName.name(), checkedName.name()); !renamed) {
        return renamed;
    }
    if (!holdsWhole(checkedName.name(), written)) {
        return fail(QStringLiteral("the disk took only part of the file; is it full?"));
    }
    QFile::setPermissions(checkedName.name(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    outdate(target, checkedName.name());
    if (const Outcome<> placed = moved(checkedName.name(), target); !placed) {
        return placed;
    }
    // What writes of the file that never finished (the program was killed
    // midway) left beside it goes now; a write of this program's own is
    // never under way meanwhile, as writes happen on one thread.
    if (const int removed = removeSavingLeftovers(target, writerLock); removed > 0) {
        qCInfo(lcDefaults).noquote()
            << QStringLiteral("settings: removed %1 left beside %2 by a write that never finished")
                   .arg(removed == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(removed), target);
    }
    return {};
}

}  // namespace platform::settingsfile
