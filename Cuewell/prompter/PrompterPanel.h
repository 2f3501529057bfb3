#pragma once

#include <QRectF>

#include <chrono>

// The window that hosts the prompter's view, as the session sees it. The
// session holds no GUI type: the application gives it a panel through the
// host hook `PrompterHost::makePanel`, and the window layer implements it.
class PrompterPanel {
public:
    virtual ~PrompterPanel() = default;

    // The panel's frame in global screen coordinates (y grows downwards).
    virtual QRectF frame() const = 0;
    // The panel is on screen.
    virtual bool isVisible() const = 0;
    // Puts the panel on screen, or takes it off.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    // Fades the whole window out over the duration before it is ordered
    // out. A window that cannot fade stays as it is until then.
    virtual void fadeOut(std::chrono::milliseconds duration) { (void)duration; }
};
