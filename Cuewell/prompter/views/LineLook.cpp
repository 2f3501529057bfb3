/*
 * Chooses the look of a strip line from its kind and flattens it into a map for QML. `of` starts
 * from the struct's defaults and overrides what the kind needs, so a field that a case leaves
 * alone keeps its default. The words themselves come from `SpokenText`, whichever kind is drawn.
 */
#include "Cuewell/prompter/views/LineLook.h"

#include "Cuewell/prompter/views/StripTexts.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QFont>

LineLook LineLook::of(const Prompter::Line& line, int back) {
    LineLook look;
    switch (line.kind) {
    case PrompterKind::say:
        look.drawing = PanelKinds::LineDrawing::Reading;
        look.textSize = 22;
        look.textWeight = QFont::DemiBold;
        look.maxLines = 2;
        look.lineSpacing = 3;
        look.entryScale = readingEntryScale;
        // Exact words alone depend on `back`: at 0 the flag is true, at 1 or more it is false.
        // This case returns at once because the shared ending below passes false and would
        // overwrite it.
        look.spoken = SpokenText::of(line, back == 0);
        return look;
    // Line spacing stays 0 and the entry scale 1 from here on, so these kinds fade in without
    // growing.
    case PrompterKind::note:
        look.drawing = PanelKinds::LineDrawing::Marked;
        look.symbol = symbolName("sparkle");
        look.textSize = 20;
        look.textWeight = QFont::DemiBold;
        look.maxLines = 2;
        break;
    case PrompterKind::reply:
        look.drawing = PanelKinds::LineDrawing::Reply;
        look.header = striptexts::askedHeader(line.question);
        look.textSize = 16.5;
        look.textWeight = QFont::Medium;
        look.maxLines = 3;
        break;
    case PrompterKind::screen:
    case PrompterKind::explain:
        look.drawing = PanelKinds::LineDrawing::Marked;
        look.symbol = symbolName("eye");
        look.textSize = 18;
        look.textWeight = QFont::Medium;
        look.maxLines = 2;
        break;
    }
    // Shared by the kinds other than exact words, which ignore `back`.
    look.spoken = SpokenText::of(line, false);
    return look;
}

// The drawing goes over as a plain number, so the view has to compare it with the enum's values.
// The fixed sizes travel in the same map, and the keys must match the names the view reads.
QVariantMap LineLook::toVariant() const {
    return {
        {QStringLiteral("drawing"), int(drawing)},      {QStringLiteral("symbol"), symbol},
        {QStringLiteral("symbolSize"), symbolSize},     {QStringLiteral("textSize"), textSize},
        {QStringLiteral("textWeight"), textWeight},     {QStringLiteral("maxLines"), maxLines},
        {QStringLiteral("lineSpacing"), lineSpacing},   {QStringLiteral("header"), header},
        {QStringLiteral("headerSize"), headerSize},     {QStringLiteral("markSpacing"), markSpacing},
        {QStringLiteral("replySpacing"), replySpacing}, {QStringLiteral("pieces"), spoken.piecesVariant()},
        {QStringLiteral("entryScale"), entryScale},
    };
}
