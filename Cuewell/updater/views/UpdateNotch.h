#pragma once

#include "Cuewell/updater/views/UpdateNotchModel.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class FirstClickView;
class UpdateNotchOutline;
namespace platform {
class Defaults;
class NotchPanelWindow;
}  // namespace platform

// The update notch: a black panel at the top of the screen that says a new
// version is ready, that it is installing, that the program is back after
// the restart, and what is new. One lives for the whole run; each time it
// shows anew it makes its window and a fresh model, and drops both once it
// has closed. The window is 560 points square and transparent; only the
// black outline takes the pointer, so clicks beside it reach the windows
// beneath. GUI thread only; every wait runs on the shared clock.
class UpdateNotch : public QObject {
    Q_OBJECT
public:
    using Page = UpdateNotchModel::Page;

    // Where the panel shows: its window's frame and the model's screen.
    struct Place {
        QRectF frame;
        UpdateNotchModel::Screen screen;
    };

    static constexpr double side = 560;
    static constexpr platform::Milliseconds growAfter{60};
    static constexpr platform::Milliseconds closing{420};
    static constexpr platform::Milliseconds backFor{2200};
    static constexpr platform::Milliseconds tick{250};
    static constexpr platform::Seconds notesHold{14};
    // The least time left once the pointer has rested on the outline.
    static constexpr platform::Seconds afterPointer{2};

    explicit UpdateNotch(platform::Defaults& defaults, QObject* parent = nullptr);
    ~UpdateNotch() override;

    // Shows the page, opening the panel first when none is shown; with a
    // hold, the panel closes by itself once the pointer has stayed away
    // from it that long (at least 2 s after it leaves).
    void show(const Page& page, std::optional<platform::Seconds> hold = std::nullopt);
    // Fades the content, shrinks the outline and removes the panel 0.42 s
    // later; nothing when no panel is shown.
    QCoro::Task<> close();
    // Closes the panel when it shows the page or is about to grow into it,
    // so a page that no longer tells the truth goes.
    void withdraw(const Page& page);
    // The back page, then 2.2 s after it is in place (its panel drawn and
    // its outline grown to it) the notes page held 14 s (or nothing without
    // notes, or while a full-screen window is in front).
    void back(const QList<ReleaseNotes>& notes);

    // Whether the shown panel has drawn its first frame on the screen: on a
    // busy computer a new window may take seconds to draw after it shows.
    bool onScreen() const { return onScreen_; }
    // Returns once the shown panel has drawn its first frame, at once when
    // it has or when no panel is shown, or when the panel goes first.
    QCoro::Task<> drawn();
    // Whether the outline has grown or shrunk to the shown page's shape (or
    // no panel is shown), and a task that returns once it has: a page that
    // changes in a shown panel is in place only then, which takes seconds on
    // a busy computer that draws few frames.
    bool fitted() const;
    QCoro::Task<> settled();

    // Present exactly while the panel is shown or closing.
    UpdateNotchModel* model() const { return model_.get(); }
    platform::NotchPanelWindow* panel() const;
    bool showing() const { return model_ != nullptr; }
    // The outline on the screen, 4 points higher than the panel's top edge;
    // empty without a panel.
    QRectF black() const;

    // Where the panel would show now: on the primary screen (else the
    // first), at its top centre, lowered by 5 on the island placement;
    // none without a screen.
    static std::optional<Place> place(const platform::Defaults& defaults);

    // The ready page's "Update".
    std::function<void()> onUpdate = [] {};
    // Where the pointer is on the screen, and whether a full-screen window
    // is in front (tests give their own).
    std::function<QPointF()> pointer;
    std::function<bool()> fullScreenInFront;

signals:
    // The panel drew its first frame, or went.
    void onScreenChanged();
    // The outline reached the page's shape, or the panel went.
    void fittedChanged();

private:
    struct Window;
    void open(const Place& place, const Page& page);
    void stay(std::optional<platform::Seconds> hold);
    void followShape();
    // Notes whether the outline, as last laid out, has the page's shape.
    void checkFit();
    void remove();

    platform::Defaults& defaults_;
    std::unique_ptr<UpdateNotchModel> model_;
    std::unique_ptr<Window> window_;
    QRectF frame_;
    bool onScreen_ = false;
    QPointer<UpdateNotchOutline> outline_;
    bool fitted_ = false;
    // The page the panel grows into once it has shown its closed shape.
    std::optional<Page> growing_;
    platform::ScheduledWork leaving_;
};
