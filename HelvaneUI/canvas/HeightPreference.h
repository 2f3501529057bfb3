#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>

// A measured height that views report upwards, as a preference of the
// view tree: each view reports under its own name (itself as the source),
// the reader sees the largest report present, and 0 with none. A report
// goes when its view does.
class HeightPreference : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("One of the height keys of a canvas context")
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)

public:
    explicit HeightPreference(QObject* parent = nullptr);

    qreal value() const { return value_; }

    // Reports the source's height, replacing its earlier report.
    Q_INVOKABLE void report(QObject* source, qreal height);
    // Takes the source's report back.
    Q_INVOKABLE void withdraw(QObject* source);

signals:
    void valueChanged();

private:
    void update();

    QHash<QObject*, qreal> reports_;
    QHash<QObject*, QMetaObject::Connection> watches_;
    qreal value_ = 0;
};

// The three height keys: the content of the talk stage and the widget
// board (canvas), the home deck of live work, and the update line.
class HeightKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HeightPreference* canvas READ canvas CONSTANT)
    Q_PROPERTY(HeightPreference* liveDeck READ liveDeck CONSTANT)
    Q_PROPERTY(HeightPreference* updateLine READ updateLine CONSTANT)

public:
    explicit HeightKeys(QObject* parent = nullptr);

    HeightPreference* canvas() { return &canvas_; }
    HeightPreference* liveDeck() { return &liveDeck_; }
    HeightPreference* updateLine() { return &updateLine_; }

private:
    HeightPreference canvas_;
    HeightPreference liveDeck_;
    HeightPreference updateLine_;
};
