// Makes the narration clips and their index from the narration script:
//
//     make-voice <script> <folder>
//
// Each clip of the script is spoken line by line with its speaker's
// espeak-ng voice and written as <clip>.flac (FLAC, mono, 16-bit, at
// espeak-ng's own rate); voice.json gives every clip's length, its words
// with the times at which each is spoken, how many words each display line
// holds and who speaks each line. The same script always gives the same
// files. It touches no sound server: the speech only ever goes to memory.

#include "Platform/files/DurableReplace.h"

#include <espeak-ng/speak_lib.h>
#include <sndfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// espeak-ng 1.51 opens a sound device when it starts, whatever output it
// is asked for: its sound library connects to the desktop's sound server
// (making the server's runtime folder for whoever builds, and starting a
// server where the client may spawn one) or to ALSA. The speech here only
// goes to memory, so the tool answers that no sound device is there; the
// library then never plays nor opens one.
struct audio_object;
extern "C" audio_object* create_audio_device_object(const char* device, const char* application,
                                                    const char* description);
extern "C" audio_object* create_audio_device_object(const char*, const char*, const char*) {
    return nullptr;
}

namespace {

// The pause between two display lines.
constexpr double linePause = 0.35;
// A sample at or below this share of full scale counts as silence when a
// word's end is sought.
constexpr double silence = 0.02;
// espeak-ng draws the breath of a breathy voice (en-us+f3) from the C
// library's rand(), whose one sequence the whole process shares, and which
// other libraries may draw from too. Each line starts the sequence from this
// seed, so its breath is the same whatever ran before it.
constexpr unsigned breathSeed = 1;

struct Voice {
    QByteArray name;
    int wordsPerMinute = 160;
    int pitch = 50;
};

struct Line {
    QString who;
    QString text;
};

struct Clip {
    QString name;
    std::vector<Line> lines;
};

struct Script {
    QMap<QString, Voice> voices;
    std::vector<Clip> clips;
};

// What one synthesis gave: its samples and, for each word event, where in
// the text the word stands and where in the samples it begins.
struct Speech {
    std::vector<short> samples;
    struct WordEvent {
        int textPosition = 0;  // characters from the start, from 0
        qint64 sample = 0;
    };
    std::vector<WordEvent> words;
};

int fail(const QString& message) {
    std::fprintf(stderr, "make-voice: %s\n", qPrintable(message));
    return 1;
}

std::optional<Script> readScript(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    Script script;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(number);
        if (line.startsWith(QStringLiteral("voice "))) {
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            if (fields.size() != 5) {
                error = where + QStringLiteral("a voice is: voice <tag> <voice> <words a minute> <pitch>");
                return std::nullopt;
            }
            script.voices.insert(fields[1], Voice{fields[2].toUtf8(), fields[3].toInt(), fields[4].toInt()});
        } else if (line.startsWith(u'[') && line.endsWith(u']')) {
            script.clips.push_back(Clip{line.mid(1, line.size() - 2), {}});
        } else {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            if (colon <= 0 || script.clips.empty()) {
                error = where + QStringLiteral("a line is <tag>: <words>, inside a [clip]");
                return std::nullopt;
            }
            const QString who = line.left(colon);
            if (!script.voices.contains(who)) {
                error = where + QStringLiteral("no voice for the speaker \"%1\"").arg(who);
                return std::nullopt;
            }
            script.clips.back().lines.push_back(Line{who, line.mid(colon + 2).simplified()});
        }
    }
    return script;
}

Speech* speaking = nullptr;
int speakingRate = 22050;

int heard(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0) {
        speaking->samples.insert(speaking->samples.end(), samples, samples + count);
    }
    for (espeak_EVENT* event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        // A word event of no length follows the end of a sentence and
        // belongs to no word.
        if (event->type == espeakEVENT_WORD && event->length > 0) {
            const qint64 at = qint64(std::llround(event->audio_position * double(speakingRate) / 1000.0));
            speaking->words.push_back({event->text_position - 1, at});
        }
    }
    return 0;
}

