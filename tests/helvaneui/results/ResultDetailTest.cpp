// The page of one result: the header and body of a revoked, shown and
// waiting result, the availability notes, the action bar's receipts and
// typed actions, the validation kept per result, and the page drawn
// offscreen from the sample results.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/results/ResultDetailLook.h"
#include "HelvaneUI/results/ResultDetailModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
namespace resultdetail {

using resultgallery::named;
using Availability = ResultAvailability::Case;
using Body = ResultDetailLook::Body;
using Scheme = platform::DesktopAppearance::ColorScheme;

// The base instant of the samples.
const QDateTime now = QDateTime(QDate(2026, 11, 27), QTime(9, 0), Qt::UTC);

// Starts from the operators sample and swaps only the availability, so a difference between two
// looks built this way comes from that field alone.
ResultRecord withAvailability(ResultAvailability availability) {
    ResultRecord record = ResultFixtures::operatorsRecord();
    record.availability = availability;
    return record;
}

// The revoked record is given full content on purpose: the look must drop the title, the as-of
// time and the note although the data is there. The second half builds the same page with the
// sample's own availability, which shows that these fields are otherwise filled.
TEST(ResultDetailLook, RevokedShowsNothingOfTheContent) {
    const ResultDetailLook look =
        ResultDetailLook::of(withAvailability(ResultAvailability(Availability::revoked)),
                             ResultFixtures::operatorsContent(), u"Brackwell"_s, RenderSurface::desktop, now);
    EXPECT_EQ(look.body, Body::revoked);
    // The shown page below adds a third part, Operators, to this line. That part comes from the
    // content's facets, so a revoked page has to leave it out as well.
    EXPECT_EQ(look.metaLine, u"Brackwell › Research"_s);
    EXPECT_EQ(look.title, std::nullopt);
    EXPECT_EQ(look.asOf, std::nullopt);
    EXPECT_EQ(look.note, std::nullopt);
    // The revision is still given for a revoked result; it is the one header detail besides the
    // meta line that this test expects to remain.
    EXPECT_EQ(look.revision, u"r1"_s);
    EXPECT_EQ(ResultDetailLook::revokedMessage(),
              u"Your access to this result was revoked. Nothing from it is shown."_s);

    const ResultDetailLook shown =
        ResultDetailLook::of(ResultFixtures::operatorsRecord(), ResultFixtures::operatorsContent(), u"Brackwell"_s,
                             RenderSurface::desktop, now);
    EXPECT_EQ(shown.body, Body::content);
    EXPECT_EQ(shown.metaLine, u"Brackwell › Research › Operators"_s);
    EXPECT_EQ(shown.title, u"European charter operators"_s);
    EXPECT_EQ(shown.asOf, u"as of 27 Nov 2026 08:20"_s);
    // A copy of the sample without a time and without facets. Both parts must vanish cleanly: no
    // as-of text at all, and a meta line that ends after Research with no dangling separator.
    ResultContent untimed = ResultFixtures::operatorsContent();
    untimed.asOf.reset();
    untimed.facets.clear();
    const ResultDetailLook bare =
        ResultDetailLook::of(ResultFixtures::operatorsRecord(), untimed, u"Brackwell"_s, RenderSurface::phone, now);
    EXPECT_EQ(bare.asOf, std::nullopt);
    EXPECT_EQ(bare.metaLine, u"Brackwell › Research"_s);
}

TEST(ResultDetailLook, NotesAndWaitingTitlesPerAvailability) {
    // The note is optional so that a case can demand no note at all, which is different from an
    // empty one.
    struct Case {
        ResultAvailability availability;
        std::optional<QString> note;
        QString waitingTitle;
    };
    // Only a pending upload changes the waiting title; the other cases share one. The last row
    // feeds in a word that is no known availability and expects a general note, not the raw word.
    const QList<Case> cases = {
        {ResultAvailability(Availability::available), std::nullopt, u"Waiting for the origin device"_s},
        {ResultAvailability(Availability::cachedStale), u"Cached copy · may be out of date"_s,
         u"Waiting for the origin device"_s},
        {ResultAvailability(Availability::originUnavailable), u"Origin device offline · waiting to reconnect"_s,
         u"Waiting for the origin device"_s},
        {ResultAvailability(Availability::pendingUpload), u"Still uploading from the runner"_s, u"Still arriving"_s},
        {ResultAvailability::unknown(u"teleported"_s), u"Availability unknown"_s, u"Waiting for the origin device"_s},
    };
    for (const Case& c : cases) {
        const ResultRecord record = withAvailability(c.availability);
        // The note is checked twice, once from the static function and once in the composed look,
        // so the two cannot drift apart.
        EXPECT_EQ(ResultDetailLook::availabilityNote(c.availability), c.note);
        const ResultDetailLook shown = ResultDetailLook::of(record, ResultFixtures::operatorsContent(), u"Brackwell"_s,
                                                            RenderSurface::desktop, now);
        EXPECT_EQ(shown.note, c.note);
        // Passing no content is what selects the waiting body here, whatever the availability in
        // the table. Even an availability that has a note, such as a stale cached copy, must leave
        // it out on this panel.
        const ResultDetailLook waiting =
            ResultDetailLook::of(record, std::nullopt, u"Brackwell"_s, RenderSurface::desktop, now);
        EXPECT_EQ(waiting.body, Body::waiting);
        EXPECT_EQ(waiting.waitingTitle, c.waitingTitle);
        EXPECT_EQ(waiting.note, std::nullopt) << "the waiting panel has no note";
        EXPECT_FALSE(ResultDetailLook::isRevoked(record));
    }
}

// The age is measured against the instant passed in, not the system clock, so the expected texts
// hold on whatever day the test runs.
TEST(ResultDetailLook, WaitingLineReadsTheCallersClock) {
    struct Case {
        QString updatedAt;
        QString line;
    };
    // With the clock at 09:00:00, 07:00:00 is two hours back and gives "2h ago", while 08:59:30 is
    // 30 seconds back and gives "just now". The third time has a fraction of a second, which
    // yields no age, so the line keeps only its second part and loses the separator too.
    const QList<Case> cases = {
        {u"2026-11-27T07:00:00Z"_s, u"Updated 2h ago · Research"_s},
        {u"2026-11-27T08:59:30Z"_s, u"Updated just now · Research"_s},
        {u"2026-11-27T07:00:00.5Z"_s, u"Research"_s},
    };
    for (const Case& c : cases) {
        ResultRecord record = ResultFixtures::operatorsRecord();
        record.updatedAt = c.updatedAt;
        EXPECT_EQ(ResultDetailLook::of(record, std::nullopt, u"B"_s, RenderSurface::desktop, now).waitingLine, c.line);
    }
}

TEST(ResultDetailLook, PaddingProvenanceAndReceiptLabels) {
    struct Case {
        RenderSurface surface;
        double padding;
        bool compact;
    };
    // Desktop alone gets the wide padding of 24 and the full provenance; phone and notch share 19
    // and the compact form.
    for (const Case& c : QList<Case>{
             {RenderSurface::desktop, 24, false}, {RenderSurface::phone, 19, true}, {RenderSurface::notch, 19, true}}) {
        const ResultDetailLook look =
            ResultDetailLook::of(ResultFixtures::operatorsRecord(), std::nullopt, u"B"_s, c.surface, now);
        EXPECT_EQ(look.horizontalPadding, c.padding);
        EXPECT_TRUE(look.showsProvenance);
        EXPECT_EQ(look.compactProvenance, c.compact);
    }
    ResultRecord record = ResultFixtures::operatorsRecord();
    // The id is the only thing changed from the record used in the loop, and content is absent in
    // both, so the id alone decides whether provenance is shown.
    record.resultId = u"r-1"_s;
    EXPECT_FALSE(ResultDetailLook::of(record, std::nullopt, u"B"_s, RenderSurface::desktop, now).showsProvenance);
    // The operation is the opposite of the receipt's present state: an unpinned record offers pin,
    // a pinned one unpin. Archive works the same way.
    EXPECT_EQ(ResultDetailLook::pinOp(record), ReceiptOp::pin());
    EXPECT_EQ(ResultDetailLook::archiveOp(record), ReceiptOp::archive());
    const ResultDetailLook plain = ResultDetailLook::of(record, std::nullopt, u"B"_s, RenderSurface::desktop, now);
    EXPECT_EQ(plain.pinLabel, u"Pin"_s);
    EXPECT_EQ(plain.archiveLabel, u"Archive"_s);
    EXPECT_EQ(plain.askHint, u"Adds this result, revision 1, to your conversation"_s);
    // Both flags are set on the same record, so the labels and the operations below must flip
    // together. A label that says Unpin while the operation still pins would fail here.
    record.receipt.pinned = true;
    record.receipt.archived = true;
    const ResultDetailLook kept = ResultDetailLook::of(record, std::nullopt, u"B"_s, RenderSurface::desktop, now);
    EXPECT_EQ(kept.pinLabel, u"Unpin"_s);
    EXPECT_EQ(kept.archiveLabel, u"Unarchive"_s);
    EXPECT_EQ(ResultDetailLook::pinOp(record), ReceiptOp::unpin());
    EXPECT_EQ(ResultDetailLook::archiveOp(record), ReceiptOp::unarchive());
}

// Feeds in one action of each kind, then a second openTask with another target. The result must
// keep the input order, and the repeated kind must survive, because the row filters by kind and
// does not remove duplicates.
TEST(ResultDetailLook, TypedRowKeepsSixKindsInOrder) {
    ValidatedPresentation presentation;
    for (const ActionKind kind : ActionKind::allCases()) {
        presentation.actions << ActionKindRef(kind, u"result:self"_s);
    }
    presentation.actions << ActionKindRef(ActionKind::openTask, u"task:other"_s);
    QStringList labels;
    for (const ActionKindRef& action : ResultDetailLook::typedActions(presentation)) {
        // Label and target are joined so that one list comparison checks the kind, the target and
        // the order at once.
        labels << action.kind.label() + u' ' + action.targetRef;
    }
    EXPECT_EQ(labels,
              (QStringList{u"Open file result:self"_s, u"Request revision result:self"_s,
                           u"Open connection result:self"_s, u"Open task result:self"_s,
                           u"Open automation result:self"_s, u"Refresh result:self"_s, u"Open task task:other"_s}));
    EXPECT_TRUE(ResultDetailLook::typedActions(std::nullopt).isEmpty());
    ValidatedPresentation covered;
    // These six kinds are the ones the row leaves out. A presentation made of nothing else
    // therefore gives an empty row, just as an absent presentation does.
    for (const ActionKind kind : {ActionKind::pin, ActionKind::archive, ActionKind::markRead, ActionKind::openResult,
                                  ActionKind::reviewSample, ActionKind::requestApproval}) {
        covered.actions << ActionKindRef(kind, u"result:self"_s);
    }
    EXPECT_TRUE(ResultDetailLook::typedActions(covered).isEmpty());
}

// Records each handler call as one line of text, so a test can compare the whole sequence of
// calls, including their order. The lambdas hold a pointer to this object, so it must stay in
// place and outlive whatever keeps the handler.
struct Heard {
    QStringList calls;
    ResultActionsHandler handler() {
        ResultActionsHandler actions;
        actions.open = [this](ResultRef ref) { calls << u"open "_s + ref.resultId; };
        actions.receipt = [this](QString id, ReceiptOp op) {
            calls << u"receipt %1 %2"_s.arg(id).arg(int(op.value()));
        };
        actions.askAbout = [this](ResultRef ref) { calls << u"ask %1 r%2"_s.arg(ref.resultId).arg(ref.revision); };
        actions.typed = [this](ActionKindRef action, ResultRef ref) {
            // Passing the three values in one arg call replaces the markers in a single pass, so a
            // percent sign inside a target is not taken for a marker.
            calls << u"typed %1 %2 %3"_s.arg(action.kind.rawValue(), action.targetRef, ref.resultId);
        };
        return actions;
    }
};

// Drives the model as the page's buttons would and reads back what the handler heard. The recorder
// is declared before the model and is thus destroyed after it, which keeps the captured pointer
// valid.
TEST(ResultDetailModel, ButtonsReachTheHandlerWithTheResult) {
    Heard heard;
    ResultDetailModel detail;
    detail.show(ResultFixtures::operatorsRecord(), ResultFixtures::operatorsContent(), u"Brackwell"_s,
                RenderSurface::desktop, now, heard.handler());
    EXPECT_EQ(detail.body(), u"content"_s);
    EXPECT_TRUE(detail.hasDescriptor());
    EXPECT_TRUE(detail.hasLog());
    const QVariantList typed = detail.typedActionButtons();
    // Stops the test on a wrong size, since the next lines index into the list.
    ASSERT_EQ(typed.size(), 2);
    EXPECT_EQ(typed[0].toMap().value(u"label"_s), u"Open file"_s);
    EXPECT_EQ(typed[1].toMap().value(u"label"_s), u"Request revision"_s);
    detail.askAbout();
    detail.togglePin();
    detail.toggleArchive();
    detail.markUnread();
    detail.runTyped(0);
    // There are two typed buttons, so index 5 is out of range and must be ignored without a call.
    // Six button calls therefore leave five entries in the list below.
    detail.runTyped(5);
    const QString id = ResultFixtures::operatorsId;
    // The typed entry carries the raw kind, open_artifact, and the action's own target, while the
    // button above showed the label Open file. The id at its end is that of the result on the
    // page.
    EXPECT_EQ(heard.calls,
              (QStringList{u"ask %1 r1"_s.arg(id), u"receipt %1 %2"_s.arg(id).arg(int(ReceiptOp::Case::pin)),
                           u"receipt %1 %2"_s.arg(id).arg(int(ReceiptOp::Case::archive)),
                           u"receipt %1 %2"_s.arg(id).arg(int(ReceiptOp::Case::markUnread)),
                           u"typed open_artifact artifact:shortlist %1"_s.arg(id)}));
}

// The model keeps its validation and repeats it only when its input changes; the counter makes
// that visible. The calls build on each other, so their order matters for the expected counts.
TEST(ResultDetailModel, ValidatesOncePerRecordAndContent) {
    ResultDetailModel detail;
    const ResultRecord record = ResultFixtures::operatorsRecord();
    const ResultContent content = ResultFixtures::operatorsContent();
    detail.show(record, content, u"Brackwell"_s, RenderSurface::desktop, now, {});
    // Only the clock moves, by 60 seconds. That must not count as new input, so the counter stays
    // at 1.
    detail.show(record, content, u"Brackwell"_s, RenderSurface::desktop, now.addSecs(60), {});
    EXPECT_EQ(detail.validations(), 1);
    ResultRecord pinned = record;
    // The receipt is part of the record, so pinning alone makes a different record and raises the
    // counter to 2.
    pinned.receipt.pinned = true;
    detail.show(pinned, content, u"Brackwell"_s, RenderSurface::desktop, now, {});
    EXPECT_EQ(detail.validations(), 2);
    EXPECT_EQ(detail.look().value(u"pinLabel"_s), u"Unpin"_s) << "the labels follow the receipt at once";

    // A descriptor of another revision is rejected: the renderer shows the
    // title, a line feed and the summary, and no typed action survives.
    ResultContent stale = content;
    // The record is at revision 1, so 7 cannot match it. The change is made on a copy, and the
    // original content stays usable for the case that follows.
    stale.descriptor->revision = 7;
    detail.show(record, stale, u"Brackwell"_s, RenderSurface::desktop, now, {});
    EXPECT_TRUE(detail.presentation()->rejected());
    EXPECT_EQ(detail.presentation()->fallbackText(), u"European charter operators\n24 operators found · 8 qualified"_s);
    EXPECT_TRUE(detail.typedActionButtons().isEmpty());

    ResultContent plain = content;
    // With no descriptor there is nothing to validate or reject. The summary then stands alone,
    // without the title that the fallback text of the rejected case puts before it.
    plain.descriptor.reset();
    plain.technicalLog.clear();
    detail.show(record, plain, u"Brackwell"_s, RenderSurface::desktop, now, {});
    EXPECT_FALSE(detail.hasDescriptor());
    EXPECT_FALSE(detail.hasLog());
    EXPECT_EQ(detail.summary(), u"24 operators found · 8 qualified"_s);
    EXPECT_TRUE(detail.typedActionButtons().isEmpty());
}

// One appearance to draw the page in. The name ends up both in the test's name and in the
// picture's file name, so it must be unique and made of letters, digits or underscores.
struct Look {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class ResultDetailRender : public ::testing::TestWithParam<Look> {};

// One view passes through three states in turn, so the later checks also prove that parts of the
// earlier page are hidden again, not merely that they start out hidden.
TEST_P(ResultDetailRender, DrawsShownRevokedAndWaitingPagesWithoutAWarning) {
    OffscreenWindow scene(R"(ResultDetailView { objectName: "detail"; anchors.fill: parent })", 520, 1100,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    QQuickItem* view = named(root, u"detail"_s);
    ASSERT_TRUE(view);
    // The model is the view's own, fetched through its property, so calling show on it updates the
    // page through the bindings. A missing property or another type gives null and ends the test
    // at the next check.
    auto* detail = qobject_cast<ResultDetailModel*>(view->property("detail").value<QObject*>());
    ASSERT_TRUE(detail);
    // The renderer is part of the file name, so pictures drawn with OpenGL and in software do not
    // overwrite each other.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    // Pending events are handled before the grab so that the picture shows the state just set. A
    // name comes out as, for example, detail-shown-darkLive-opengl. The ASSERT leaves only this
    // lambda; the checks after the call still run.
    const auto picture = [&](const QString& page) {
        testsupport::drainEvents();
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(testsupport::artefactPath(
            u"helvaneui-results"_s, u"detail-%1-%2-%3"_s.arg(page, QString::fromLatin1(GetParam().name), renderer))));
    };
    detail->show(ResultFixtures::operatorsRecord(), ResultFixtures::operatorsContent(), u"Brackwell"_s,
                 RenderSurface::desktop, now, {});
    picture(u"shown"_s);
    EXPECT_TRUE(named(root, u"detailTitle"_s)->isVisible());
    EXPECT_TRUE(named(root, u"detailPresentation"_s)->isVisible());
    EXPECT_TRUE(named(root, u"detailActions"_s)->isVisible());
    EXPECT_TRUE(named(root, u"detailTyped"_s)->isVisible());
    EXPECT_TRUE(named(root, u"detailLog"_s)->isVisible());
    EXPECT_FALSE(named(root, u"detailRevoked"_s)->isVisible());

    // Full content is passed again and the surface changes to phone, so the parts checked below
    // must be hidden because of the availability, not for want of data.
    detail->show(withAvailability(ResultAvailability(Availability::revoked)), ResultFixtures::operatorsContent(),
                 u"Brackwell"_s, RenderSurface::phone, now, {});
    picture(u"revoked"_s);
    EXPECT_TRUE(named(root, u"detailRevoked"_s)->isVisible());
    for (const char* hidden : {"detailTitle", "detailAsOf", "detailPresentation", "detailActions", "detailLog"}) {
        EXPECT_FALSE(named(root, QString::fromLatin1(hidden))->isVisible()) << hidden;
    }

    // A pending upload does have a note when content is shown. Here there is no content, so the
    // note must stay hidden and the waiting title says what is going on.
    detail->show(withAvailability(ResultAvailability(Availability::pendingUpload)), std::nullopt, u"Brackwell"_s,
                 RenderSurface::desktop, now, {});
    picture(u"waiting"_s);
    EXPECT_TRUE(named(root, u"detailWaiting"_s)->isVisible());
    EXPECT_EQ(named(root, u"detailWaitingTitle"_s)->property("text"), u"Still arriving"_s);
    EXPECT_FALSE(named(root, u"detailNote"_s)->isVisible());
}

// Covers both colour schemes, each live and static. The last argument names each run after its
// look, so a failure reads as darkStatic and not as an index.
INSTANTIATE_TEST_SUITE_P(Looks, ResultDetailRender,
                         ::testing::Values(Look{"darkLive", Scheme::dark, false},
                                           Look{"darkStatic", Scheme::dark, true},
                                           Look{"lightLive", Scheme::light, false},
                                           Look{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace resultdetail
}  // namespace
