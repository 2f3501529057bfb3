/*
 * Connects the prompter to the rest of the program by filling the static members of PrompterHost.
 * install() assigns them, mostly as small functions that look up their source when called. Those
 * that need the running application ask HookTarget::shared() each time, so they can be installed
 * before it registers and start giving real answers once it has. Unpacking is the one slow job
 * here that is moved to the thread pool.
 */
#include "Cuewell/shell/ShellHooks.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/shell/HookTarget.h"
#include "Cuewell/shell/ShellTexts.h"
#include "Cuewell/talks/PowerPointFile.h"
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/works/Files.h"
#include "Platform/defaults/Defaults.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

namespace {

// The talk's views and the work row while no application runs: each is
// empty.
PrompterHost::View noView() {
    return {};
}

}  // namespace

// Pairs the user's first language with English, unless it is English already: "de-DE" gives de-DE
// and en-US, "en-GB" gives en-GB alone. An empty list counts as "en-US".
PrompterHost::Languages ShellHooks::languages(const QStringList& preferred) {
    const QString english = QStringLiteral("en-US");
    const QString mine = preferred.isEmpty() ? english : preferred.constFirst();
    if (PrompterLanguage::code(mine) == u"en") {
        return {mine, std::nullopt};
    }
    return {mine, english};
}

int ShellHooks::filesWhole(PrompterModel model, const std::function<std::optional<LinkKind>(Provider)>& link) {
    // A provider with no link compares unequal to a key, so it gets wholeOtherwise as well.
    return link(Provider::of(model)) == LinkKind::key ? wholeByKey : wholeOtherwise;
}

QCoro::Task<PrompterHost::Unpacked> ShellHooks::unpack(QString archive) {
    co_return co_await unpack(std::move(archive), Files::unpacked());
}

// Both strings are taken by value, since the coroutine and the pool's job may outlast the caller's
// own.
QCoro::Task<PrompterHost::Unpacked> ShellHooks::unpack(QString archive, QString folder) {
    // A QPromise cannot be copied, so the job shares it through a pointer, which also keeps it
    // alive until the job has finished.
    auto promise = std::make_shared<QPromise<PrompterHost::Unpacked>>();
    QFuture<PrompterHost::Unpacked> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, archive, folder] {
        const auto unpacked = Files::unpack(archive, folder);
        PrompterHost::Unpacked result;
        if (unpacked.ok()) {
            // Keeps the first unpackedLimit files; a shorter list passes whole.
            result.files = unpacked.value().files.mid(0, unpackedLimit);
        } else {
            result.trouble = Files::trouble(archive, unpacked.error());
        }
        // The result goes in before finish(), which is what lets the waiting coroutine go on and
        // read it.
        promise->addResult(result);
        promise->finish();
    });
    co_return co_await future;
}

void ShellHooks::install() {
    PrompterHost::appName = shelltexts::productName();
    PrompterHost::keychainService = QStringLiteral("app.cuewell.keys");
    PrompterHost::myVoice = false;
    PrompterHost::makeAI = [](PrompterModel model) { return Connections::make(model); };
    PrompterHost::choices = [] { return Connections::choices(); };
    PrompterHost::title = [](PrompterModel model) { return Connections::title(model); };
    // Read from the settings on each call, so a changed placement takes effect without installing
    // again; "auto" is the fallback.
    PrompterHost::placement = [] {
        return platform::Defaults::standard().string(QStringLiteral("prompter.placement"), QStringLiteral("auto"));
    };
    PrompterHost::tidy = true;
    PrompterHost::explainKeys = []() -> std::optional<QString> {
        const HookTarget* target = HookTarget::shared();
        return target ? target->explainKeys() : std::nullopt;
    };
    // Worked out once, at installation, unlike the functions around it: a later change of the
    // system's languages is not seen.
    PrompterHost::languages = languages(PrompterLanguage::system());
    PrompterHost::deck = [](Prompter&) {
        HookTarget* target = HookTarget::shared();
        return target != nullptr ? target->deckCard() : noView();
    };
    PrompterHost::deckChip = []() -> std::optional<PrompterHost::View> {
        HookTarget* target = HookTarget::shared();
        // No chip at all, rather than an empty view, unless a deck is there or one is being read.
        if (target == nullptr || !(target->show().hasDeck() || target->show().reading())) {
            return std::nullopt;
        }
        return target->deckChip();
    };
    PrompterHost::deckSources = [] {
        HookTarget* target = HookTarget::shared();
        return target != nullptr ? target->deckSources() : noView();
    };
    PrompterHost::takeDeck = [](Prompter&, const QStringList& files) {
        HookTarget* target = HookTarget::shared();
        // False without an application, so the files count as not taken.
        return target != nullptr && target->show().take(files);
    };
    PrompterHost::workRow = [](Prompter&) {
        HookTarget* target = HookTarget::shared();
        return target != nullptr ? target->workRow() : noView();
    };
    PrompterHost::readFile = [](const QString& path) -> std::optional<QStringList> {
        // Letter case is ignored, so "Talk.PPTX" is read as slides too; any other ending goes to
        // the general reader.
        if (QFileInfo(path).suffix().compare(u"pptx", Qt::CaseInsensitive) == 0) {
            return PowerPointFile::pages(path);
        }
        return Files::read(path);
    };
    PrompterHost::unpack = [](QString archive) { return unpack(std::move(archive)); };
    PrompterHost::filesWhole = [](PrompterModel model) {
        // The link is looked up at each call, so linking or unlinking a provider changes the
        // answer at once.
        return filesWhole(model, [](Provider provider) { return Connections::link(provider); });
    };
    PrompterHost::openYou = [] {
        if (HookTarget* target = HookTarget::shared()) {
            target->openYou();
        }
    };
}
