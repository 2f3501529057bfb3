// Presentation descriptors against an independent JSON implementation:
// Python's json module writes each descriptor (keys sorted, once with every
// non-ASCII character escaped and once as UTF-8, "/" never escaped), ours
// must read it to exactly the descriptor built here by hand and validate it
// exactly as that one; ours then writes the descriptors, and Python must read
// them back equal to its own.

#include "HelvaneKit/contracts/HelvaneJSON.h"
#include "ValidatorFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace validatorfixture;

const char* const pythonSamples = R"PY(
import json, sys
samples = [
    {"schema_version": 1, "result_id": "r-0001", "revision": 3, "layout": "report/wide",
     "blocks": [
         {"id": "h", "kind": "headline", "text": "Caf\u00e9 sales \u2014 <IMG src=x>"},
         {"id": "s", "kind": "stack", "variant": None, "children": [
             {"id": "m", "kind": "metric", "data_ref": "facts:m", "compact_limit": 2},
             {"id": "t", "kind": "table", "data_ref": "dataset:a/b", "children": [{"id": "x", "kind": "row"}]},
             {"id": "w", "kind": "status", "data_ref": "facts:status", "variant": "warning", "children": []}]},
         {"id": "g", "kind": "gallery", "text": "\U0001F600 \"quoted\"\n\\path"}],
     "actions": [{"kind": "open_result", "target_ref": "result:r-0001"},
                 {"kind": "open_artifact", "target_ref": "artifact:x/y"}]},
    {"schema_version": 1, "result_id": "r-0001", "revision": 3, "layout": "",
     "blocks": [{"id": "a", "kind": "narrative", "text": "x" * 4001}], "actions": []},
]
if sys.argv[1] == "write":
    for ascii in (True, False):
        for sample in samples:
            sys.stdout.buffer.write(json.dumps(sample, sort_keys=True, ensure_ascii=ascii).encode("utf-8") + b"\n")
else:
    ours = [json.loads(line) for line in sys.stdin.buffer.read().decode("utf-8").splitlines()]
    def strip_none(value):
        if isinstance(value, dict):
            return {k: strip_none(v) for k, v in value.items() if v is not None}
        if isinstance(value, list):
            return [strip_none(v) for v in value]
        return value
    for mine, theirs in zip(samples, ours):
        if strip_none(mine) != theirs:
            print("differs:", mine, theirs)
            sys.exit(1)
    sys.exit(0 if len(ours) == len(samples) else 2)
)PY";

// With -c, Python puts the mode into sys.argv[1]. Failures are recorded here through EXPECT, so
// the caller carries on with whatever output there is.
QByteArray runPython(const QString& mode, const QByteArray& input = {}) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c", QString::fromUtf8(pythonSamples), mode});
    python.write(input);
    // In "read" mode the script reads until end of input, so without closing the channel it would
    // wait for ever and the 60 s limit would run out.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(60'000));
    // The message is built only on failure, and it then drains standard output, so the function
    // returns nothing further in that case.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardOutput().toStdString()
                                    << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}

// The C++ twin of the script's samples; a change to one has to be made in the other.
std::vector<PresentationDescriptor> samples() {
    DescriptorBlock metric = block("m", "metric", "facts:m");
    metric.compactLimit = 2;
    DescriptorBlock table = block("t", "table", "dataset:a/b");
    table.children = std::vector<DescriptorBlock>{block("x", "row")};
    DescriptorBlock warning = block("w", "status", "facts:status", "warning");
    // An empty list, not an absent one, to match "children": [] in the script; the two compare as
    // different.
    warning.children = std::vector<DescriptorBlock>{};
    DescriptorBlock headline = block("h", "headline");
    headline.text = QString::fromUtf16(u"Caf\u00e9 sales \u2014 <IMG src=x>");
    DescriptorBlock gallery = block("g", "gallery");
    gallery.text = QString::fromUtf16(u"\U0001F600 \"quoted\"\n\\path");
    PresentationDescriptor first = descriptor({headline, container("s", {metric, table, warning}), gallery},
                                              {{"open_result", "result:r-0001"}, {"open_artifact", "artifact:x/y"}});
    first.layout = "report/wide";

    DescriptorBlock narrative = block("a", "narrative");
    narrative.text = QString(4001, u'x');
    PresentationDescriptor second = descriptor({narrative});
    second.layout = "";
    return {first, second};
}

TEST(DescriptorJson, PythonWrittenDescriptorsValidateExactlyAsOurs) {
    const std::vector<PresentationDescriptor> expected = samples();
    const QList<QByteArray> lines = runPython("write").split('\n');
    // Two samples in two encodings give four lines, and the newline after the last adds an empty
    // fifth piece: 2 * 2 + 1 = 5. The loop stops one short to skip that piece.
    ASSERT_EQ(lines.size(), qsizetype(2 * expected.size() + 1));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const PresentationDescriptor& mine = expected[size_t(i) % expected.size()];
        const auto theirs = HelvaneJSON::decoder().decode<PresentationDescriptor>(lines[i]);
        ASSERT_TRUE(theirs) << lines[i].toStdString() << ": " << theirs.error().message.toStdString();
        EXPECT_TRUE(*theirs == mine) << lines[i].toStdString();
        EXPECT_EQ(qHash(*theirs), qHash(mine));
        EXPECT_TRUE(validated(*theirs) == validated(mine)) << lines[i].toStdString();
    }

    // Problems in single blocks and actions are reported without rejecting the descriptor. The
    // unsupported gallery block keeps its place at index 2 but is not among the blocks for the
    // notch.
    const ValidatedPresentation first = validated(expected[0]);
    EXPECT_FALSE(first.rejected);
    EXPECT_EQ(first.issues, (QStringList{"active content stripped in h", "unsafe data_ref in t"}));
    EXPECT_EQ(ids(first.blocksFor(RenderSurface::notch)), (QStringList{"h", "s"}));
    EXPECT_EQ(first.droppedActions, (QStringList{"open_artifact"}));
    EXPECT_EQ(first.blocks.at(2).status, ValidatedPresentation::BlockStatus::unsupported("gallery"));
    // All 4001 characters are still there after validation; the text is not cut.
    EXPECT_EQ(validated(expected[1]).blocks.at(0).block.text->size(), 4001);

    QByteArray ours;
    for (const PresentationDescriptor& descriptor : expected) {
        const auto written = HelvaneJSON::encoder().encode(descriptor);
        ASSERT_TRUE(written);
        // A line break inside a text is escaped in JSON, so the newline added here separates whole
        // documents.
        ours += *written + '\n';
    }
    // The returned output is not needed: the comparison happens in Python, and runPython checks
    // the exit code.
    runPython("read", ours);
}

}  // namespace
