/*
 * Joins the words in list order; no words give an empty string.
 */
#include "Platform/speech/SpeechResult.h"

#include <QStringList>

namespace platform {

QString SpeechResult::text() const {
    QStringList texts;
    for (const SpeechWord& word : words) {
        texts.append(word.text);
    }
    return texts.join(u' ');
}

}  // namespace platform
