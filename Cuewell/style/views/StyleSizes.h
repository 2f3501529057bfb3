/*
 * Holds the layout numbers and tints of these sections in one QML singleton, so that the views
 * share a single set of values. A value reaches QML through a Q_PROPERTY of the same name, so a
 * new one needs both the member and the property. The properties are CONSTANT and have no change
 * signal, so a binding doesn't follow a value that changes later. Two of the fills are read
 * through functions, because their colour comes from Look.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed sizes, tints and motions of the You page's speaking-style and
// languages sections: text sizes in points, spacings, frames, the fills
// drawn over the window's ground.
class StyleSizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double sectionSpacing MEMBER sectionSpacing CONSTANT)
    Q_PROPERTY(double noteSize MEMBER noteSize CONSTANT)
    Q_PROPERTY(double pickerPadding MEMBER pickerPadding CONSTANT)
    Q_PROPERTY(double pickerSpacing MEMBER pickerSpacing CONSTANT)
    Q_PROPERTY(double segmentHeight MEMBER segmentHeight CONSTANT)
    Q_PROPERTY(double segmentSymbol MEMBER segmentSymbol CONSTANT)
    Q_PROPERTY(double segmentTitle MEMBER segmentTitle CONSTANT)
    Q_PROPERTY(double segmentSpacing MEMBER segmentSpacing CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(double sayRowSpacing MEMBER sayRowSpacing CONSTANT)
    Q_PROPERTY(double statusSpacing MEMBER statusSpacing CONSTANT)
    Q_PROPERTY(double statusHeight MEMBER statusHeight CONSTANT)
    Q_PROPERTY(double topicSize MEMBER topicSize CONSTANT)
    Q_PROPERTY(double hintSize MEMBER hintSize CONSTANT)
    Q_PROPERTY(double linkSpacing MEMBER linkSpacing CONSTANT)
    Q_PROPERTY(double recordingSpacing MEMBER recordingSpacing CONSTANT)
    Q_PROPERTY(double elapsedSize MEMBER elapsedSize CONSTANT)
    Q_PROPERTY(double microphoneSize MEMBER microphoneSize CONSTANT)
    Q_PROPERTY(double microphoneSymbol MEMBER microphoneSymbol CONSTANT)
    Q_PROPERTY(double microphoneSpacing MEMBER microphoneSpacing CONSTANT)
    Q_PROPERTY(double heardSize MEMBER heardSize CONSTANT)
    Q_PROPERTY(double stepSpacing MEMBER stepSpacing CONSTANT)
    Q_PROPERTY(double stepNumberSize MEMBER stepNumberSize CONSTANT)
    Q_PROPERTY(double stepCircle MEMBER stepCircle CONSTANT)
    Q_PROPERTY(double stepColumnSpacing MEMBER stepColumnSpacing CONSTANT)
    Q_PROPERTY(double stepTitleSize MEMBER stepTitleSize CONSTANT)
    Q_PROPERTY(double askSpacing MEMBER askSpacing CONSTANT)
    Q_PROPERTY(double chatSpacing MEMBER chatSpacing CONSTANT)
    Q_PROPERTY(double chatLabelSpacing MEMBER chatLabelSpacing CONSTANT)
    Q_PROPERTY(double chatMark MEMBER chatMark CONSTANT)
    Q_PROPERTY(double chatMarkFrame MEMBER chatMarkFrame CONSTANT)
    Q_PROPERTY(QColor chatMarkFill MEMBER chatMarkFill CONSTANT)
    Q_PROPERTY(double markRadius MEMBER markRadius CONSTANT)
    Q_PROPERTY(double questionPadding MEMBER questionPadding CONSTANT)
    Q_PROPERTY(double questionRadius MEMBER questionRadius CONSTANT)
    Q_PROPERTY(double questionSize MEMBER questionSize CONSTANT)
    Q_PROPERTY(QColor questionFill MEMBER questionFill CONSTANT)
    Q_PROPERTY(double linkSymbol MEMBER linkSymbol CONSTANT)
    Q_PROPERTY(double linkSymbolSpacing MEMBER linkSymbolSpacing CONSTANT)
    Q_PROPERTY(double writeSpacing MEMBER writeSpacing CONSTANT)
    Q_PROPERTY(double writeEditorHeight MEMBER writeEditorHeight CONSTANT)
    Q_PROPERTY(double resultEditorHeight MEMBER resultEditorHeight CONSTANT)
    Q_PROPERTY(double chipSpacing MEMBER chipSpacing CONSTANT)
    Q_PROPERTY(double chipLabelSpacing MEMBER chipLabelSpacing CONSTANT)
    Q_PROPERTY(double chipSymbol MEMBER chipSymbol CONSTANT)
    Q_PROPERTY(double chipText MEMBER chipText CONSTANT)
    Q_PROPERTY(double chipPadding MEMBER chipPadding CONSTANT)
    Q_PROPERTY(double chipHeight MEMBER chipHeight CONSTANT)
    Q_PROPERTY(double chipDisabledOpacity MEMBER chipDisabledOpacity CONSTANT)
    Q_PROPERTY(QColor faintFill MEMBER faintFill CONSTANT)
    Q_PROPERTY(double resultSpacing MEMBER resultSpacing CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double headerSymbol MEMBER headerSymbol CONSTANT)
    Q_PROPERTY(double headerTitle MEMBER headerTitle CONSTANT)
    Q_PROPERTY(double headerDetail MEMBER headerDetail CONSTANT)
    Q_PROPERTY(double editorText MEMBER editorText CONSTANT)
    Q_PROPERTY(double editorPaddingH MEMBER editorPaddingH CONSTANT)
    Q_PROPERTY(double editorPaddingV MEMBER editorPaddingV CONSTANT)
    Q_PROPERTY(double editorRadius MEMBER editorRadius CONSTANT)
    Q_PROPERTY(double pathSpacing MEMBER pathSpacing CONSTANT)
    Q_PROPERTY(double pathTop MEMBER pathTop CONSTANT)
    Q_PROPERTY(double arrowSize MEMBER arrowSize CONSTANT)
    Q_PROPERTY(double pathIcon MEMBER pathIcon CONSTANT)
    Q_PROPERTY(double pathIconFrame MEMBER pathIconFrame CONSTANT)
    Q_PROPERTY(double pathMarkFrame MEMBER pathMarkFrame CONSTANT)
    Q_PROPERTY(double pathStepSpacing MEMBER pathStepSpacing CONSTANT)
    Q_PROPERTY(double pathTitle MEMBER pathTitle CONSTANT)
    Q_PROPERTY(double pathDetail MEMBER pathDetail CONSTANT)
    Q_PROPERTY(double pathTextSpacing MEMBER pathTextSpacing CONSTANT)
    Q_PROPERTY(QColor pathLitFill READ pathLitFill CONSTANT)
    Q_PROPERTY(QColor pathFill MEMBER pathFill CONSTANT)
    Q_PROPERTY(double measuredSpacing MEMBER measuredSpacing CONSTANT)
    Q_PROPERTY(double measuredText MEMBER measuredText CONSTANT)
    Q_PROPERTY(double measuredPadding MEMBER measuredPadding CONSTANT)
    Q_PROPERTY(double measuredHeight MEMBER measuredHeight CONSTANT)
    Q_PROPERTY(QColor measuredFill READ measuredFill CONSTANT)
    Q_PROPERTY(double languagesSpacing MEMBER languagesSpacing CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double rowIcon MEMBER rowIcon CONSTANT)
    Q_PROPERTY(double rowIconFrame MEMBER rowIconFrame CONSTANT)
    Q_PROPERTY(double rowTitle MEMBER rowTitle CONSTANT)
    Q_PROPERTY(double rowDetail MEMBER rowDetail CONSTANT)
    Q_PROPERTY(double rowTextSpacing MEMBER rowTextSpacing CONSTANT)
    Q_PROPERTY(double rowGap MEMBER rowGap CONSTANT)
    Q_PROPERTY(double dictationSpacing MEMBER dictationSpacing CONSTANT)
    Q_PROPERTY(double dictationIcon MEMBER dictationIcon CONSTANT)
    Q_PROPERTY(double dictationText MEMBER dictationText CONSTANT)
    Q_PROPERTY(double dictationTop MEMBER dictationTop CONSTANT)
    Q_PROPERTY(double buttonSpacing MEMBER buttonSpacing CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize CONSTANT)
    Q_PROPERTY(double chevronLineWidth MEMBER chevronLineWidth CONSTANT)
    Q_PROPERTY(double listWidth MEMBER listWidth CONSTANT)
    Q_PROPERTY(double listHeight MEMBER listHeight CONSTANT)
    Q_PROPERTY(double arrowWidth MEMBER arrowWidth CONSTANT)
    Q_PROPERTY(double arrowHeight MEMBER arrowHeight CONSTANT)
    Q_PROPERTY(double searchHeight MEMBER searchHeight CONSTANT)
    Q_PROPERTY(double searchPadding MEMBER searchPadding CONSTANT)
    Q_PROPERTY(double searchSpacing MEMBER searchSpacing CONSTANT)
    Q_PROPERTY(double searchIcon MEMBER searchIcon CONSTANT)
    Q_PROPERTY(double searchText MEMBER searchText CONSTANT)
    Q_PROPERTY(double listPadding MEMBER listPadding CONSTANT)
    Q_PROPERTY(double listSpacing MEMBER listSpacing CONSTANT)
    Q_PROPERTY(double entryHeight MEMBER entryHeight CONSTANT)
    Q_PROPERTY(double entryPadding MEMBER entryPadding CONSTANT)
    Q_PROPERTY(double entryRadius MEMBER entryRadius CONSTANT)
    Q_PROPERTY(double entrySpacing MEMBER entrySpacing CONSTANT)
    Q_PROPERTY(double entryText MEMBER entryText CONSTANT)
    Q_PROPERTY(double entryCheck MEMBER entryCheck CONSTANT)
    Q_PROPERTY(double entryDetail MEMBER entryDetail CONSTANT)
    Q_PROPERTY(QColor entryHover MEMBER entryHover CONSTANT)
    Q_PROPERTY(QColor entryOn MEMBER entryOn CONSTANT)
    Q_PROPERTY(double emptySize MEMBER emptySize CONSTANT)
    Q_PROPERTY(double emptyPadding MEMBER emptyPadding CONSTANT)

public:
    using QObject::QObject;

    // Static and free of members, so the initialisers below can call it while the object is still
    // being built, in whatever order they stand. The opacity runs from 0 to 1; 0.06 gives an alpha
    // of about 15 out of 255.
    static QColor white(double opacity);
    // Built from Look::good() at each call rather than stored. The property is CONSTANT, so it
    // counts on that colour staying the same while the app runs.
    QColor pathLitFill() const;
    QColor measuredFill() const;
    // The up-down chevron at the end of a language button, in points: the
    // symbol's size, and its lines drawn bolder than the icon set's, to read
    // in the faint ink.
    static constexpr double chevronSize = 12;
    // Like chevronSize a compile-time constant, so C++ code can use it without an instance; QML
    // reads both through their properties as usual.
    static constexpr double chevronLineWidth = 1.5;

    // The sizes are doubles because some are half points, such as noteSize; an integer would cut
    // 12.5 to 12.
    double sectionSpacing = 12;
    double noteSize = 12.5;
    double pickerPadding = 4;
    double pickerSpacing = 4;
    double segmentHeight = 32;
    // Symbols here are smaller than the text they belong to: 11.5 with a title of 13, as the
    // microphone has 9.5 with 11.5 and a chip 9 with 12. A change to a text size calls for a look
    // at its symbol.
    double segmentSymbol = 11.5;
    double segmentTitle = 13;
    double segmentSpacing = 7;
    double cardSpacing = 14;
    double sayRowSpacing = 18;
    double statusSpacing = 6;
    double statusHeight = 72;
    // The largest text size in this class, one point above heardSize. TalkFace::say() also puts
    // the topic in the place of the heard words until the first ones arrive.
    double topicSize = 15;
    double hintSize = 12.5;
    double linkSpacing = 14;
    double recordingSpacing = 8;
    double elapsedSize = 13;
    double microphoneSize = 11.5;
    double microphoneSymbol = 9.5;
    double microphoneSpacing = 4;
    double heardSize = 14;
    double stepSpacing = 10;
    double stepNumberSize = 11;
    // Has to stay larger than stepNumberSize, or the number would touch its circle; 18 for a size
    // of 11 leaves 7 points, 3.5 on either side.
    double stepCircle = 18;
    double stepColumnSpacing = 8;
    double stepTitleSize = 13;
    double askSpacing = 12;
    double chatSpacing = 8;
    double chatLabelSpacing = 7;
    double chatMark = 13;
    // A mark of 13 centred in a frame of 20 has 3.5 points around it. Raising chatMark alone eats
    // into that margin.
    double chatMarkFrame = 20;
    // The white tile an AI's mark stands on in its chat button.
    QColor chatMarkFill = QColor(Qt::white);
    // Half of a 20-point frame is 10 and half of an 18-point one is 9, so a radius of 5 rounds the
    // corners without turning either into a circle.
    double markRadius = 5;
    double questionPadding = 10;
    double questionRadius = 9;
    double questionSize = 11.5;
    // Black, so it darkens the ground where the fills made with white() lighten it. At 0.3 the
    // ground keeps 70 percent of its brightness: a channel of 40 becomes 28.
    QColor questionFill = QColor::fromRgbF(0, 0, 0, 0.3F);
    // The symbols of the copy link and the paste button, before their text.
    double linkSymbol = 11;
    double linkSymbolSpacing = 6;
    double writeSpacing = 10;
    double writeEditorHeight = 130;
    // Lower than writeEditorHeight. TalkFace::of() shows the result only outside the Write way, so
    // the two heights don't have to add up on one page.
    double resultEditorHeight = 116;
    double chipSpacing = 7;
    double chipLabelSpacing = 5;
    double chipSymbol = 9;
    double chipText = 12;
    double chipPadding = 10;
    double chipHeight = 26;
    // For chips that can't be used now, such as a trait whose text TalkFace::write() already finds
    // in the talk. It stays above 0 so that the text can still be read.
    double chipDisabledOpacity = 0.35;
    // White at an opacity moves the ground that share of the way to full white: at 0.07 a channel
    // of 30 becomes about 46. The fill therefore follows whatever ground lies under it.
    QColor faintFill = white(0.07);
    double resultSpacing = 7;
    double headerSpacing = 6;
    double headerSymbol = 12;
    double headerTitle = 13;
    double headerDetail = 12;
    double editorText = 13;
    double editorPaddingH = 12;
    double editorPaddingV = 10;
    // Equal to editorPaddingH, so the text begins where the corner's curve has ended. A larger
    // radius would need more padding to keep the text clear of the curve.
    double editorRadius = 12;
    double pathSpacing = 10;
    double pathTop = 12;
    double arrowSize = 9;
    double pathIcon = 11;
    // Twice pathIcon, which leaves 5.5 points around a centred symbol.
    double pathIconFrame = 22;
    // For a step that carries an AI's mark; TalkFace::path() gives a step either a symbol or a
    // mark, never both.
    double pathMarkFrame = 18;
    double pathStepSpacing = 7;
    double pathTitle = 11.5;
    double pathDetail = 11;
    double pathTextSpacing = 1;
    // Fainter than pathLitFill(), which has an opacity of 0.16, so a lit step stands out by
    // strength as well as by colour.
    QColor pathFill = white(0.06);
    double measuredSpacing = 6;
    double measuredText = 11.5;
    double measuredPadding = 8;
    // Lower than chipHeight, in keeping with the smaller text: 11.5 in 22 here, 12 in 26 there.
    double measuredHeight = 22;
    double languagesSpacing = 10;
    double rowSpacing = 14;
    double rowIcon = 14;
    // An icon of 14 centred in 34 has 10 points around it, a wider margin than the path's icons
    // get.
    double rowIconFrame = 34;
    double rowTitle = 14;
    double rowDetail = 12.5;
    double rowTextSpacing = 3;
    double rowGap = 8;
    double dictationSpacing = 8;
    double dictationIcon = 11;
    double dictationText = 12;
    double dictationTop = 4;
    double buttonSpacing = 7;
    double listWidth = 290;
    double listHeight = 330;
    // The list's arrow, pointing up at the button it opened from.
    double arrowWidth = 18;
    // With a width of 18 each side climbs 8 over a run of 9, a little flatter than 45 degrees.
    // Changing one of the two alone changes that slope.
    double arrowHeight = 8;
    double searchHeight = 38;
    double searchPadding = 12;
    double searchSpacing = 8;
    double searchIcon = 12;
    double searchText = 13;
    double listPadding = 6;
    double listSpacing = 1;
    // Nine entries of 30 with eight gaps of listSpacing take 278 points. Adding listPadding twice
    // and searchHeight gives 328, just under listHeight's 330, so a change to one of these alters
    // how many entries fit.
    double entryHeight = 30;
    double entryPadding = 10;
    // Less than half of entryHeight, so an entry keeps straight sides between its rounded corners.
    double entryRadius = 7;
    double entrySpacing = 8;
    double entryText = 13;
    double entryCheck = 11;
    double entryDetail = 11.5;
    // Stronger than entryOn, so the entry under the pointer can be told from the one already
    // chosen.
    QColor entryHover = white(0.10);
    QColor entryOn = white(0.06);
    // For the text LanguagesModel::nothingFound() gives when a search leaves the list empty.
    double emptySize = 12.5;
    double emptyPadding = 20;
};
