// A bounded, seeded fuzz run of what hearing reads from outside:
// - the messages of the realtime transcription service over its web socket
//   (transcripts, language changes, errors with any bytes in them), handled
//   by a running transcriber whose callbacks are delivered as they come;
// - language identifiers and tags, from the settings or the system: their
//   code is lower case and every name and lookup answers without harm (ICU
//   sees every one of them).
// The sanitizers of the test build watch every step.
// Usage: cuewell_hearing_fuzz [--seed N] [--seconds S] [--iterations N]

#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/ScribeTranscriber.h"
#include "support/Fuzz.h"

#include <QCoreApplication>

namespace {

const QList<QByteArray> messageSamples{
    R"({"message_type":"session_started","session_id":"s1","config":{"sample_rate":16000}})",
    R"({"message_type":"partial_transcript","text":"hello th"})",
    R"({"message_type":"committed_transcript","text":"Hello there, how are you?","language_code":"en"})",
    R"({"message_type":"committed_transcript_with_timestamps","text":"Merhaba nas\u0131ls\u0131n\u0131z","language_code":"tr","words":[{"text":"Merhaba","start":0.1,"end":0.4}]})",
    R"({"message_type":"auth_error","error":"Invalid API key\nforged line"})",
    R"({"message_type":"quota_exceeded","message":"out of hours"})",
    R"({"message_type":"input_error","error":"\u0000\u001b[31m"})",
};

const QList<QByteArray> identifierSamples{
    "en-US",
    "pt_BR",
    "zh-Hant-TW",
    "zh-Hans",
    "nb-NO",
    "yue-CN",
    "sr-Latn-RS",
    "tr",
    "EN",
    "",
    "en-US-u-ca-gregory-nu-latn-x-private-use-that-goes-on-and-on-and-on-and-on-and-on-and-on-and-on-and-on-"
    "and-on-and-on-and-on-and-on-and-on-and-on",
};

bool checkLanguage(const QString& identifier) {
    const QString code = PrompterLanguage::code(identifier);
    if (code != code.toLower()) {
        return false;
    }
    [[maybe_unused]] const auto best = PrompterLanguage::best(identifier, QStringLiteral("US"));
    [[maybe_unused]] const auto tags = PrompterLanguage::tags(identifier);
    [[maybe_unused]] const auto name = PrompterLanguage::name(identifier);
    [[maybe_unused]] const auto native = PrompterLanguage::native(identifier, true);
    [[maybe_unused]] const auto system =
        PrompterLanguage::system({identifier, QStringLiteral("en-GB")}, QStringLiteral("GB"));
    [[maybe_unused]] const auto device = PrompterLanguage::onDeviceProblem(identifier);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("TAVRO_UNDER_TEST", "1");
    QCoreApplication application(argc, argv);
    // No service answers here: the transcriber only reads what it is given.
    ElevenLabsHost::setBase(QUrl(QStringLiteral("http://127.0.0.1:9")));
    testsupport::FuzzRun run(argc, argv);
    long long heard = 0;
    const auto count = [&heard](const QString&) { ++heard; };
    const auto transcriber = ScribeTranscriber::make(
        QStringLiteral("key"), {QStringLiteral("en-US"), QStringLiteral("tr-TR")}, 0.8, count, count, count, count);
    transcriber->setOnError([](const HearingError&) {});
    const int result = run.run("cuewell_hearing", [&](long long input) {
        if (input % 64 == 0) {
            QCoreApplication::processEvents();
        }
        if (input % 2 == 0) {
            transcriber->handle(QString::fromUtf8(run.next(messageSamples)));
            return true;
        }
        return checkLanguage(QString::fromUtf8(run.next(identifierSamples)));
    });
    transcriber->stop();
    QCoreApplication::processEvents();
    return result;
}
