#pragma once

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/Provider.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Fills the prompter's host hooks with the application's values: names,
// the keyring service, the call languages, the placement, the AI
// back-ends and their choices, the talk and work views, reading and
// unpacking dropped files, the file budget and the way to the You page.
// Hooks that need the running application find it through
// `HookTarget::shared()` when called and give empty answers without it.
class ShellHooks {
public:
    // Up to this many documents of a dropped archive reach the prompter.
    static constexpr int unpackedLimit = 40;
    // Characters of prepared files sent whole, by how the model is linked.
    static constexpr int wholeByKey = 120'000;
    static constexpr int wholeOtherwise = 260'000;

    // Sets every hook; calling it again sets the same values.
    static void install();

    // The call languages for the desktop's preferred speech languages: the
    // first one (else "en-US"), and "en-US" beside it unless it is English.
    static PrompterHost::Languages languages(const QStringList& preferred);
    // The characters of prepared files a model may be sent whole.
    static int filesWhole(PrompterModel model, const std::function<std::optional<LinkKind>(Provider)>& link);
    // Unpacks a dropped archive into the private folder of unpacked
    // archives off the GUI thread.
    static QCoro::Task<PrompterHost::Unpacked> unpack(QString archive);
    // The same into a given folder.
    static QCoro::Task<PrompterHost::Unpacked> unpack(QString archive, QString folder);
};
