#pragma once

#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One file's tile: the symbol of its extension until a thumbnail of the
// file comes from the platform's thumbnailer, asked at twice the tile's
// size while the tile is live (never in a still picture). A new path clears
// the picture, and only the answer for the current path and size is taken.
class FileThumbModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY pathChanged)
    Q_PROPERTY(QString name READ name NOTIFY pathChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(QVariant picture READ pictureValue NOTIFY pictureChanged)

public:
    explicit FileThumbModel(QObject* parent = nullptr);

    // The symbol drawn for a file without a thumbnail, by its extension
    // (after the last dot of the last component, in lower case).
    Q_INVOKABLE static QString symbolFor(const QString& path);
    // The last component of a path.
    static QString nameOf(const QString& path);

    QString path() const { return path_; }
    void setPath(const QString& path);
    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    bool live() const { return live_; }
    void setLive(bool live);
    QString symbol() const { return symbolFor(path_); }
    QString name() const { return nameOf(path_); }
    bool hasPicture() const { return !picture_.isNull(); }
    QVariant pictureValue() const { return picture_.isNull() ? QVariant() : QVariant(picture_); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void pathChanged();
    void sizeChanged();
    void liveChanged();
    void pictureChanged();

private:
    void ask();

    QString path_;
    QSizeF size_;
    bool live_ = false;
    bool complete_ = false;
    quint64 ticket_ = 0;
    QImage picture_;
};
