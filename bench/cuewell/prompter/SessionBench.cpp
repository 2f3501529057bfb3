/*
 * Benchmarks two paths of a session: answer text arriving from a back-end, and files being read
 * and indexed. The first installs a back-end that stays silent, so the benchmark calls its
 * callbacks itself and times each piece of text. The second writes its own PDF and Word files into
 * a temporary folder before the timed loop, then times reading and indexing together. Each runs
 * one iteration and reports its figures as counters.
 */
#include "BenchApplication.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/CallFiles.h"
#include "Cuewell/prompter/Prompter.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "Platform/defaults/Defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace {

// A back-end that starts at once and answers nothing by itself.
class QuietBackEnd : public PrompterAI {
public:
    QCoro::Task<platform::Outcome<AIFailure>> start(QString, QString) override {
        co_return platform::Outcome<AIFailure>();
    }
    void send(int, const QString&, const QStringList&) override {}
    void stop() override {}
};

// From one chunk of an answer to the strip's lines holding it: the answer
// grows word by word, as a streaming back-end delivers it.
void chunkToLines(benchmark::State& state) {
    coreApplication();
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    QuietBackEnd* backEnd = nullptr;
    // The factory gives the back-end away and keeps a plain pointer to it, which is good only
    // while the session holds the back-end.
    PrompterHost::makeAI = [&](PrompterModel) -> std::unique_ptr<PrompterAI> {
        auto made = std::make_unique<QuietBackEnd>();
        backEnd = made.get();
        return made;
    };
    Prompter prompter(defaults);
    prompter.home = [&] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
    prompter.restore();
    prompter.setListen(false);
    prompter.setWatch(false);
    prompter.start();
    QCoreApplication::processEvents();
    // `backEnd` stays null when the factory was never called, and the loop below dereferences it.
    if (!prompter.active() || !backEnd) {
        state.SkipWithError("the session did not start");
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        prompter.send(PrompterKind::note, QStringLiteral("→ CALL (assist, the call is in English now)"));
        // Read right after the send, so the chunks below are addressed to the turn it made.
        const int turn = prompter.newest();
        QString answer;
        for (int chunk = 0; chunk < 1000; ++chunk) {
            answer += QStringLiteral(" word%1").arg(chunk);
            const auto began = std::chrono::steady_clock::now();
            // Each call passes the whole answer so far, not just the new word, so the text grows
            // from 1 word to 1000. Building the string stays outside the timed span.
            backEnd->onText(turn, answer);
            const auto took = std::chrono::steady_clock::now() - began;
            micros.push_back(std::chrono::duration<double, std::micro>(took).count());
        }
        backEnd->onDone(turn, answer);
        benchmark::DoNotOptimize(prompter.lines());
    }
    std::sort(micros.begin(), micros.end());
    // With 1000 sorted samples, the median is at index 500 and the 99th percentile at index 990.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    prompter.stop();
    PrompterHost::makeAI = nullptr;
}
BENCHMARK(chunkToLines)->Iterations(1)->Unit(benchmark::kMillisecond);

// A PDF written by hand: one text line per page in the standard Helvetica.
void writePdf(const QString& path, int pages) {
    QByteArray pdf("%PDF-1.4\n");
    QList<qsizetype> offsets;
    // Notes the offset before appending, then uses the count of offsets as the object's number.
    // Numbers thus start at 1 and follow the order of the calls, which the references written
    // below depend on.
    const auto object = [&](const QByteArray& body) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    QByteArray kids;
    for (int page = 0; page < pages; ++page) {
        // Objects 1 to 3 are the catalogue, the page tree and the font. Each page then takes two
        // numbers, itself and its content: page index 2 is object 8, with its content in 9.
        kids += QByteArray::number(4 + page * 2) + " 0 R ";
    }
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int page = 0; page < pages; ++page) {
        QByteArray content = "BT /F1 10 Tf 50 800 Td 12 TL ";
        // The `'` operator steps down one line and then shows its string. With 12 points a line,
        // the 50 lines run from 788 down to 200, inside the page's height of 842.
        for (int line = 0; line < 50; ++line) {
            content += "(Page " + QByteArray::number(page + 1) + " line " + QByteArray::number(line) +
                       ": the warranty, delivery and pricing terms of the offer.) ' ";
        }
        content += "ET";
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> "
               "/Contents " +
               QByteArray::number(5 + page * 2) + " 0 R >>");
        object("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
    }
    // Taken before the table is appended, because `startxref` must give the offset of the table
    // itself.
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        // A table entry must be exactly 20 bytes, so the offset is padded to ten digits and the
        // space before the line break has to stay.
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(pdf);
    }
}

