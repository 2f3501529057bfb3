/*
 * Drives one update attempt at a time as a chain of callbacks: check() asks the feed, found()
 * compares the record with the running version, attempt() fetches the archive, downloaded() hands
 * it to a pool thread for its proofs, and proven() starts the coroutine that waits and then
 * installs. phase_ is both what observers see and the gate: while it is busy, check() and
 * download() return early. A failed step ends in fail(), which leaves the busy phases so that a
 * later check can try again.
 */
#include "Cuewell/updater/Updater.h"

#include "Cuewell/updater/BundleSwap.h"
#include "Cuewell/updater/Relauncher.h"
#include "Cuewell/updater/ReleaseFeed.h"
#include "Cuewell/updater/ReleaseVersion.h"
#include "Cuewell/updater/UpdateStaging.h"
#include "Cuewell/updater/UpdaterLogging.h"
#include "Cuewell/works/UnpackedFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <coroutine>
#include <memory>
#include <utility>

namespace {

const QString feedKey = QStringLiteral("updateFeed");
const QString updatedFromKey = QStringLiteral("cuewell.updatedFrom");

// The folder a staged "<name>.app" was unpacked in.
QString stagingFolderOf(const QString& app) {
    return QFileInfo(app).absolutePath();
}

// co_await Pause(owner, d): resumes after d on the shared clock, or at once
// when the owner is destroyed first (the coroutine then finds its owner gone
// and ends), so no wait outlives the updater.
class Pause {
public:
    Pause(QObject* owner, platform::Milliseconds delay) : owner_(owner), delay_(delay) {}
    // Coroutine libraries may move an awaiter into their own wrapper before
    // suspending; nothing is armed until then.
    Pause(Pause&& other) noexcept : owner_(other.owner_), delay_(other.delay_) {}
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    Pause& operator=(Pause&&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        // The timer and the owner's destruction can both fire, and resuming the same suspension
        // twice is undefined. The flag is shared by both copies of the callback, so only the first
        // one resumes.
        auto resumed = std::make_shared<bool>(false);
        const auto resume = [handle, resumed] {
            if (!std::exchange(*resumed, true)) {
                handle.resume();
            }
        };
        work_ = platform::Clock::shared().after(delay_, owner_, resume);
        gone_ = QObject::connect(owner_, &QObject::destroyed, resume);
    }
    void await_resume() {
        QObject::disconnect(gone_);
        work_.cancel();
    }

private:
    QObject* owner_;
    platform::Milliseconds delay_;
    platform::ScheduledWork work_;
    QMetaObject::Connection gone_;
};

}  // namespace

Updater::Updater(platform::Defaults& defaults, Origin origin, QObject* parent)
    : QObject(parent), defaults_(defaults), origin_(std::move(origin)) {
    network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    restart = [bundle = origin_.bundle.path] { relaunch(bundle); };
}

Updater::~Updater() {
    // Requests still on their way report to no one now; the proofs under way
    // end first, so nothing they unpacked is left behind.
    for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>()) {
        QObject::disconnect(reply, nullptr, this, nullptr);
    }
    // This blocks until hashing and unpacking end. The worker reads the archive inside
    // attemptFolder_, so that folder can be removed only after the wait.
    if (proving_.isRunning()) {
        proving_.waitForFinished();
    }
    // A tree that passed its proofs but never reached proven() is not named by staged_, so its
    // folder goes here. Once the watcher has reset proving_ there are no results, and a staged
    // tree is left in place.
    if (proving_.isFinished() && proving_.resultCount() > 0 && proving_.result().ok()) {
        UnpackedFolder::removeTree(stagingFolderOf(proving_.result().value()));
    }
    if (attemptFolder_) {
        UnpackedFolder::removeTree(*attemptFolder_);
    }
}

std::optional<QString> Updater::justUpdated() {
    if (!defaults_.contains(updatedFromKey)) {
        return std::nullopt;
    }
    const QString from = defaults_.string(updatedFromKey);
    // The key goes before the value is judged, so a second call gives none either way. With 1.10.1
    // stored and 1.10.2 running, the first call gives 1.10.1.
    defaults_.remove(updatedFromKey);
    if (from.isEmpty() || from == current()) {
        return std::nullopt;
    }
    return from;
}

std::optional<QUrl> Updater::feed() const {
    const QString stored = defaults_.string(feedKey);
    if (!stored.isEmpty()) {
        const QUrl url(stored, QUrl::StrictMode);
        if (url.isValid() && !url.isRelative() && !url.host().isEmpty()) {
            return url;
        }
    }
    return origin_.builtInFeed;
}

bool Updater::isNewer(const QString& a, const QString& b) {
    return ReleaseVersion::isNewer(a, b);
}

