#pragma once

#include "Cuewell/talks/FlowRun.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The flow editor's slide heads and line rows over one run: what a head or
// a row of a line shows, worked out from the run at each change of its
// lines, its current line or its rehearsal (`revision` counts them), and
// the rows' edits, each through the run.
class FlowRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FlowRun* run READ run WRITE setRun NOTIFY runChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(QStringList entryItems READ entryItems CONSTANT)
    Q_PROPERTY(QStringList howItems READ howItems CONSTANT)
    Q_PROPERTY(int typingLine READ typingLine NOTIFY typingLineChanged)

public:
    explicit FlowRows(QObject* parent = nullptr);

    FlowRun* run() const { return run_; }
    void setRun(FlowRun* run);
    int revision() const { return revision_; }
    static QStringList entryItems();
    static QStringList howItems();
    // After a line was added or taken out from the keyboard, the line whose
    // text the keyboard goes on in: the one the run shows then. -1 once its
    // row took the keyboard, or when nothing was.
    int typingLine() const { return typingLine_; }
    Q_INVOKABLE void typingTaken();

    // The head above line `i`: "title", "first" (whether line `i` opens
    // its slide, so a head stands above it), "menu" (whether it offers the
    // entry), "entry" (its label).
    Q_INVOKABLE QVariantMap head(int i) const;
    // The row of line `i`: "say", "current", "pieces", "shown" and
    // "missing" (lists of {"piece", "name"}), "bringInDisabled",
    // "howAndBig", "how", "big", "removable".
    Q_INVOKABLE QVariantMap row(int i) const;

    // A tap on the row: a running rehearsal moves there, else the preview
    // stops and shows the line.
    Q_INVOKABLE void select(int i);
    // Typing into the row's text; a rehearsal stops first.
    Q_INVOKABLE void write(int i, const QString& text);
    Q_INVOKABLE void setEntry(int i, int item);
    Q_INVOKABLE void setHow(int i, int item);
    Q_INVOKABLE void pressBig(int i);
    // The piece comes in with line `i`, or stays on the slide from the start.
    Q_INVOKABLE void bringIn(int piece, int i);
    Q_INVOKABLE void leaveOnSlide(int piece, int i);
    Q_INVOKABLE void readFrom(int i);
    Q_INVOKABLE void addAfter(int i, bool fromKeyboard = false);
    Q_INVOKABLE void remove(int i, bool fromKeyboard = false);

signals:
    void runChanged();
    void revisionChanged();
    void typingLineChanged();

private:
    bool valid(int i) const;
    int pieceCount(int slide) const;
    void bump();
    // After a change of the lines, from the keyboard: the keyboard goes on
    // in the line the run shows.
    void typeOnIf(bool fromKeyboard);
    void setTypingLine(int line);

    QPointer<FlowRun> run_;
    int revision_ = 0;
    int typingLine_ = -1;
};
