#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"

#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The Shelf widget's files: the host's `shelf` read anew each time the
// widget comes on screen or is given another context, taken in the host's
// order with nothing sorted or left out (no files without a `shelf`). A
// click opens the file by its full path through the host's `openFile`,
// and does nothing without one. The widget takes no drops.
class ShelfModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY filesChanged)
    // {path, name} for each file.
    Q_PROPERTY(QVariantList files READ files NOTIFY filesChanged)

public:
    explicit ShelfModel(QObject* parent = nullptr);

    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    static QString heading();
    static QString emptyText();
    bool empty() const { return paths_.isEmpty(); }
    const QStringList& paths() const { return paths_; }
    QVariantList files() const;
    // The label under a file: the text after the path's last slash.
    static QString nameOf(const QString& path);

    Q_INVOKABLE void open(const QString& path) const;

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void contextChanged();
    void shownChanged();
    void filesChanged();

private:
    void reload();

    CanvasContext context_;
    bool shown_ = false;
    bool complete_ = true;
    QStringList paths_;
};

// The Shelf widget's sizes and fonts.
class ShelfLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(double fileSpacing READ fileSpacing CONSTANT)
    Q_PROPERTY(double thumbWidth READ thumbWidth CONSTANT)
    Q_PROPERTY(double thumbHeight READ thumbHeight CONSTANT)
    Q_PROPERTY(double nameSpacing READ nameSpacing CONSTANT)
    Q_PROPERTY(double nameWidth READ nameWidth CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 8; }
    static QFont emptyFont();
    static double fileSpacing() { return 10; }
    static double thumbWidth() { return 48; }
    static double thumbHeight() { return 56; }
    static double nameSpacing() { return 4; }
    static double nameWidth() { return 60; }
    static QFont nameFont();
};
