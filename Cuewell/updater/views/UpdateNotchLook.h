#pragma once

#include "Cuewell/updater/ReleaseNotes.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The update notch's and the release notes' looks for their views: the
// texts, the sizes that depend on the page and the screen, and the motions
// the outline and the contents move with.
class UpdateNotchLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString updateText READ updateText CONSTANT)
    Q_PROPERTY(QString laterText READ laterText CONSTANT)
    Q_PROPERTY(QString backSoonText READ backSoonText CONSTANT)
    Q_PROPERTY(QString backText READ backText CONSTANT)
    Q_PROPERTY(QString okText READ okText CONSTANT)
    Q_PROPERTY(QString allNotesTitle READ allNotesTitle CONSTANT)
    Q_PROPERTY(QColor face READ face CONSTANT)
    Q_PROPERTY(double fadeBandHeight READ fadeBandHeight CONSTANT)
    Q_PROPERTY(double readyWidth READ readyContentWidth CONSTANT)
    Q_PROPERTY(double installingWidth READ installingContentWidth CONSTANT)
    Q_PROPERTY(double notesWidth READ notesContentWidth CONSTANT)

public:
    using QObject::QObject;

    // The content widths of the ready, installing and notes pages.
    static constexpr double readyWidth = 390;
    static constexpr double installingWidth = 290;
    static constexpr double notesWidth = 440;
    // The notes page's list shows whole up to this height, then scrolls
    // under a fading band this high.
    static constexpr double tallestList = 340;
    static constexpr double fadeBand = 28;

    static QString updateText();
    static QString laterText();
    static QString backSoonText();
    static QString backText();
    static QString okText();
    static QString allNotesTitle();
    // The outline's fill, the prompter panel's black, which the notes page's
    // fading band ends in.
    static QColor face();
    // The outline's rim: the prompter island's faint white on the island,
    // none at the top edge.
    Q_INVOKABLE static QColor rim(bool island);
    static double fadeBandHeight() { return fadeBand; }
    static double readyContentWidth() { return readyWidth; }
    static double installingContentWidth() { return installingWidth; }
    static double notesContentWidth() { return notesWidth; }

    Q_INVOKABLE static QString readyTitle(const QString& version);
    // The first of the release's lines, else the promise that it is quick.
    Q_INVOKABLE static QString readySubtitle(const QStringList& notes);
    Q_INVOKABLE static QString installingText(const QString& version);
    // "What's new in" the one release, else "What's new".
    Q_INVOKABLE static QString notesTitle(const QVariantList& notes);
    // Releases get their version as a heading only where there are several.
    Q_INVOKABLE static bool notesHeadings(const QVariantList& notes);
    Q_INVOKABLE static double listViewHeight(double listHeight);
    Q_INVOKABLE static bool listFades(double listHeight);

    // Where a page's content starts below the outline's top edge.
    Q_INVOKABLE static double contentTop(double top, bool island);
    // The back page's row: the outline less its shoulders, as high as the
    // housing (or the island's pill).
    Q_INVOKABLE static QSizeF backRow(QSizeF shape, double top, bool island);

    // The outline moves on a spring while the content shows (the
    // prompter's size motion when the user asked for less motion), and on
    // the closing spring as it shrinks away.
    Q_INVOKABLE static Motion shapeMotion(bool open, bool reduceMotion);
    // A page's content fades in after a moment, fades out quickly when
    // another page takes its place, and a little slower as the panel closes.
    Q_INVOKABLE static Motion contentMotion(bool shown, bool open);

    // Releases as the views take them: maps of "version" and "lines".
    static QVariantList notesList(const QList<ReleaseNotes>& notes);
    // Every release the program knows, for the window of all notes, and
    // that window's view and size.
    Q_INVOKABLE static QVariantList allNotes();
    static QUrl allNotesView();
    static QSize allNotesSize() { return {520, 560}; }
};
