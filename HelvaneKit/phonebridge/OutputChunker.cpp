#include "HelvaneKit/phonebridge/OutputChunker.h"

namespace {

bool continuation(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value <= 0xBF;
}

// How many bytes the character that a lead byte opens takes.
qsizetype sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return 2;
}

}  // namespace

OutputChunker::Split OutputChunker::split(QByteArrayView data, qsizetype max, bool final) {
    qsizetype cut = data.size();
    if (data.size() > max) {
        // Back from the limit to the start of the character it falls in;
        // bytes that are all continuations (not UTF-8) are cut at the limit.
        cut = max;
        while (cut > 0 && continuation(data[cut])) {
            --cut;
        }
        if (cut == 0 && continuation(data[0])) {
            cut = max;
        }
    } else if (!final && !data.isEmpty()) {
        qsizetype start = data.size() - 1;
        int skipped = 0;
        while (start > 0 && continuation(data[start]) && skipped < 4) {
            --start;
            ++skipped;
        }
        const auto lead = static_cast<unsigned char>(data[start]);
        if (lead >= 0xC0 && data.size() - start < sequenceLength(lead)) {
            cut = start;
        }
    }
    return Split{data.first(cut).toByteArray(), data.sliced(cut).toByteArray()};
}
