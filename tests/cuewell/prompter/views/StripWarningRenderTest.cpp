// A warning on the strip's status line while the call is heard, drawn from
// what a real session on fake engines shows: the words heard take the line
// while their phrase lasts, and the warning is back the moment the phrase is
// over.

#include "CallSession.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/prompter/views/PrompterViewState.h"
#include "PanelRender.h"
#include "support/EventLoop.h"

#include <functional>

namespace {

class PanelRenderOfACall : public promptertests::CallSession {
protected:
    void SetUp() override {
        CallSession::SetUp();
        begin();
    }
};

}  // namespace

TEST_F(PanelRenderOfACall, AWarningGivesWayToTheWordsHeardOnlyWhileTheirPhraseLasts) {
    const QString warning = PrompterStatus::silentMicrophone();
    prompter.setStatus(warning);
    PrompterViewModel model;
    // The session's own state, in a panel open on a screen as the controller
    // places it there.
    const auto show = [&] {
        PrompterViewState state = PrompterViewState::of(prompter);
        state.shown = true;
        state.strip = 150;
        state.inset = 32;
        model.script(state);
    };
    show();
    PanelRender render(model, {});
    struct Step {
        const char* name;
        std::function<void()> act;
        QString shown;
    };
    const Step steps[] = {
        {"warning", [] {}, warning},
        {"phrase-heard", [this] { partial(QStringLiteral("so what about the budget")); },
         QStringLiteral("so what about the budget")},
        {"phrase-over", [this] { them(QStringLiteral("So what about the budget for May?")); }, warning},
        // An engine that gives the finished phrase once more as unfinished
        // words does not hide the warning again.
        {"phrase-repeated", [this] { partial(QStringLiteral("So what about the budget for May?")); }, warning},
        {"next-phrase", [this] { partial(QStringLiteral("and the units")); }, QStringLiteral("and the units")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        testsupport::drainEvents();
        show();
        PanelRender::keep(render.grab(), QStringLiteral("strip-warning-") + QString::fromUtf8(step.name));
        QQuickItem* status = render.find("statusText");
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(status->property("text").toString(), step.shown);
        EXPECT_EQ(prompter.status(), warning) << "the warning itself was replaced";
    }
}
