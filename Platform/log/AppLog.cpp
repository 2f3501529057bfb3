#include "Platform/log/AppLog.h"

#include "Platform/places/Places.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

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
    }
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
    const QByteArray line = (QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + u' ' + text + u'\n').toUtf8();
    queue().start([file, line] { write(file, line); });
}

QString AppLog::url() {
    static const QString file = [] {
        const QString folder = platform::Places::xdgStateHome() + u'/' + platform::Places::productFolder();
        // A folder that cannot be made only loses entries; writing still
        // tries every time.
        (void)platform::Places::ensurePrivateDir(folder);
        return folder + QStringLiteral("/app.log");
    }();
    return file;
}

bool AppLog::testing() {
    static const bool underTest = !qEnvironmentVariableIsEmpty("TAVRO_UNDER_TEST");
    return underTest;
}

void AppLog::useFile(const QString& file) {
    QMutexLocker locker(&chosenFileLock);
    chosenFile = file;
}

void AppLog::flush() {
    queue().waitForDone();
}