// A .docx is a zip archive, so this lays out a folder with the document's XML and packs it. The
// index keeps the folders apart and goes into the text, so no two documents read the same.
void writeDocx(const QString& folder, const QString& path, int index) {
    const QString parts = folder + QStringLiteral("/parts%1").arg(index);
    QDir().mkpath(parts + QStringLiteral("/word"));
    QByteArray body;
    for (int paragraph = 0; paragraph < 200; ++paragraph) {
        body += "<w:p><w:r><w:t>Document " + QByteArray::number(index) + " paragraph " + QByteArray::number(paragraph) +
                ": support hours, refunds and onboarding steps.</w:t></w:r></w:p>";
    }
    QFile document(parts + QStringLiteral("/word/document.xml"));
    if (document.open(QIODevice::WriteOnly)) {
        document.write("<?xml version=\"1.0\"?><w:document "
                       "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                       body + "</w:body></w:document>");
    }
    QProcess zip;
    // Zipping `.` from inside the folder stores the entry as `word/document.xml`, with no outer
    // folder in its path.
    zip.setWorkingDirectory(parts);
    zip.start(QStringLiteral("/usr/bin/zip"), {QStringLiteral("-q"), QStringLiteral("-r"), path, QStringLiteral(".")});
    zip.waitForFinished();
}

// On Linux `ru_maxrss` is in kilobytes. It is a high-water mark that does not fall when memory is
// freed.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reading a 200-page PDF and 20 Word documents into the call's library and
// fitting and filling the meaning index of its passages.
void readAndIndexFiles(benchmark::State& state) {
    coreApplication();
    QTemporaryDir folder;
    QList<QUrl> files;
    writePdf(folder.filePath(QStringLiteral("offer.pdf")), 200);
    files.append(QUrl::fromLocalFile(folder.filePath(QStringLiteral("offer.pdf"))));
    for (int index = 0; index < 20; ++index) {
        const QString path = folder.filePath(QStringLiteral("doc%1.docx").arg(index));
        writeDocx(folder.path(), path, index);
        files.append(QUrl::fromLocalFile(path));
    }
    // Taken after the files are written, so the gap between the two peaks is what the reading
    // added. If something earlier in the process peaked higher, the two come out equal.
    const long before = peakKilobytes();
    qsizetype passages = 0;
    for (auto _ : state) {
        const CallLibrary library = CallFiles::library(files, 260'000);
        passages = library.passages().size();
        // Only the first passages, up to the index's limit, are fitted and added; the `passages`
        // counter still reports the full number.
        const QList<CallLibrary::Passage> read = library.passages().mid(0, MeaningIndex::maximumPassages);
        std::unique_ptr<MeaningIndex> index = MeaningIndex::fitting(read);
        // Waiting keeps the filling inside the timed iteration and the index alive until it is
        // done.
        index->add(read).waitForFinished();
    }
    state.counters["passages"] = static_cast<double>(passages);
    state.counters["peak_MB"] = static_cast<double>(peakKilobytes()) / 1024.0;
    state.counters["peak_before_MB"] = static_cast<double>(before) / 1024.0;
}
// Measured by real time, since the main thread's processor time leaves out work it only waits for.
BENCHMARK(readAndIndexFiles)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
