#pragma once

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

// The notch shell over a scripted conversation (a question and the AI's
// answer), a shell state with two open to-dos, the sample results, a
// running goal and a live result, with every callback the shell calls
// written down as it arrives. Each model shows one presentation.
class ShellScene {
public:
    struct Shown {
        const char* name;
        ShellPresentation presentation;
        // Changes the record the model is given.
        std::function<void(ShellActions&)> change;
        bool drawsChrome = true;
        // Changes the rows the model is given.
        std::function<void(ShellData&, NotchResults&)> rows = {};
    };

    explicit ShellScene(const QList<Shown>& shown = {});

    PresentationStore& store() { return store_; }
    ShellState& state() { return state_; }
    NotchShellModel& model(qsizetype index) { return *models_[index]; }
    QVariantList models() const;
    // The record every model starts from, with each callback recorded.
    ShellActions actions();
    // "route results", "expand", "result <id>", …
    const QStringList& calls() const { return calls_; }

private:
    PresentationStore store_{QStringLiteral("global"),
                             [next = 0]() mutable { return QStringLiteral("c%1").arg(++next); }};
    ShellState state_{ShellLayout{}, {}, {}};
    QList<std::shared_ptr<NotchShellModel>> models_;
    QStringList calls_;
};
