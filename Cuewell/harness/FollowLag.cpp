/*
 * Measures how closely the prompter followed a recorded reading. The voiced curve is the common
 * clock: speechEnd() finds where it is full, said() turns a moment into a place in words, and
 * figures() sets both against each sample, gathering a list per figure before taking means and
 * ranks. The samples must come in time order, since the loop remembers the last points it saw.
 */
#include "Cuewell/harness/FollowLag.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace followlag {

namespace {

constexpr double reached = 0.999;
// A heard point within this share of a word's time, plus the slack below,
// is on the word.
constexpr double onTheWordShare = 0.75;
constexpr double onTheWordSlack = 0.1;

// Each word costs one more than its characters, as in said(), so a full share uses up the line
// exactly.
double letters(const QStringList& words) {
    double count = 0;
    for (const QString& word : words) {
        count += double(word.size() + 1);
    }
    return count;
}

double sum(const QList<double>& values) {
    double total = 0;
    for (const double value : values) {
        total += value;
    }
    return total;
}

// The element at `index` of the values sorted ascending; 0 without values.
double ranked(QList<double> values, qsizetype index) {
    if (values.isEmpty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::clamp<qsizetype>(index, 0, values.size() - 1)];
}

double perCount(double total, qsizetype count) {
    return total / double(std::max<qsizetype>(count, 1));
}

}  // namespace

double speechEnd(const QList<double>& voiced) {
    const auto first = std::find_if(voiced.cbegin(), voiced.cend(), [](double share) { return share >= reached; });
    return frame * double(std::distance(voiced.cbegin(), first));
}

double said(double at, const Reading& reading) {
    if (reading.words.isEmpty() || reading.voiced.isEmpty()) {
        return 0;
    }
    const auto index = std::clamp<qsizetype>(qsizetype(std::floor(at / frame)), 0, reading.voiced.size() - 1);
    double spoken = letters(reading.words) * reading.voiced[index];
    for (qsizetype word = 0; word < reading.words.size(); ++word) {
        const double cost = double(reading.words[word].size() + 1);
        // With "to be" (3 + 3 = 6) at a share of 0.75, 4.5 are spoken: 3 pay for the first word
        // and 1.5 of 3 remain, which gives 1.5. The strict comparison counts an exactly paid word
        // as whole.
        if (spoken < cost) {
            return double(word) + spoken / cost;
        }
        spoken -= cost;
    }
    return double(reading.words.size());
}

Figures figures(const Reading& reading, const QList<Sample>& samples) {
    const double end = speechEnd(reading.voiced);
    const double perWord = end / double(std::max<qsizetype>(reading.words.size(), 1));
    QList<double> recognitions;
    QList<double> yellow;
    QList<double> green;
    int lastRead = 0;
    int lastHeard = 0;
    Figures result;
    for (const Sample& sample : samples) {
        // The first sample on another part settles this figure; it and the later ones add nothing
        // to the others.
        if (!result.nextLine && sample.partMoved) {
            result.nextLine = sample.at - end;
        }
        if (result.nextLine || !sample.line) {
            continue;
        }
        // A word recognised after the speech ended is as late as it came.
        const int read = sample.line->read;
        // Only a new highest point counts: falling back and returning adds no second delay, and a
        // leap over several words adds at most one, for the last of them.
        if (read > lastRead) {
            lastRead = read;
            for (qsizetype step = 0; step < reading.voiced.size(); ++step) {
                if (said(frame * double(step), reading) >= read) {
                    recognitions.append(sample.at - frame * double(step));
                    break;
                }
            }
        }
        if (sample.at >= end) {
            continue;
        }
        const double speaker = said(sample.at, reading);
        green.append(perWord * (speaker - read));
        const int heard = sample.line->heardTo;
        // From 3 to 5 is a jump, from 3 to 4 is not.
        if (lastHeard + 1 < heard) {
            ++result.jumps;
        }
        lastHeard = heard;
        // Measured from the middle of the word reached: at 3 that is 2.5, so a speaker at 2.5 is 0
        // s off. Above zero, the point is ahead.
        yellow.append(perWord * (heard - 0.5 - speaker));
    }
    QList<double> off;
    off.reserve(yellow.size());
    for (const double offset : std::as_const(yellow)) {
        off.append(std::abs(offset));
    }
    const double bound = onTheWordShare * perWord + onTheWordSlack;
    const auto onWord = std::count_if(off.cbegin(), off.cend(), [bound](double distance) { return distance < bound; });
    result.late = ranked(recognitions, recognitions.size() / 2);
    result.yellowOff = perCount(sum(off), off.size());
    // Of 20 distances this takes index 18, the second largest; of 10, the largest.
    result.yellowNineInTen = ranked(off, off.size() * 9 / 10);
    result.onTheWord = 100 * perCount(double(onWord), off.size());
    result.greenBehind = perCount(sum(green), green.size());
    return result;
}

QString report(const Figures& figures) {
    const QString next = figures.nextLine ? QString::asprintf("%+.2f s", *figures.nextLine) : u"not yet"_s;
    return QString::asprintf(
               "   recognized %.2f s late; yellow off by %.2f s (9 in 10 under %.2f), on the word %.0f%% of "
               "the time, %d jumps; green alone %.2f s behind; next line ",
               figures.late, figures.yellowOff, figures.yellowNineInTen, figures.onTheWord, figures.jumps,
               figures.greenBehind) +
           next;
}

}  // namespace followlag
