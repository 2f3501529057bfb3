/*
 * Parses one line of a rehearsal script into a step and builds the texts that report on the
 * rehearsal. The functions keep no state, and a malformed line still yields a usable step instead
 * of an error.
 */
#include "Cuewell/harness/EditorSteps.h"

#include "Cuewell/harness/StepFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace editorsteps {

Step step(const QString& line) {
    const QStringList words = stepfile::words(line);
    const QString first = words.value(0);
    Step step;
    if (first == u"read"_s) {
        step.kind = Step::Kind::read;
        if (words.size() > 1) {
            step.file = words[1];
        }
    } else if (first == u"line"_s) {
        step.kind = Step::Kind::line;
        if (words.size() > 1) {
            bool number = false;
            const int wanted = words[1].toInt(&number);
            step.line = std::max((number ? wanted : 1) - 1, 0);
        }
    } else if (first == u"stop"_s) {
        step.kind = Step::Kind::stop;
    } else {
        // Any other first word, and a line without words, is a pause, so a misspelt command waits
        // instead of failing.
        step.seconds = stepfile::pauseSeconds(words);
    }
    return step;
}

QString reader(int said, int words, int light, bool away) {
    return u"said "_s + QString::number(said) + u'/' + QString::number(words) + u", light "_s + QString::number(light) +
           (away ? u", WAITING"_s : QString());
}

QString status(const QString& step, int line, int lines, const std::optional<QString>& reader,
               const std::optional<QString>& note) {
    return step + u": line "_s + QString::number(line) + u" of "_s + QString::number(lines) + u", "_s +
           (reader ? *reader : u"over: "_s + note.value_or(u"-"_s));
}

QString notListening(const std::optional<QString>& note) {
    return u"not listening: "_s + note.value_or(u"-"_s);
}

}  // namespace editorsteps
