#pragma once

#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class TalkModel;

// The talk notch's panel: which page shows (the offer to learn how the
// user talks, then where that setting lives), the housing it grows from,
// the outline's size and how it last moved, and whether the panel is
// folded out of the way or open. The outline follows each page's measured
// height up to what the screen allows. Every wait runs on the given clock;
// GUI thread only. `changed` is emitted once for every real change of what
// the view shows.
class TalkNotchModel : public QObject {
    Q_OBJECT
public:
    enum class Page {
        Talk,
        Place
    };
    Q_ENUM(Page)
    // How the outline moved to its size last.
    enum class Move {
        // At once.
        None,
        // The open spring.
        Open,
        // The prompter's size spring.
        Size,
        // The notch's closing spring.
        Close
    };
    Q_ENUM(Move)

    // The screen the panel opens on, as the panel measured it.
    struct Screen {
        // The housing's height, or the top bar's.
        double top = 32;
        bool island = false;
        double notchWidth = 190;
        // The screen frame's height.
        double height = 900;
        // A camera housing stands where the panel hangs and hides its
        // resting shape; without one the resting panel draws nothing.
        bool housed = false;
    };

    static constexpr platform::Milliseconds arriveAfter{60};
    static constexpr platform::Milliseconds unfoldAfterAsking{250};
    // A page counts this high before it was measured.
    static constexpr double unmeasured = 300;

    TalkNotchModel(TalkModel& talk, const Screen& screen, platform::Clock& clock, QObject* parent = nullptr);
    ~TalkNotchModel() override;

    TalkModel& talk() const { return talk_; }
    Page page() const { return page_; }
    double top() const { return screen_.top; }
    bool island() const { return screen_.island; }
    double notchWidth() const { return screen_.notchWidth; }
    // The tallest the outline may be.
    double tallest() const;
    QSizeF shape() const { return shape_; }
    Move moved() const { return moved_; }
    bool folded() const { return folded_; }
    bool opened() const { return opened_; }
    void setOpened(bool opened);
    bool asking() const { return asking_; }

    // Measured heights resize the outline at once and without animation
    // (pictures drawn offscreen).
    bool still = false;
    // The desktop asks for reduced motion: the open spring is the
    // prompter's size spring.
    bool reduceMotion = false;
    // Called when the user has finished.
    std::function<void()> onDone;
    // Stops the narration.
    std::function<void()> stopVoice;
    // Stops the narration, and with it any word of why it is not heard.
    void stopNarration();
    // Why the offer's narration is not heard, when its clip could not be
    // played; empty otherwise.
    const QString& unheard() const { return unheard_; }
    void setUnheard(const QString& why);

    // The outlines: closed, folded, and open on a page.
    QSizeF rest() const;
    QSizeF foldedShape() const;
    QSizeF openShape(Page page) const;
    // The page's content height and top inset, and its content width.
    double height(Page page) const;
    double contentTop() const;
    static double contentWidth(Page page);
    // The folded pill's line.
    QString waiting() const;

    // Starts the outline at another panel's size.
    void startFrom(QSizeF size);
    // A page's natural content height, as the view measured it.
    void measured(double height, Page page);
    void place();
    void fold();
    void unfold();
    // Opens the outline a moment after the panel is shown.
    void arrive();
    // The outline shrinks back and the content fades.
    void leave();
    // Runs a permission request with the panel folded out of its way,
    // unfolding a moment after it returned.
    QCoro::Task<> ask(std::function<QCoro::Task<>()> request);

signals:
    void changed();

private:
    void resize(Move move);
    Move openMove() const;
    void setShape(QSizeF shape, Move move);
    void setFolded(bool folded);
    void setAsking(bool asking);

    TalkModel& talk_;
    Screen screen_;
    platform::Clock& clock_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    Page page_ = Page::Talk;
    QSizeF shape_;
    Move moved_ = Move::None;
    bool folded_ = false;
    bool opened_ = false;
    bool asking_ = false;
    QString unheard_;
    QHash<Page, double> heights_;
};
