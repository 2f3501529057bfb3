#pragma once

#include <functional>

// What the settings window may ask of the rest of the program, handed to
// it each time it opens. Each action does nothing once the application is
// gone.
struct AppActions {
    // Closes the settings window and opens setup.
    std::function<void()> showSetup;
    // Shows the log file in the file manager.
    std::function<void()> showLog;
    // Erases everything the program keeps on this computer and quits.
    std::function<void()> removeEverything;
    // The prompter's placement changed: shows where it now sits.
    std::function<void()> placementChanged;
    // Opens the release notes.
    std::function<void()> showNotes;
    // Closes the settings window and plays the introduction and the tour.
    std::function<void()> showTour;
};
