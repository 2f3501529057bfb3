#pragma once

#include "HelvaneKit/results/BlockKind.h"
#include "HelvaneKit/results/PresentationDescriptor.h"
#include "HelvaneKit/results/ResultData.h"
#include "HelvaneKit/results/ResultRecord.h"
#include "HelvaneKit/results/ValidatedPresentation.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

// The gate between a descriptor an agent wrote and the screens: it checks
// version, identity and size, walks the block tree within fixed limits, cuts
// long texts, refuses unsafe references, matches each block kind with its
// payload and keeps only safe actions. Every problem becomes an issue text;
// some reject the whole presentation. Pure functions, safe on any thread.
//
// The active-content test is a short blacklist and the "<"/">" swap it
// triggers is cosmetic: it is no sanitiser ("<svg onload=", "<object" and
// character entities pass it). Result texts are always shown as plain text
// by every renderer, whatever this check answers.
class PresentationValidator {
public:
    PresentationValidator() = delete;

    // Top-level blocks are at depth 1.
    static constexpr int maxDepth = 8;
    // Blocks visited in one validation, all depths.
    static constexpr int maxNodes = 100;
    // Bytes of the whole descriptor's compact JSON form.
    static constexpr qsizetype maxInlineBytes = 262144;
    // User-perceived characters of one block text.
    static constexpr qsizetype maxTextLength = 4000;
    // Characters of a reference.
    static constexpr qsizetype maxRefLength = 200;
    // The prefixes a reference may begin with.
    static const std::array<QStringView, 9> refSchemes;

    static ValidatedPresentation validate(const PresentationDescriptor& descriptor, const ResultRecord& record,
                                          const QMap<QString, ResultData>& data);

    // A reference of at most 200 characters that begins with one of the
    // schemes exactly and, lower-cased, holds no path, scheme, markup or
    // escape text.
    static bool isSafeRef(const QString& ref);
    // The widget check's active content, or "<img" in any case.
    static bool looksActive(const QString& text);
    // Whether the payload can feed a block of that kind.
    static bool dataIsUsable(BlockKind kind, const ResultData& data);
};