void Updater::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // What earlier runs staged beside the tree is not installed by anyone
    // now; a check fetches the newest release again. The tree an update
    // replaced is removed here, by the new version: the old program ran from
    // it until it ended.
    if (!origin_.bundle.path.isEmpty()) {
        BundleSwap::removeLeftovers(origin_.bundle.path);
        const QDir beside = QFileInfo(origin_.bundle.path).absoluteDir();
        // Download folders and staging folders share this prefix, so the sweep must come before
        // this run's first attempt or it would delete that attempt's files. The names begin with a
        // dot, so listing them needs QDir::Hidden.
        for (const QString& leftover :
             beside.entryList({UpdateStaging::folderPrefix() + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
            UnpackedFolder::removeTree(beside.filePath(leftover));
        }
    }
    platform::Clock& clock = platform::Clock::shared();
    clock.every(checkInterval, this, [this] { check(); });
    clock.after(firstCheckDelay, this, [this] { check(); });
}

void Updater::woke() {
    platform::Clock::shared().after(checkAfterWake, this, [this] { checkIfStale(); });
}

void Updater::checkIfStale() {
    const QDateTime now = platform::Clock::shared().now();
    if (!lastCheck_ || lastCheck_->msecsTo(now) > staleAfter.count()) {
        check();
    }
}

void Updater::check() {
    // Noted before the early return, so a check skipped for a missing feed or a busy phase still
    // counts as recent for checkIfStale().
    lastCheck_ = platform::Clock::shared().now();
    const std::optional<QUrl> base = feed();
    if (!base || (phase_ && phase_->busy())) {
        return;
    }
    assign(checking_, true, &Updater::checkingChanged);
    ReleaseFeed::latest(network_, *base, this, [this](std::optional<Release> record) { found(record); });
}

void Updater::found(const std::optional<Release>& record) {
    assign(checking_, false, &Updater::checkingChanged);
    assign(unreachable_, !record.has_value(), &Updater::unreachableChanged);
    if (!record) {
        return;
    }
    assign(checked_, std::optional<QDateTime>(platform::Clock::shared().now()), &Updater::checkedChanged);
    if (!isNewer(record->version, current())) {
        assign(available_, std::optional<Release>(), &Updater::availableChanged);
        return;
    }
    if (available_ != record) {
        assign(available_, record, &Updater::availableChanged);
        qCInfo(lcUpdater).noquote() << QStringLiteral("update ") + record->version + QStringLiteral(" available");
    }
    if (canSelfUpdate()) {
        download(*record, false);
    }
}

void Updater::updateNow() {
    // Setting now_ is all that a staged update needs, since waitThenInstall() reads it after its
    // current slice. If an attempt is still downloading or verifying, download() returns early and
    // that attempt goes on with now_ set.
    now_ = true;
    if (!staged_ && available_) {
        download(*available_, true);
    }
}

void Updater::download(const Release& release, bool asked) {
    const std::optional<QUrl> base = feed();
    if (!base || (phase_ && phase_->busy())) {
        return;
    }
    // An archive that failed its proofs is the same archive until the
    // record changes; only the user asks for it again.
    if (!asked && refused_ == release) {
        return;
    }
    assign(phase_, std::optional<Phase>(Phase{Phase::Kind::downloading, {}}), &Updater::phaseChanged);
    attempt(release, *base);
}

QUrl Updater::archiveAddress(const Release& release, const QUrl& feed) const {
    if (release.zipUrl) {
        const QUrl url(*release.zipUrl, QUrl::StrictMode);
        if (url.isValid() && !url.isRelative()) {
            return url;
        }
    }
    return ReleaseFeed::appending(feed, QStringLiteral("Cuewell.zip"));
}

void Updater::attempt(const Release& release, const QUrl& feed) {
    // A program outside a release tree has no signature to match: no
    // archive could pass, so none is fetched.
    if (origin_.bundle.path.isEmpty()) {
        fail(release, UpdateError::otherDeveloper(), false);
        return;
    }
    const auto folder = UpdateStaging::makeFolderBeside(origin_.bundle.path);
    if (!folder.ok()) {
        fail(release, folder.error(), false);
        return;
    }
    attemptFolder_ = folder.value();
    const QString zip = QDir(folder.value()).filePath(QStringLiteral("Cuewell.zip"));
    // A negative zip_size becomes a limit of 0 and an absent one the default: -5 gives 0, none
    // gives 1073741824.
    const qint64 limit = std::max<qint64>(release.zipSize.value_or(defaultSizeLimit), 0);
    ReleaseFeed::download(
        network_, archiveAddress(release, feed), zip, limit, this,
        [this, release, zip](const platform::Outcome<UpdateError>& fetched) { downloaded(release, zip, fetched); });
}

void Updater::downloaded(const Release& release, const QString& zip, const platform::Outcome<UpdateError>& fetched) {
    if (!fetched.ok()) {
        UnpackedFolder::removeTree(*attemptFolder_);
        attemptFolder_.reset();
        // Only a checksum error marks the record as refused here; after any other download error
        // the next check may fetch the archive again.
        fail(release, fetched.error(), fetched.error() == UpdateError::checksum());
        return;
    }
    assign(phase_, std::optional<Phase>(Phase{Phase::Kind::verifying, {}}), &Updater::phaseChanged);
    const QString bundle = origin_.bundle.path;
    const QList<QByteArray> keys = origin_.keys;
    proving_ = QtConcurrent::run([zip, release, bundle, keys] {
        return UpdateStaging::verifyAndStage(zip, release.zipSha256, release.version, bundle, keys);
    });
    auto* watcher = new QFutureWatcher<platform::Result<QString, UpdateError>>(this);
    // Connected before setFuture() so that a fast finish is not missed. proving_ is cleared after
    // proven() has taken the result, which keeps the destructor from deleting a tree that staged_
    // now names.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, release] {
        watcher->deleteLater();
        proven(release, proving_.result());
        proving_ = {};
    });
    watcher->setFuture(proving_);
}

