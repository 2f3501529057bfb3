#pragma once

#include "Cuewell/updater/UpdateNotchPage.h"

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// What the update notch shows while it is on the screen: the page, the
// size of its black outline and whether the page's content is showing.
// The view animates to each new value: the outline on a spring while the
// content shows, on the closing spring once it fades; the content fades in
// and out. The view reports each page's natural height back, and the
// outline is refitted to it. A model serves one appearance of the panel on
// one screen; it uses no GUI type.
class UpdateNotchModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The update notch makes its model.")
    // The shown page's kind number, -1 before any.
    Q_PROPERTY(int kind READ kind NOTIFY pageChanged)
    Q_PROPERTY(QSizeF shape READ shape NOTIFY shapeChanged)
    Q_PROPERTY(bool open READ open NOTIFY openChanged)
    Q_PROPERTY(double top READ top CONSTANT)
    Q_PROPERTY(bool island READ island CONSTANT)
    // What the pages show: each kind keeps the last payload it was given,
    // so a page fading out keeps its words.
    Q_PROPERTY(QString readyVersion READ readyVersion NOTIFY pageChanged)
    Q_PROPERTY(QStringList readyNotes READ readyNotes NOTIFY pageChanged)
    Q_PROPERTY(QString installingVersion READ installingVersion NOTIFY pageChanged)
    // The notes page's releases, each a map of "version" and "lines".
    Q_PROPERTY(QVariantList notes READ notes NOTIFY pageChanged)

public:
    using Page = UpdateNotchPage;

    // The screen the panel appears on, as the model needs it.
    struct Screen {
        // The height of the (simulated) camera housing, else of the top bar.
        double top = 24;
        double notchWidth = 190;
        bool island = false;
        // A camera housing stands where the panel hangs and hides its
        // closed shape; without one the closed panel draws nothing.
        bool housed = false;
    };

    // The outline's height budget of the notes page.
    static constexpr double tallestNotes = 420;
    // Height reports closer than this to the last one change nothing.
    static constexpr double heightSlack = 0.5;

    explicit UpdateNotchModel(Screen screen, QObject* parent = nullptr);

    const std::optional<Page>& page() const { return page_; }
    int kind() const { return page_ ? page_->number() : -1; }
    QSizeF shape() const { return shape_; }
    bool open() const { return open_; }
    double top() const { return screen_.top; }
    bool island() const { return screen_.island; }
    double notchWidth() const { return screen_.notchWidth; }
    const QHash<int, double>& heights() const { return heights_; }
    QString readyVersion() const { return ready_.version; }
    QStringList readyNotes() const { return ready_.notes.value_or(QStringList()); }
    QString installingVersion() const { return installing_; }
    QVariantList notes() const;

    // The outline's size with no page, and with a page.
    QSizeF closedSize() const;
    QSizeF size(const Page& page) const;

    // Shows the page: its content fades in and the outline grows to it.
    void go(const Page& page);
    // A page's natural content height, as laid out: kept when it moved by
    // more than half a point, and the outline refitted one turn of the
    // event loop later while that page still shows.
    void measured(double height, const Page& page);
    // The content fades and the outline shrinks to its closed size.
    void leave();

    // The view's calls: a height for the page of that kind number, and its
    // buttons ("Update"; "Later" and "OK").
    Q_INVOKABLE void report(double height, int kind);
    Q_INVOKABLE void update() const;
    Q_INVOKABLE void close() const;

    std::function<void()> onUpdate = [] {};
    std::function<void()> onClose = [] {};

signals:
    void pageChanged();
    void shapeChanged();
    void openChanged();

private:
    void setPage(const Page& page);
    void setShape(QSizeF shape);
    void setOpen(bool open);
    double height(Page::Kind kind, double fallback) const;

    Screen screen_;
    std::optional<Page> page_;
    QSizeF shape_;
    bool open_ = false;
    QHash<int, double> heights_;
    UpdateRelease ready_;
    QString installing_;
    QList<ReleaseNotes> notes_;
};