std::optional<Speech> speak(const Voice& voice, const QString& text) {
    if (espeak_SetVoiceByName(voice.name.constData()) != EE_OK) {
        return std::nullopt;
    }
    espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    Speech speech;
    speaking = &speech;
    const QByteArray bytes = text.toUtf8();
    std::srand(breathSeed);
    const espeak_ERROR spoken = espeak_Synth(bytes.constData(), size_t(bytes.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    const espeak_ERROR done = espeak_Synchronize();
    speaking = nullptr;
    if (spoken != EE_OK || done != EE_OK) {
        return std::nullopt;
    }
    return speech;
}

double seconds(qint64 sample, int rate) {
    // Milliseconds are as fine as any caller looks.
    return std::round(double(sample) / rate * 1000.0) / 1000.0;
}

struct Made {
    std::vector<short> samples;
    QJsonObject part;
};

// Speaks a clip's lines one after another and times its words.
std::optional<Made> make(const Script& script, const Clip& clip, int rate, QString& error) {
    Made made;
    QJsonArray rows;
    QJsonArray who;
    QJsonArray words;
    const qint64 pause = qint64(std::llround(linePause * rate));
    for (size_t index = 0; index < clip.lines.size(); ++index) {
        const Line& line = clip.lines[index];
        if (index > 0) {
            made.samples.insert(made.samples.end(), size_t(pause), 0);
        }
        const qint64 start = qint64(made.samples.size());
        std::optional<Speech> speech = speak(script.voices.value(line.who), line.text);
        if (!speech) {
            error = QStringLiteral("espeak-ng could not speak \"%1\" in clip %2").arg(line.text, clip.name);
            return std::nullopt;
        }
        made.samples.insert(made.samples.end(), speech->samples.begin(), speech->samples.end());
        const qint64 end = qint64(made.samples.size());

        // The script's words and where each stands in the line's text.
        struct Word {
            QString text;
            int position = 0;
            std::optional<qint64> from;
        };
        std::vector<Word> lineWords;
        const QStringList parts = line.text.split(u' ', Qt::SkipEmptyParts);
        int position = 0;
        for (const QString& part : parts) {
            position = int(line.text.indexOf(part, position));
            lineWords.push_back({part, position, std::nullopt});
            position += int(part.size());
        }
        // A word begins where the first word event inside its text is
        // spoken: "$49" is spoken as several words, all inside it.
        for (const Speech::WordEvent& event : speech->words) {
            for (size_t w = lineWords.size(); w-- > 0;) {
                if (lineWords[w].position <= event.textPosition) {
                    if (!lineWords[w].from) {
                        lineWords[w].from = start + event.sample;
                    }
                    break;
                }
            }
        }
        // espeak-ng gives some short words no event of their own ("the" in
        // "on the call"): words without one share the time between the
        // words around them evenly. The first word begins with the line.
        if (!lineWords.empty() && !lineWords.front().from) {
            lineWords.front().from = start;
        }
        for (size_t w = 1; w < lineWords.size(); ++w) {
            if (lineWords[w].from) {
                continue;
            }
            size_t next = w;
            while (next < lineWords.size() && !lineWords[next].from) {
                ++next;
            }
            const qint64 before = *lineWords[w - 1].from;
            const qint64 after = next < lineWords.size() ? *lineWords[next].from : end;
            const qint64 share = (std::max(after, before) - before) / qint64(next - w + 1);
            for (size_t k = w; k < next; ++k) {
                lineWords[k].from = before + share * qint64(k - w + 1);
            }
        }
        qint64 previous = start;
        for (Word& word : lineWords) {
            word.from = std::clamp(*word.from, previous, end);
            previous = *word.from;
        }
        for (size_t w = 0; w < lineWords.size(); ++w) {
            const qint64 from = *lineWords[w].from;
            const qint64 next = w + 1 < lineWords.size() ? *lineWords[w + 1].from : end;
            // The word ends at the last sound before the next word begins.
            qint64 to = from;
            const short threshold = short(silence * 32767);
            for (qint64 s = next; s-- > from;) {
                if (std::abs(int(made.samples[size_t(s)])) > threshold) {
                    to = s + 1;
                    break;
                }
            }
            words.append(QJsonObject{{QStringLiteral("text"), lineWords[w].text},
                                     {QStringLiteral("from"), seconds(from, rate)},
                                     {QStringLiteral("to"), seconds(to, rate)}});
        }
        rows.append(int(lineWords.size()));
        who.append(line.who);
    }
    made.part = QJsonObject{{QStringLiteral("length"), seconds(qint64(made.samples.size()), rate)},
                            {QStringLiteral("rows"), rows},
                            {QStringLiteral("words"), words},
                            {QStringLiteral("who"), who}};
    return made;
}

bool writeFlac(const QString& path, const std::vector<short>& samples, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    const QString partial = path + QStringLiteral(".partial");
    SNDFILE* file = sf_open(QFile::encodeName(partial).constData(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    // No date or software tag, so the same samples give the same bytes.
    const sf_count_t written = sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    const bool closed = sf_close(file) == 0;
    if (written != sf_count_t(samples.size()) || !closed) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        return fail(QStringLiteral("usage: make-voice <script> <folder>"));
    }
    QString error;
    const std::optional<Script> script = readScript(arguments[1], error);
    if (!script) {
        return fail(error);
    }
    const QDir folder(arguments[2]);
    if (!folder.mkpath(QStringLiteral("."))) {
        return fail(QStringLiteral("cannot make the folder %1").arg(folder.path()));
    }
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, 0);
    if (rate <= 0) {
        return fail(QStringLiteral("espeak-ng did not start (is espeak-ng-data installed?)"));
    }
    speakingRate = rate;
    espeak_SetSynthCallback(heard);

    QJsonObject index;
    for (const Clip& clip : script->clips) {
        std::optional<Made> made = make(*script, clip, rate, error);
        if (!made) {
            espeak_Terminate();
            return fail(error);
        }
        if (!writeFlac(folder.filePath(clip.name + QStringLiteral(".flac")), made->samples, rate)) {
            espeak_Terminate();
            return fail(QStringLiteral("cannot write the clip %1").arg(clip.name));
        }
        index.insert(clip.name, made->part);
    }
    espeak_Terminate();

    // Whole in place of the index or not at all, so that a full disk leaves
    // the index as it was and the build step fails; made as the clips are,
    // for whoever may read the folder.
    if (const auto written = platform::replaceDurably(folder.filePath(QStringLiteral("voice.json")),
                                                      QJsonDocument(index).toJson(QJsonDocument::Indented),
                                                      platform::Readers::asTheUmaskLets);
        !written) {
        return fail(QStringLiteral("cannot write voice.json: %1").arg(written.error().description()));
    }
    return 0;
}