void Updater::proven(const Release& release, const platform::Result<QString, UpdateError>& staged) {
    // The archive has done its work either way.
    UnpackedFolder::removeTree(*attemptFolder_);
    attemptFolder_.reset();
    if (!staged.ok()) {
        fail(release, staged.error(), true);
        return;
    }
    staged_ = staged.value();
    assign(phase_, std::optional<Phase>(Phase{Phase::Kind::waiting, {}}), &Updater::phaseChanged);
    qCInfo(lcUpdater).noquote() << QStringLiteral("update ") + release.version +
                                       QStringLiteral(" downloaded and checked");
    // The task is not awaited. QCoro tasks start at once and go on when dropped, so with nothing
    // busy the swap itself can happen inside this call.
    waitThenInstall(release);
}

QCoro::Task<> Updater::waitThenInstall(Release release) {
    const QPointer<Updater> self(this);
    bool announced = false;
    for (;;) {
        const std::optional<QString> reason = busyWith ? busyWith() : std::nullopt;
        // A running call holds the install back in every case, other reasons only until now_ is
        // set. Without a busyWith hook the install follows at once.
        if (!reason || (now_ && *reason != callRunning())) {
            break;
        }
        if (!announced && *reason != callRunning()) {
            announced = true;
            if (onWaiting) {
                onWaiting(release);
            }
        }
        qCInfo(lcUpdater).noquote() << QStringLiteral("update ") + release.version + QStringLiteral(" waits: ") +
                                           *reason;
        if (now_) {
            co_await Pause(this, waitSlice);
        } else {
            // Twenty slices of 500 ms make the usual 10 s between asks. If now_ is set during the
            // seventh slice, that slice ends, one more follows and the hook is asked again, so the
            // request takes effect within about a second.
            for (int slice = 0; slice < slicesPerAsk && self; ++slice) {
                co_await Pause(this, waitSlice);
                if (self && now_) {
                    co_await Pause(this, waitSlice);
                    break;
                }
            }
        }
        if (!self) {
            co_return;
        }
    }
    co_await install(release);
}

QCoro::Task<> Updater::install(Release release) {
    const QPointer<Updater> self(this);
    assign(phase_, std::optional<Phase>(Phase{Phase::Kind::installing, {}}), &Updater::phaseChanged);
    if (onInstalling) {
        onInstalling(release);
    }
    platform::FolderRenames& renames = origin_.renames ? *origin_.renames : platform::FolderRenames::system();
    const auto swapped = BundleSwap::swap(origin_.bundle.path, *staged_, renames);
    if (!swapped.ok()) {
        // A failed swap says nothing against the archive, so the record is not refused and a later
        // check may download it again. fail() must come before the hook, which reads its reason
        // from phase_.
        fail(release, swapped.error(), false);
        if (onInstallFailed) {
            onInstallFailed(release, phase_->message);
        }
        co_return;
    }
    qCInfo(lcUpdater).noquote() << QStringLiteral("update ") + release.version +
                                       QStringLiteral(" installed; restarting");
    // Stored (and on the disk) before anything else can go wrong: the next
    // start learns where it came from.
    defaults_.set(updatedFromKey, current());
    defaults_.flush();
    if (beforeRestart) {
        co_await beforeRestart();
    }
    // The updater may be destroyed while beforeRestart() runs, so self is tested before the
    // restart member is read.
    if (self && restart) {
        restart();
    }
}

void Updater::relaunch(const QString& bundle) {
    // On failure this returns before quit(), so the program stays open.
    if (!Relauncher::start(bundle, QCoreApplication::applicationPid())) {
        qCInfo(lcUpdater).noquote() << QStringLiteral("the updated program couldn't be started; start Tavro again");
    }
    Relauncher::armExitFallback();
    QCoreApplication::quit();
}

void Updater::fail(const Release& release, const UpdateError& error, bool proofFailed) {
    const QString description = error.localizedDescription();
    assign(phase_, std::optional<Phase>(Phase::failure(description)), &Updater::phaseChanged);
    qCInfo(lcUpdater).noquote() << QStringLiteral("update ") + release.version + QStringLiteral(" failed: ") +
                                       description;
    // download() compares whole records with refused_, so a change in any field, even the notes,
    // lets automatic checks try again. It is kept in memory only, so a new run starts without it.
    if (proofFailed) {
        refused_ = release;
    }
}
