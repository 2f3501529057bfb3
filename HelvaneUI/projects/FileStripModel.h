#pragma once

#include "HelvaneUI/conversation/ConversationHooks.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ConversationHooksScope;

// The file strip's behaviour over the host's conversation hooks: a click
// reveals the one file in the file manager when the host has `showFiles`,
// else it opens the file; the "Show in Files" chip is there only with
// `showFiles` and hands it every path; "Preview" always opens; a drag out
// carries the address `fileURL` gives, or nothing.
class FileStripModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList paths READ paths WRITE setPaths NOTIFY pathsChanged)
    Q_PROPERTY(bool showsFilesChip READ showsFilesChip NOTIFY hooksChanged)
    Q_PROPERTY(QString showFilesText READ showFilesText CONSTANT)
    Q_PROPERTY(QString previewText READ previewText CONSTANT)

public:
    explicit FileStripModel(QObject* parent = nullptr);

    QStringList paths() const { return paths_; }
    void setPaths(const QStringList& paths);
    bool showsFilesChip() const { return bool(hooks_.showFiles); }
    static QString showFilesText();
    static QString previewText();

    // Takes the hooks of the nearest scope above the view's item, and each
    // record that scope is given later.
    Q_INVOKABLE void followHooksOf(QQuickItem* item);
    void setHooks(ConversationHooks hooks);

    // What a click on a file's item does; true when the host opens it
    // (the view then calls its `open`).
    Q_INVOKABLE bool clickOpens(const QString& path) const;
    Q_INVOKABLE void showAll() const;
    // The data a drag of the item carries: the file's address as
    // "text/uri-list", or nothing.
    Q_INVOKABLE QVariantMap dragData(const QString& path) const;

signals:
    void pathsChanged();
    void hooksChanged();

private:
    QStringList paths_;
    ConversationHooks hooks_;
    QPointer<ConversationHooksScope> scope_;
};
