#include "Cuewell/harness/StyleChecks.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/TalkDesk.h"
#include "Cuewell/style/TalkModel.h"
#include "Platform/defaults/Defaults.h"

#include <QElapsedTimer>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A console has no clipboard and opens no browser.
class NoDesk final : public TalkDesk {
public:
    std::optional<QString> clipboardText() override { return std::nullopt; }
    void setClipboardText(const QString&) override {}
    void openUrl(const QUrl&, QObject*, std::function<void(bool opened)> done) override { done(false); }
};

// A learner over a fresh prompter in the language; both live until the
// process ends under them.
TalkModel& learnerIn(const QString& language) {
    auto* prompter = new Prompter(platform::Defaults::standard());
    prompter->setLanguages(language, std::nullopt);
    return *new TalkModel(*prompter, std::make_shared<NoDesk>());
}

constexpr platform::Milliseconds lookEvery = 100ms;

}  // namespace

QCoro::Task<> StyleChecks::transcript(QString text, QString language) {
    co_await Connections::load();
    TalkModel& model = learnerIn(language);
    QElapsedTimer took;
    took.start();
    model.describe(text);
    while (model.phase() == TalkModel::Phase::Writing) {
        co_await harness::pause(lookEvery);
    }
    QString report = printed::formatted("%.1f s\n", double(took.elapsed()) / 1000.0) + model.prompter().talk();
    if (!model.note().isEmpty()) {
        report += u'\n' + harnesstexts::note() + model.note();
    }
    harness::say(report);
    harness::endProcess(0);
}

QCoro::Task<> StyleChecks::soundFile(QString path, QString language) {
    co_await Connections::load();
    TalkModel& model = learnerIn(language);
    model.record(path);
    while (model.phase() != TalkModel::Phase::Idle) {
        co_await harness::pause(lookEvery);
    }
    const QString note = model.note().isEmpty() ? harnesstexts::none() : model.note();
    harness::say(harnesstexts::heard(model.words(), model.heard()) + u'\n' + harnesstexts::note() + note + u'\n' +
                 harnesstexts::talk() + u'\n' + model.prompter().talk());
    harness::endProcess(0);
}
