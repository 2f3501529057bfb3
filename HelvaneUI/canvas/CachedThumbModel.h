#pragma once

#include "HelvaneUI/canvas/ThumbCache.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What the view of one local picture file shows: loading (the faint
// placeholder), shown (the picture, from the thumbnail cache's image
// provider) or failed (the caller's view for a file that gives no
// picture). A picture the cache holds shows at once, in the view's first
// frame; otherwise the file is decoded on the thread pool and the result
// fades in, or, in a static render, decoded at once on the GUI thread. A
// new path starts again from loading, and a decode that ends for a path
// the view no longer shows is dropped. With `poster` set, the path is a
// video's and the picture its poster frame (VideoPosters).
class CachedThumbModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool poster READ poster WRITE setPoster NOTIFY posterChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY phaseChanged)
    Q_PROPERTY(bool fades READ fades NOTIFY fadesChanged)
    Q_PROPERTY(int decodes READ decodes NOTIFY phaseChanged)

public:
    enum class Phase {
        loading,
        shown,
        failed
    };
    Q_ENUM(Phase)

    explicit CachedThumbModel(QObject* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool poster() const { return poster_; }
    void setPoster(bool poster);
    Phase phase() const { return phase_; }
    // The picture's address while shown, else empty.
    QUrl source() const { return source_; }
    // Whether the last change came from a decode that ended while live, and
    // so fades in; a cached picture or a still picture shows at once.
    bool fades() const { return fades_; }
    // The decodes this view started (the cache's lookup is not one).
    int decodes() const { return decodes_; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void pathChanged();
    void staticRenderChanged();
    void posterChanged();
    void phaseChanged();
    void fadesChanged();

private:
    void load();
    void decodeAway(quint64 generation);
    void settle(const QString& key, bool decoded, bool fades);
    void setFades(bool fades);
    QString keyOf(const QString& path) const;
    // The decode of this view's kind of picture, for any thread.
    static ThumbCache::Picture decodeOf(const QString& path, bool poster);

    QString path_;
    bool staticRender_ = false;
    bool poster_ = false;
    bool complete_ = false;
    Phase phase_ = Phase::loading;
    QUrl source_;
    bool fades_ = false;
    int decodes_ = 0;
    // Moves on with every new path, so a late decode knows it is stale.
    quint64 generation_ = 0;
};
