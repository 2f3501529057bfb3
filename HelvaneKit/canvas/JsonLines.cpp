/*
 * Walks the text line by line and hands over each object as soon as it is read, without collecting
 * them first.
 */
#include "HelvaneKit/canvas/JsonLines.h"

#include "HelvaneKit/contracts/WireReader.h"

void JsonLines::forEachObject(QByteArrayView text, const std::function<void(const WireValue&)>& visit) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            end = text.size();
        }
        const QByteArrayView line = text.sliced(start, end - start);
        // Moved on before the checks, so a skipped line cannot stall the loop.
        start = end + 1;
        if (line.isEmpty()) {
            continue;
        }
        const platform::Result<WireValue> value = WireReader::read(line);
        if (value && value->kind() == WireValue::Kind::object) {
            visit(*value);
        }
    }
}
