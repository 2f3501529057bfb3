#pragma once

#include <QString>

// The program's one diagnostic log: a plain text file to which any part of
// the application appends a line. Writing never blocks the caller and never
// fails visibly; nothing is written while the program runs under its tests
// (TAVRO_UNDER_TEST is set). Never give it a secret.
class AppLog {
public:
    // The file grows until it passes this size; the next entry empties it.
    static constexpr qint64 limit = 2'000'000;

    // An entry longer than this many characters is cut, so one message
    // cannot push the history out of the file.
    static constexpr qsizetype longestEntry = 300;

    // Appends "<UTC time, ISO 8601, whole seconds>Z <text>\n". Any thread;
    // returns at once, and entries are written in the order of the calls.
    // Control characters are written as escapes ("\n", "\x1b"), so text from
    // outside can never forge a line of its own.
    static void info(const QString& text);
    // The text as an entry holds it: escaped and cut.
    static QString entryText(const QString& text);

    // The log file of this run: <XDG state>/<product folder>/app.log.
    static QString url();
    // Whether the program runs under its tests.
    static bool testing();

    // Sends every later entry to file, also under tests; an empty path puts
    // the normal file back. Returns once the entries written before it are
    // in their file. For the log's own tests.
    static void useFile(const QString& file);
    // Returns once every entry submitted so far has been written.
    static void flush();
};
