/*
 * Keeps the strip's paths and the host's hooks, and routes clicks, the chip and drags through
 * them. An unset hook is a normal case: a click then falls back to opening, and a drag carries
 * nothing.
 */
#include "HelvaneUI/projects/FileStripModel.h"

#include "HelvaneUI/conversation/ConversationHooksScope.h"

FileStripModel::FileStripModel(QObject* parent) : QObject(parent) {}

void FileStripModel::setPaths(const QStringList& paths) {
    if (paths_ == paths) {
        return;
    }
    paths_ = paths;
    emit pathsChanged();
}

QString FileStripModel::showFilesText() {
    return QStringLiteral("Show in Files");
}

QString FileStripModel::previewText() {
    return QStringLiteral("Preview");
}

void FileStripModel::followHooksOf(QQuickItem* item) {
    // Drops the former scope's connections first, or its later records would still overwrite the
    // hooks of the new one. The QPointer is null if that scope is already gone.
    if (scope_) {
        disconnect(scope_, nullptr, this, nullptr);
    }
    scope_ = ConversationHooksScope::follow(item, this, [this](const ConversationHooks& hooks) { setHooks(hooks); });
}

void FileStripModel::setHooks(ConversationHooks hooks) {
    hooks_ = std::move(hooks);
    emit hooksChanged();
}

bool FileStripModel::clickOpens(const QString& path) const {
    if (hooks_.showFiles) {
        hooks_.showFiles({path});
        return false;
    }
    return true;
}

void FileStripModel::showAll() const {
    if (hooks_.showFiles) {
        hooks_.showFiles(paths_);
    }
}

QVariantMap FileStripModel::dragData(const QString& path) const {
    if (!hooks_.fileURL) {
        return {};
    }
    const std::optional<QUrl> address = hooks_.fileURL(path);
    if (!address || !address->isValid()) {
        return {};
    }
    // FullyEncoded percent-encodes what a URI list cannot hold, so a space goes out as %20.
    return {{QStringLiteral("text/uri-list"), address->toString(QUrl::FullyEncoded)}};
}
