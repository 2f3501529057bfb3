#include "Cuewell/harness/views/BasicInputChecks.h"

#include "Cuewell/harness/BasicChecks.h"
#include "Cuewell/harness/views/HarnessWindow.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/views/TalkViewModel.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkWindow.h"
#include "Platform/app/Pasteboard.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJSEngine>
#include <QJSValue>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The pauses of the checks: the view settles, the paste lands, the drop is
// taken.
constexpr platform::Milliseconds pasteSettles{400};
constexpr platform::Milliseconds pasteLands{300};
constexpr platform::Milliseconds dropSettles{500};
constexpr platform::Milliseconds dropTaken{600};

QQuickItem* firstUnder(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted) {
    if (!item) {
        return nullptr;
    }
    if (wanted(item)) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = firstUnder(child, wanted)) {
            return found;
        }
    }
    return nullptr;
}

// A window for one view under test: nearly transparent, letting the
// pointer through, never activated.
std::unique_ptr<HarnessWindow> checkWindow() {
    auto window = std::make_unique<HarnessWindow>(BasicInputChecks::place);
    window->setOpacity(BasicInputChecks::opacity);
    return window;
}

}  // namespace

QQuickItem* BasicInputChecks::firstField(QQuickItem* root) {
    return firstUnder(root, [](QQuickItem* item) {
        return item->inherits("QQuickTextInput") && !item->property("readOnly").toBool();
    });
}

QQuickItem* BasicInputChecks::firstCatcher(QQuickItem* root) {
    return firstUnder(
        root, [](QQuickItem* item) { return item->inherits("QQuickDropArea") && item->property("perform").isValid(); });
}

QCoro::Task<> BasicInputChecks::run(Host host, QString path, std::function<void(const QString&)> say,
                                    std::function<void(int)> end) {
    platform::Clock& clock = platform::Clock::shared();
    const QString fileName = QFileInfo(path).fileName();

    // The pastes, into a secret field and into a plain one.
    const platform::Pasteboard::Contents saved = platform::Pasteboard::contents();
    for (const bool secret : {true, false}) {
        const std::unique_ptr<HarnessWindow> window = checkWindow();
        window->host(QUrl(u"qrc:/qt/qml/Cuewell/harness/views/PasteCheckView.qml"_s),
                     {{u"secret"_s, secret}, {u"hint"_s, fieldHint()}, {u"button"_s, fieldButton()}});
        window->present();
        co_await clock.sleep(pasteSettles);
        if (QQuickItem* field = firstField(window->rootObject())) {
            field->forceActiveFocus(Qt::ShortcutFocusReason);
        }
        platform::Pasteboard::setText(BasicChecks::pastedText());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, u"v"_s);
        QCoreApplication::sendEvent(window.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, u"v"_s);
        QCoreApplication::sendEvent(window.get(), &release);
        co_await clock.sleep(pasteLands);
        const QQuickItem* root = window->rootObject();
        say(BasicChecks::pasteLine(secret, root ? root->property("typed").toString() : QString()));
    }
    platform::Pasteboard::setContents(saved);

    // The drops, on the work editor and on the page that learns how the
    // user talks. The work is made among the run's own works.
    const QUuid work = host.works.make();
    const QList<QUrl> files{QUrl::fromLocalFile(path)};
    for (const QString& target : {BasicChecks::workWindow(), BasicChecks::howYouTalk()}) {
        const bool onWork = target == BasicChecks::workWindow();
        // The view's model outlives the window that shows it.
        std::unique_ptr<QObject> model;
        const std::unique_ptr<HarnessWindow> window = checkWindow();
        if (onWork) {
            auto* editor = new WorkEditorModel(host.works, work, [] {});
            model.reset(editor);
            window->host(WorkWindow::view(), WorkWindow::properties(editor));
        } else {
            auto* talk = new TalkViewModel(host.talk);
            model.reset(talk);
            window->host(QUrl(u"qrc:/qt/qml/Cuewell/style/views/TalkView.qml"_s),
                         {{u"talk"_s, QVariant::fromValue(talk)}});
        }
        window->present();
        co_await clock.sleep(dropSettles);
        QQuickItem* catcher = firstCatcher(window->rootObject());
        if (catcher) {
            QJSValue perform = catcher->property("perform").value<QJSValue>();
            QJSEngine* engine = qmlEngine(catcher);
            if (perform.isCallable() && engine) {
                perform.call({engine->toScriptValue(files)});
            }
        }
        co_await clock.sleep(dropTaken);
        bool taken = false;
        if (onWork) {
            for (const Work& each : host.works.all()) {
                taken = taken || (each.id == work && each.files.size() == 1);
            }
        } else {
            taken = !host.prompter.talk().isEmpty();
        }
        say(BasicChecks::dropLine(fileName, target,
                                  !catcher ? BasicChecks::Drop::noTarget
                                  : taken  ? BasicChecks::Drop::taken
                                           : BasicChecks::Drop::notTaken));
    }

    // Reading the file into the prompter.
    for (const PrompterMode mode : {PrompterMode::meeting, PrompterMode::script}) {
        const bool read = co_await BasicChecks::read(host.prompter, host.show, path, mode);
        say(BasicChecks::readLine(fileName, mode, read));
    }
    end(0);
}
