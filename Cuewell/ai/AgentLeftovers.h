#pragma once

#include <QString>

// What a crash can leave behind of the agents: Claude's rules files in the
// agents' working folder, the private folders of sign-in pages and the
// private copies of the agents' state. They
// hold the user's files and a browser script, so they are swept at start,
// unless another copy of the program runs (a lock held for the program's
// life tells).
class AgentLeftovers {
public:
    // The agents' working folder below the product's data folder.
    static inline const QString workingFolderName = QStringLiteral("prompter");
    // The names Claude's rules files and the sign-in page folders begin with.
    static inline const QString rulesPrefix = QStringLiteral(".prompter-rules-");
    static inline const QString pagePrefix = QStringLiteral("tavro-page-");

    // Sweeps the working folder (by default the one in the data folder) and
    // the private temporary folder; returns how many leftovers went. Only
    // the first call of a run sweeps.
    static int sweep();
    static int sweep(const QString& workingFolder);
};
