#pragma once

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PanelKinds.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>

// The large read-along rows of the focus view: one row per display group,
// the first largest, the rest fading, the next line's rows dimmed and pale
// blue, each word coloured by how far it is read and heard.
struct FocusLook {
    struct Word {
        QString text;
        PanelKinds::WordTone tone = PanelKinds::WordTone::Ahead;
        bool operator==(const Word&) const = default;
    };
    struct Row {
        QString id;
        QList<Word> words;
        double size = 22;
        double opacity = 1;
        double spaceAbove = 0;
        bool operator==(const Row&) const = default;
    };

    static constexpr int mostRows = 5;
    static constexpr double firstSize = 25;
    static constexpr double otherSize = 22;
    static constexpr double nextOpacity = 0.5;
    static constexpr double firstNextSpace = 6;
    static constexpr double wordSpacing = 7;
    static constexpr double rowSpacing = 1;
    static constexpr double minRowHeight = 29;
    // A row may shrink this far to fit its one line.
    static constexpr double minScale = 0.7;

    // The tone of word `index` of a row.
    static PanelKinds::WordTone tone(const Prompter::FocusRow& row, int index);
    // A row's opacity at position `index` (from 0).
    static double opacity(const Prompter::FocusRow& row, int index);
    static QList<Row> rows(const QList<Prompter::FocusRow>& rows);

    // The key of the rows' progress (said × 100 + voice per row), which the
    // column animates on.
    static QList<int> progress(const QList<Prompter::FocusRow>& rows);

    static QVariantList toVariant(const QList<Row>& rows);
};
