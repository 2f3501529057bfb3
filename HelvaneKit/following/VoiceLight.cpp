#include "HelvaneKit/following/VoiceLight.h"

#include "HelvaneKit/text/Graphemes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double quietAfter = 1.5;
constexpr double chase = 0.3;
constexpr double slowestPace = 8;
constexpr double fastestPace = 26;
}  // namespace

double VoiceLight::letterStart(int word) const {
    if (word < 1) {
        return 0;
    }
    if (word >= wordCount()) {
        return total_;
    }
    return starts_[word];
}

void VoiceLight::line(const QStringList& words, int read) {
    starts_.clear();
    starts_.reserve(words.size());
    double sum = 0;
    for (const QString& word : words) {
        starts_.append(sum);
        sum += double(Graphemes::count(word) + 1);
    }
    total_ = sum;
    voiced_ = 0;
    clock_ = 0;
    silent_ = 0;
    past_.clear();
    marks_.clear();
    read_ = std::min(read, wordCount());
    place_ = letterStart(read_);
    light_ = place_;
}

void VoiceLight::tick(std::chrono::duration<double> step, bool voice, int read) {
    if (starts_.isEmpty()) {
        return;
    }
    const double elapsed = step.count();
    clock_ += elapsed;
    bool quiet = false;
    if (voice) {
        silent_ = 0;
        voiced_ += elapsed;
        place_ += elapsed * pace_;
    } else {
        silent_ += elapsed;
        quiet = silent_ > quietAfter;
    }

    past_.append(Sample{clock_, voiced_});
    while (!past_.isEmpty() && clock_ - past_.first().at > late.count() + 0.2) {
        past_.removeFirst();
    }

    const int confirmed = std::min(read, wordCount());
    if (confirmed > read_) {
        read_ = confirmed;
        double heardAt = 0;
        for (auto sample = past_.crbegin(); sample != past_.crend(); ++sample) {
            if (clock_ - sample->at >= late.count()) {
                heardAt = sample->voiced;
                break;
            }
        }
        const double letters = letterStart(confirmed);
        place_ += (letters + (voiced_ - heardAt) * pace_ - place_) * 0.6;
        marks_.append(Mark{heardAt, letters});
        for (auto mark = marks_.crbegin(); mark != marks_.crend(); ++mark) {
            if (mark->voiced < heardAt - 1.2) {
                double rate = (letters - mark->letters) / (heardAt - mark->voiced);
                rate = std::isnan(rate) || rate < slowestPace ? slowestPace : std::min(rate, fastestPace);
                pace_ += (rate - pace_) * 0.35;
                break;
            }
        }
    }

    const double confirmedStart = letterStart(read_);
    place_ = std::min({total_, letterStart(read_ + ahead), std::max(place_, confirmedStart)});
    if (quiet) {
        place_ = confirmedStart;
        light_ = std::min(light_, std::max(confirmedStart, light_ - elapsed * pace_ * 2));
    }

    const double gap = place_ - light_;
    double speed = voice ? pace_ + gap / chase : gap / chase;
    speed = std::min(std::max(speed, 0.0), 3 * pace_);
    light_ += elapsed * speed;
    light_ = std::max(confirmedStart, std::min(light_, total_));
}

int VoiceLight::word() const {
    int found = -1;
    for (int i = 0; i < wordCount(); ++i) {
        if (starts_[i] <= light_) {
            found = i;
        } else {
            break;
        }
    }
    return std::max({found, read_ - 1, 0});
}

int VoiceLight::lit() const {
    if (light_ <= 0 && read_ == 0) {
        return 0;
    }
    return std::min(wordCount(), std::max(read_, word() + 1));
}

std::chrono::duration<double> VoiceLight::left() const {
    if (pace_ <= 0) {
        return {};
    }
    return std::chrono::duration<double>(std::max(0.0, (total_ - light_) / pace_));
}

bool VoiceLight::atEnd() const {
    return !starts_.isEmpty() && light_ >= total_ - 1.5;
}
