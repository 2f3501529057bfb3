/*
 * Builds the two pictures of the call's files, the tidy form's line and the full form's row, from
 * the same list in the state. Both make one chip per file in list order and give the summary text
 * only when there are files. The line also marks unreadable files and carries the host's deck
 * chip, while the row shows file sizes.
 */
#include "Cuewell/prompter/views/SetupFiles.h"

#include "Cuewell/prompter/views/PanelColours.h"
#include "Cuewell/prompter/views/SetupCardLook.h"
#include "Cuewell/prompter/views/SetupTexts.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "Platform/pdf/PdfSignature.h"

#include <QVariantList>

namespace setupfiles {

namespace {

QString nameOf(const QUrl& file) {
    return file.fileName();
}

// A file drag changes the words only in a meeting. For a script the choice rests on whether there
// is text yet, and the drag shows in the symbol and colours that line() picks.
QString lineHint(const SetupCardState& state) {
    if (!state.meeting()) {
        return state.script.isEmpty() ? setuptexts::dropAfterTalk() : setuptexts::dropForQuestions();
    }
    return state.target ? setuptexts::letGo() : setuptexts::dropMeeting();
}

}  // namespace

// The check takes a local path; for a URL that is not a local file, toLocalFile gives an empty
// one.
QString symbolOf(const QUrl& file) {
    return platform::PdfSignature::isPdf(file.toLocalFile()) ? symbolName("doc.richtext") : symbolName("doc.text");
}

// Works on a copy, so the caller's list stays as it was. A file that is not in the list gives back
// an equal list.
QList<QUrl> without(const QList<QUrl>& files, const QUrl& file) {
    QList<QUrl> kept = files;
    kept.removeAll(file);
    return kept;
}

QVariantMap line(const SetupCardState& state) {
    const Palette& palette = Palette::dark();
    QVariantList chips;
    for (const QUrl& file : state.context) {
        // An unreadable file keeps its chip and its place; the warning colour and the tooltip are
        // what tell it apart.
        const bool unreadable = state.unreadable.contains(file);
        chips.append(QVariantMap{
            {QStringLiteral("url"), file},
            {QStringLiteral("name"), nameOf(file)},
            {QStringLiteral("symbol"), symbolOf(file)},
            {QStringLiteral("colour"), unreadable ? palette.warning : palette.primary},
            {QStringLiteral("tooltip"), unreadable ? setuptexts::unreadable() : nameOf(file)},
        });
    }
    const bool files = !state.context.isEmpty();
    // The deck chip belongs to a script only. In a meeting hostView still gets an empty optional,
    // so the map has the same keys in both modes.
    const bool deckChip = !state.meeting() && state.deckChip;
    return {
        {QStringLiteral("symbol"), symbolName(state.target ? "arrow.down.circle.fill" : "paperclip")},
        {QStringLiteral("symbolColour"), state.target ? palette.primary : palette.muted},
        {QStringLiteral("deckChip"),
         deckChip ? setupcard::hostView(state.deckChip) : setupcard::hostView(std::nullopt)},
        {QStringLiteral("chips"), chips},
        {QStringLiteral("hint"), files ? QString() : lineHint(state)},
        {QStringLiteral("hintColour"), state.target ? palette.primary : palette.muted},
        {QStringLiteral("summary"), files ? state.filesSummary : QString()},
        {QStringLiteral("summaryColour"), palette.muted},
        {QStringLiteral("removeSymbol"), symbolName("xmark")},
        {QStringLiteral("removeColour"), palette.muted},
        {QStringLiteral("chipFill"), panelcolours::white(0.1)},
    };
}

QVariantMap row(const SetupCardState& state) {
    const Palette& palette = Palette::dark();
    QVariantList chips;
    // A file without an entry in fileSizes still gets its chip, with an empty size.
    for (const QUrl& file : state.context) {
        chips.append(QVariantMap{
            {QStringLiteral("url"), file},
            {QStringLiteral("name"), nameOf(file)},
            {QStringLiteral("symbol"), symbolOf(file)},
            {QStringLiteral("size"), state.fileSizes.value(file)},
        });
    }
    const bool files = !state.context.isEmpty();
    // The symbol below is chosen by comparing this text with allRead(), so the check mark needs
    // exactly that wording in filesSummary. Other text, the empty one included, gets the
    // magnifying glass.
    const QString summary = files ? state.filesSummary : QString();
    return {
        {QStringLiteral("empty"), !files},
        {QStringLiteral("emptySymbol"), symbolName("arrow.down.doc")},
        {QStringLiteral("emptyHint"), setuptexts::dropRow()},
        {QStringLiteral("emptyColour"), palette.secondary},
        {QStringLiteral("chips"), chips},
        {QStringLiteral("chipColour"), palette.primary},
        {QStringLiteral("sizeColour"), palette.muted},
        {QStringLiteral("summary"), summary},
        {QStringLiteral("summarySymbol"),
         symbolName(summary == setuptexts::allRead() ? "checkmark" : "magnifyingglass")},
        {QStringLiteral("summaryColour"), palette.muted},
        {QStringLiteral("summaryHelp"), setuptexts::summaryHelp()},
        {QStringLiteral("frameColour"), panelcolours::white(state.target ? 0.5 : 0.14)},
        {QStringLiteral("removeSymbol"), symbolName("xmark")},
        {QStringLiteral("removeColour"), palette.muted},
        {QStringLiteral("chipFill"), panelcolours::white(0.1)},
    };
}

}  // namespace setupfiles
