#pragma once

#include "Cuewell/prompter/PrompterPanel.h"
#include "Cuewell/prompter/views/FirstClickView.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/desktop/ScreenChanges.h"

#include <memory>

class Prompter;
class PrompterViewModel;
namespace platform {
class Defaults;
}

// The prompter's panel on the desktop: a notch panel window with the
// screens, the pointer and the menus of the X11 desktop around it.
class NotchPanel : public PrompterPanel {
public:
    explicit NotchPanel(platform::Defaults& defaults);
    ~NotchPanel() override;

    // The host hook that gives a prompter its panel, showing the prompter's
    // view.
    static std::unique_ptr<PrompterPanel> make(Prompter& prompter);

    // Lays the prompter's view over that session into the panel.
    void host(Prompter& prompter);

    // The window, where the prompter's view is laid into `panelItem()`.
    platform::NotchPanelWindow& window() { return window_; }

    QRectF frame() const override;
    void setFrame(const QRectF& frame, std::chrono::milliseconds animation) override;
    void setRestingFrame(const QRectF& frame) override;
    bool isVisible() const override;
    void orderFront() override;
    void orderOut() override;
    void setOpacity(double opacity, std::chrono::milliseconds fade) override;
    bool showsBeneath() const override;
    bool ignoresMouseEvents() const override;
    void setIgnoresMouseEvents(bool ignores) override;
    void putBehindWindows() override;
    bool typing() const override;
    QList<PanelScreen> screens() const override;
    // The desktop's screens as the panel's rules see them.
    static QList<PanelScreen> screensOf(const platform::Defaults& defaults);
    Pointer pointer() const override;
    bool menuIsOpen(const QRectF& over) const override;

private:
    platform::Defaults& defaults_;
    platform::NotchPanelWindow window_;
    platform::ScreenChanges screenChanges_;
    // The view and what it stands on, dropped view first.
    std::unique_ptr<PrompterViewModel> model_;
    FirstClickView view_{window_};
};
