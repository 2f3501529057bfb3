#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Prompter;
class PrompterAI;
class PrompterPanel;

// Everything the call prompter needs from the application around it, as one
// table of settable hooks. The built-in values let the prompter run without
// a host; the application replaces them once at launch, on the GUI thread,
// before any session or background reading starts, and nothing writes them
// afterwards. `unpack` and `readFile` may run off the GUI thread and must not
// touch GUI-thread state; every other function hook is called on the GUI
// thread only. An empty function hook means the host did not set it.
struct PrompterHost {
    // A view a host feature contributes to the prompter's panel: the QML file
    // to show and the object it binds to.
    struct View {
        QUrl source;
        QPointer<QObject> model;
        bool operator==(const View&) const = default;
    };

    // The user's own language and the other language of calls.
    struct Languages {
        QString mine;
        std::optional<QString> other;
        bool operator==(const Languages&) const = default;
    };

    // What unpacking an archive gave: the files, and what went wrong if
    // anything did.
    struct Unpacked {
        QStringList files;
        std::optional<QString> trouble;
        bool operator==(const Unpacked&) const = default;
    };

    // One look at the screen: its 32 x 18 grey thumbnail (one byte a pixel,
    // rows of 32) and the picture as a JPEG file's bytes, encoded only when
    // asked for.
    struct ScreenLook {
        QByteArray thumb;
        // Encodes the picture, off the GUI thread where it can.
        std::function<QCoro::Task<QByteArray>()> jpeg;
    };

    // Whether the user's own synthetic voice may be offered at all.
    static inline bool myVoice = true;
    // The product's name as users see it.
    static inline QString appName = QStringLiteral("Helvane");
    static inline Languages languages{QStringLiteral("tr-TR"), QStringLiteral("en-US")};
    // The user's placement choice: "notch", "island", or any other text for
    // a choice by the screen.
    static inline std::function<QString()> placement = [] { return QStringLiteral("notch"); };
    // The keyring service under which every key of the program is kept.
    static inline QString keychainService = QStringLiteral("com.helvane.prompter");
    // Characters up to which a call's files go whole to the model.
    static inline std::function<int(PrompterModel)> filesWhole = [](PrompterModel) { return 260000; };
    // The host wants the larger, tidier setup card.
    static inline bool tidy = false;

    // The back-end for a model; none lets the session build it itself.
    static inline std::function<std::unique_ptr<PrompterAI>(PrompterModel)> makeAI;
    // The models the user may pick, in menu order.
    static inline std::function<QList<PrompterModel>()> choices;
    // A model's display name.
    static inline std::function<std::optional<QString>(PrompterModel)> title;
    // Unpacks one zip archive (by path); may take long.
    static inline std::function<QCoro::Task<Unpacked>(QString)> unpack;
    // The text of a document that is not a PDF, as pieces (pages, sheets);
    // none when the host cannot read it.
    static inline std::function<std::optional<QStringList>(QString)> readFile;
    // The slide-deck card of the setup in script mode; set means the host
    // has talks.
    static inline std::function<View(Prompter&)> deck;
    static inline std::function<std::optional<View>()> deckChip;
    static inline std::function<View()> deckSources;
    // Files dropped in script mode while no session runs; true when the
    // host took them as a slide deck.
    static inline std::function<bool(Prompter&, QStringList)> takeDeck;
    static inline std::function<View(Prompter&)> workRow;
    // The text of the shortcut that asks for an explanation.
    static inline std::function<std::optional<QString>()> explainKeys;
    // Opens the user's profile and languages page of the settings.
    static inline std::function<void()> openYou;
    // Makes the window that hosts the prompter's view; called once, by the
    // first `Prompter::show()`. Without it the prompter has no panel.
    static inline std::function<std::unique_ptr<PrompterPanel>(Prompter&)> makePanel;
    // Takes one look at the whole screen without the program's own windows
    // (they are painted out, never hidden), away from the GUI thread where it
    // can; a failure says why in words. Without it the screen is never seen.
    static inline std::function<QCoro::Task<platform::Result<ScreenLook>>()> grabScreen;
};
