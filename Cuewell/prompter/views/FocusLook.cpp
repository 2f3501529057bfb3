/*
 * Turns the prompter's focus rows into what the view draws: `rows` picks a tone for each word and
 * a size, opacity and gap for each row, and `toVariant` flattens the result into maps for QML.
 * `progress` runs beside them on the same input and gives numbers that change as reading moves on.
 * Nothing is stored between calls, so the same rows give equal looks.
 */
#include "Cuewell/prompter/views/FocusLook.h"

#include "Cuewell/prompter/views/SpokenText.h"

// `said` is tested before `voice`, so a word counted by both is Said. With said 2 and voice 4,
// words 0 and 1 are Said, 2 and 3 are Voice, and the rest Coming or Ahead.
PanelKinds::WordTone FocusLook::tone(const Prompter::FocusRow& row, int index) {
    if (index < row.said) {
        return PanelKinds::WordTone::Said;
    }
    if (index < row.voice) {
        return PanelKinds::WordTone::Voice;
    }
    return row.next ? PanelKinds::WordTone::Coming : PanelKinds::WordTone::Ahead;
}

double FocusLook::opacity(const Prompter::FocusRow& row, int index) {
    if (row.next) {
        return nextOpacity;
    }
    // Position 1 gives 0.82 and position 4, the last that `rows` draws, 0.52, just above
    // `nextOpacity`. A larger `mostRows` would fade current rows below the next line's.
    return index == 0 ? 1.0 : 0.92 - 0.1 * index;
}

QList<FocusLook::Row> FocusLook::rows(const QList<Prompter::FocusRow>& rows) {
    QList<Row> looks;
    const int count = int(std::min<qsizetype>(rows.size(), mostRows));
    for (int i = 0; i < count; ++i) {
        const Prompter::FocusRow& row = rows[i];
        Row look;
        look.id = row.id;
        for (int j = 0; j < int(row.words.size()); ++j) {
            look.words.append({row.words[j], tone(row, j)});
        }
        look.size = i == 0 ? firstSize : otherSize;
        look.opacity = opacity(row, i);
        // Only the row that begins a run of next rows gets the gap, so a next line split over
        // several rows stays together.
        const bool firstNext = row.next && (i == 0 || !rows[i - 1].next);
        look.spaceAbove = firstNext ? firstNextSpace : 0;
        looks.append(look);
    }
    return looks;
}

QList<int> FocusLook::progress(const QList<Prompter::FocusRow>& rows) {
    QList<int> keys;
    for (const Prompter::FocusRow& row : rows) {
        // Said 2 and voice 4 give 204. Unlike `rows`, this covers the whole list, past `mostRows`
        // too.
        keys.append(row.said * 100 + row.voice);
    }
    return keys;
}

QVariantList FocusLook::toVariant(const QList<Row>& rows) {
    QVariantList list;
    for (const Row& row : rows) {
        QVariantList words;
        QStringList texts;
        for (const Word& word : row.words) {
            words.append(QVariantMap{{QStringLiteral("text"), word.text},
                                     {QStringLiteral("colour"), SpokenText::colour(word.tone)}});
            texts.append(word.text);
        }
        list.append(QVariantMap{{QStringLiteral("id"), row.id},
                                {QStringLiteral("words"), words},
                                {QStringLiteral("texts"), texts},
                                {QStringLiteral("minScale"), minScale},
                                {QStringLiteral("size"), row.size},
                                {QStringLiteral("opacity"), row.opacity},
                                {QStringLiteral("spaceAbove"), row.spaceAbove}});
    }
    return list;
}
