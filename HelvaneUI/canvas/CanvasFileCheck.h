#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Which paths of a files block are shown: only absolute paths that lie
// inside the context's allowed roots (a link out of them counts as
// outside) and name an existing file or folder. The roots are checked
// first, so nothing outside them is ever looked at; the existence check
// runs off the user-interface thread when the paths change, as a path on a
// network mount can take long to answer.
class CanvasFileCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CanvasBlockValue block READ block WRITE setBlock NOTIFY pathsChanged)
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QStringList kept READ kept NOTIFY checkedChanged)
    // False until the check of the current paths has answered.
    Q_PROPERTY(bool checked READ checked NOTIFY checkedChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    explicit CanvasFileCheck(QObject* parent = nullptr);

    CanvasBlockValue block() const { return block_; }
    // The paths of a files block.
    void setBlock(const CanvasBlockValue& block);
    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    QStringList kept() const { return kept_; }
    bool checked() const { return checked_; }
    static QString emptyText();

    // The paths kept, in order, as the block shows them; blocks its caller.
    static QStringList keep(const QStringList& paths, const QStringList& allowedRoots);

    // Opens a kept path through the provider, when it has a way to.
    Q_INVOKABLE void open(const QString& path) const;

signals:
    void pathsChanged();
    void contextChanged();
    void checkedChanged();

private:
    void check();

    CanvasBlockValue block_;
    CanvasContext context_;
    QStringList kept_;
    bool checked_ = false;
    QFutureWatcher<QStringList> watcher_;
    quint64 generation_ = 0;
};
