/*
 * Saves ten shared PrompterHost values as the object is built, through the default initialisers of
 * its fields, and writes them back in the destructor. The object must therefore exist before a
 * test assigns its own hooks, or the fakes themselves would be saved and restored. Each field
 * needs its matching line in the destructor.
 */
#pragma once

#include "Cuewell/ai/PrompterHost.h"

// Keeps the host hooks the setup card reads and puts them back when the test
// ends, so each test can install its own fake host.
class SetupHooks {
public:
    SetupHooks() = default;
    ~SetupHooks() {
        PrompterHost::tidy = tidy_;
        PrompterHost::myVoice = myVoice_;
        PrompterHost::openYou = openYou_;
        PrompterHost::workRow = workRow_;
        PrompterHost::deck = deck_;
        PrompterHost::deckChip = deckChip_;
        PrompterHost::deckSources = deckSources_;
        PrompterHost::choices = choices_;
        PrompterHost::title = title_;
        PrompterHost::keychainService = keychainService_;
    }
    // A copy would write the hooks back a second time, at the end of its own lifetime, so copying
    // is ruled out.
    SetupHooks(const SetupHooks&) = delete;
    SetupHooks& operator=(const SetupHooks&) = delete;

private:
    bool tidy_ = PrompterHost::tidy;
    bool myVoice_ = PrompterHost::myVoice;
    decltype(PrompterHost::openYou) openYou_ = PrompterHost::openYou;
    decltype(PrompterHost::workRow) workRow_ = PrompterHost::workRow;
    decltype(PrompterHost::deck) deck_ = PrompterHost::deck;
    decltype(PrompterHost::deckChip) deckChip_ = PrompterHost::deckChip;
    decltype(PrompterHost::deckSources) deckSources_ = PrompterHost::deckSources;
    decltype(PrompterHost::choices) choices_ = PrompterHost::choices;
    decltype(PrompterHost::title) title_ = PrompterHost::title;
    QString keychainService_ = PrompterHost::keychainService;
};
