#pragma once

#include <QStringView>

// How many plain words a recognised phrase has: runs of letters and numbers,
// where every character of a script written without spaces (Chinese,
// Japanese, Thai ...) is a word of its own. The engines use the count to
// weigh a phrase and to ignore language switches on very short phrases.
class SpokenWords {
public:
    static int count(QStringView text);
};
