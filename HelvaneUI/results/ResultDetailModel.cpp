/*
 * Holds one result as last shown and derives from it everything the page reads. A call to show
 * stores the inputs, builds the look, validates the content's descriptor when the record or
 * content differs, passes the outcome to the nested presentation model and then signals once. The
 * getters read only that stored state, so before the first show they answer from default members.
 * Button methods go the other way: they take the identity from the stored record and call the
 * host's handler, leaving the stored state as it was until the host shows again.
 */
#include "ResultDetailModel.h"

#include "HelvaneKit/results/PresentationValidator.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/foundation/ViewStateVariant.h"
#include "HelvaneUI/results/CatalogueState.h"
#include "HelvaneUI/results/SurfaceText.h"

using namespace Qt::StringLiterals;

ResultDetailModel::ResultDetailModel(QObject* parent) : QObject(parent), presentation_(this) {}

void ResultDetailModel::show(const ResultRecord& record, const std::optional<ResultContent>& content,
                             const QString& projectName, RenderSurface surface, const QDateTime& now,
                             ResultActionsHandler actions) {
    // Must be worked out before the assignments below, which would make the comparison true each
    // time. The count check keeps a first call from matching the default-constructed members.
    // Surface, project name and time are left out because validation doesn't take them.
    const bool sameResult = validations_ > 0 && record == record_ && content == content_;
    record_ = record;
    content_ = content;
    surface_ = surface;
    actions_ = std::move(actions);
    look_ = ResultDetailLook::of(record, content, projectName, surface, now);
    if (!sameResult) {
        // Cleared first, so a record that has become revoked, or content that has lost its
        // descriptor, doesn't keep the earlier presentation.
        validated_.reset();
        if (content && content->descriptor && !ResultDetailLook::isRevoked(record)) {
            validated_ = PresentationValidator::validate(*content->descriptor, record, content->data);
        }
        // Goes up for each changed record or content, even when there was no descriptor to
        // validate; sameResult needs it above zero after the first call.
        ++validations_;
    }
    typed_ = ResultDetailLook::typedActions(validated_);
    // content has a value here: validated_ is set only with content and kept only while the new
    // content equals the old. This runs for an unchanged result too, since the surface may differ.
    if (validated_) {
        presentation_.show(*validated_, content->data, surface, content->title + u'\n' + content->shortSummary);
    }
    // Comes last, so a handler reading the getters finds the look, actions and presentation all
    // from the same call.
    emit shown();
}

QString ResultDetailModel::body() const {
    switch (look_.body) {
    case ResultDetailLook::Body::revoked:
        return u"revoked"_s;
    case ResultDetailLook::Body::content:
        return u"content"_s;
    case ResultDetailLook::Body::waiting:
        return u"waiting"_s;
    }
    // Reached only by a value outside the three enumerators; with no default case, a compiler can
    // warn when an enumerator is added.
    return u"waiting"_s;
}

QVariantMap ResultDetailModel::look() const {
    // Each optional becomes a flag and a plain string: an absent note gives hasNote false and note
    // "", which differs from a present but empty note.
    return {
        {u"horizontalPadding"_s, look_.horizontalPadding},
        {u"metaLine"_s, look_.metaLine},
        {u"showsProvenance"_s, look_.showsProvenance},
        {u"compactProvenance"_s, look_.compactProvenance},
        {u"hasTitle"_s, look_.title.has_value()},
        {u"title"_s, look_.title.value_or(QString())},
        {u"revision"_s, look_.revision},
        {u"hasAsOf"_s, look_.asOf.has_value()},
        {u"asOf"_s, look_.asOf.value_or(QString())},
        {u"hasNote"_s, look_.note.has_value()},
        {u"note"_s, look_.note.value_or(QString())},
        {u"pinLabel"_s, look_.pinLabel},
        {u"archiveLabel"_s, look_.archiveLabel},
        {u"markUnreadLabel"_s, surfaceText("Mark unread")},
        {u"askLabel"_s, surfaceText("Ask about this")},
        {u"askSymbol"_s, symbolName("bubble.left")},
        {u"askHint"_s, look_.askHint},
        {u"waitingTitle"_s, look_.waitingTitle},
        {u"waitingText"_s, surfaceText("This result's content lives on the device that produced it and isn't cached "
                                       "here. It will open when that device reconnects — nothing is re-run.")},
        {u"waitingLine"_s, look_.waitingLine}};
}

QVariantMap ResultDetailModel::revokedState() {
    return viewstatevariant::toVariant(ViewState<bool>::denied(ResultDetailLook::revokedMessage()));
}

// Each call allocates a new payload, and payloads compare by pointer, so two reads are unequal
// even for the same lines.
ResultPayloadValue ResultDetailModel::log() const {
    return ResultPayloadValue(ResultData{DiagnosticsData(content_ ? content_->technicalLog : QStringList(), false)});
}

QVariantList ResultDetailModel::typedActionButtons() const {
    QVariantList buttons;
    for (qsizetype i = 0; i < typed_.size(); ++i) {
        // The index is the position in typed_, which runTyped takes back; it refers to the list of
        // the latest show.
        buttons << QVariantMap{{u"label"_s, typed_[i].kind.label()}, {u"index"_s, int(i)}};
    }
    return buttons;
}

ResultRef ResultDetailModel::reference() const {
    return ResultRef{record_.resultId, record_.revision, record_.projectId};
}

void ResultDetailModel::askAbout() const {
    actions_.askAbout(reference());
}

void ResultDetailModel::togglePin() const {
    // The operation is worked out from the record as last shown, so two presses before the next
    // show both start from the same pinned state.
    actions_.receipt(record_.resultId, ResultDetailLook::pinOp(record_));
}

void ResultDetailModel::toggleArchive() const {
    actions_.receipt(record_.resultId, ResultDetailLook::archiveOp(record_));
}

void ResultDetailModel::markUnread() const {
    actions_.receipt(record_.resultId, ReceiptOp::markUnread());
}

void ResultDetailModel::runTyped(int index) const {
    // With three actions, 0 to 2 run and -1 or 3 does nothing.
    if (index >= 0 && index < typed_.size()) {
        actions_.typed(typed_[index], reference());
    }
}

QVariantMap ResultDetailModel::colours(const Palette& palette) {
    return {{u"background"_s, palette.background},
            {u"primary"_s, palette.primary},
            {u"secondary"_s, palette.secondary},
            {u"muted"_s, palette.muted},
            {u"warning"_s, palette.warning},
            {u"spacing"_s, ResultDetailLook::spacing},
            {u"verticalPadding"_s, ResultDetailLook::verticalPadding},
            {u"headerSpacing"_s, ResultDetailLook::headerSpacing},
            {u"badgeRowSpacing"_s, ResultDetailLook::badgeRowSpacing},
            {u"noteSpacing"_s, ResultDetailLook::noteSpacing},
            {u"barSpacing"_s, ResultDetailLook::barSpacing},
            {u"barTop"_s, ResultDetailLook::barTop},
            {u"waitingSpacing"_s, ResultDetailLook::waitingSpacing},
            {u"metaFont"_s, Fonts::meta()},
            {u"monoFont"_s, Fonts::mono()},
            {u"titleFont"_s, Fonts::font(ResultDetailLook::titleSize, QFont::Medium)},
            {u"summaryFont"_s, Fonts::font(ResultDetailLook::summarySize, QFont::DemiBold)},
            {u"waitingTitleFont"_s, Fonts::font(ResultDetailLook::waitingTitleSize, QFont::DemiBold)}};
}
