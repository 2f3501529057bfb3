#include "Platform/log/AppLog.h"

#include "Platform/places/Places.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

QMutex chosenFileLock;
QString chosenFile;

// One worker thread: entries are written one at a time, in submission order.
QThreadPool& queue() {
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(1);
        return created;
    }();
    return *pool;
}

// Said once on the terminal: the log is the only record, so losing it must
// not go unnoticed.
void sayLogIsLost(const QString& reason) {
    static std::atomic_bool said = false;
    if (!said.exchange(true)) {
        std::fprintf(stderr, "Tavro can't write its log: %s\n", qPrintable(reason));
    }
}

void write(const QString& file, const QByteArray& line) {
    QFile log(file);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
        if (log.size() > AppLog::limit) {
            log.resize(0);
            log.seek(0);
        }
        log.write(line);
        log.close();
        return;
    }
    QFile fresh(file);
    if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fresh.write(line);
        return;
    }
    sayLogIsLost(file + QStringLiteral(": ") + fresh.errorString());
}

}  // namespace

void AppLog::info(const QString& text) {
    QString file;
    {
        QMutexLocker locker(&chosenFileLock);
        file = chosenFile;
    }
    if (file.isEmpty()) {
        if (testing()) {
            return;
        }
        file = url();
    }
    const QByteArray line =
        (QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + u' ' + entryText(text) + u'\n').toUtf8();
    queue().start([file, line] { write(file, line); });
}

QString AppLog::entryText(const QString& text) {
    QString entry;
    entry.reserve(std::min(text.size(), longestEntry) + 1);
    for (const QChar character : text) {
        if (entry.size() >= longestEntry) {
            entry.append(QChar(0x2026));
            break;
        }
        const char16_t unit = character.unicode();
        if (unit == u'\n') {
            entry.append(QStringLiteral("\\n"));
        } else if (unit == u'\r') {
            entry.append(QStringLiteral("\\r"));
        } else if (unit == u'\t') {
            entry.append(QStringLiteral("\\t"));
        } else if (unit < 0x20 || unit == 0x7F || unit == 0x2028 || unit == 0x2029 || (unit >= 0x80 && unit < 0xA0)) {
            entry.append(QStringLiteral("\\x%1").arg(unsigned(unit), 2, 16, QLatin1Char('0')));
        } else {
            entry.append(character);
        }
    }
    return entry;
}

QString AppLog::url() {
    static const QString file = [] {
        const QString folder = platform::Places::xdgStateHome() + u'/' + platform::Places::productFolder();
        // A folder that cannot be made loses entries: said once, and writing
        // still tries every time.
        if (const auto made = platform::Places::ensurePrivateDir(folder); !made.ok()) {
            sayLogIsLost(made.error().message);
        }
        return folder + QStringLiteral("/app.log");
    }();
    return file;
}

bool AppLog::testing() {
    static const bool underTest = !qEnvironmentVariableIsEmpty("TAVRO_UNDER_TEST");
    return underTest;
}

void AppLog::useFile(const QString& file) {
    {
        QMutexLocker locker(&chosenFileLock);
        chosenFile = file;
    }
    // Entries already queued still go to the file they were written for;
    // waiting for them here means nothing writes that file once the switch
    // returns, so its folder can be removed at once.
    queue().waitForDone();
}

void AppLog::flush() {
    queue().waitForDone();
}
