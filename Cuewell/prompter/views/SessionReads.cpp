/*
 * Turns the name of a changed session property into the set of value groups to read again. A
 * constant table pairs names with flags, and a linear search returns the flags of the first match,
 * so a name belongs in one row with its groups joined.
 */
#include "Cuewell/prompter/views/SessionReads.h"

namespace {

using Read = SessionReads::Read;
using Reads = SessionReads::Reads;

struct Reach {
    const char* property;
    Reads reads;
};

// The panel's measures follow the placement, the mode, focus and the
// explanation; the read-along rows follow the lines, the stage, the step
// back and the focus step.
const Reach reaches[] = {
    {"shown", Read::panel},
    {"active", Read::panel | Read::talk | Read::rows},
    {"focus", Read::panel},
    {"docked", Read::panel},
    {"placement", Read::panel},
    {"open", Read::panel},
    {"top", Read::panel},
    {"notchWidth", Read::panel},
    {"water", Read::water},
    {"lines", Read::line | Read::next | Read::rows},
    {"stage", Read::line | Read::rows},
    {"back", Read::line | Read::rows},
    {"waiting", Read::next | Read::rows},
    {"focusStep", Read::rows},
    {"talkAnswer", Read::talk},
    {"mode", Read::panel | Read::status | Read::talk},
    {"status", Read::status},
    {"heard", Read::status},
    {"scriptPart", Read::status},
    {"scriptPartCount", Read::status},
    {"listen", Read::switches},
    {"instant", Read::switches},
    {"watch", Read::switches},
    {"thinking", Read::switches},
    {"running", Read::switches},
    {"explanation", Read::explanation | Read::panel},
    {"explainsUnder", Read::explanation | Read::panel},
    {"micLevel", Read::mic},
    {"micOn", Read::mic},
    {"micVoice", Read::mic},
    {"spoken", Read::mic},
};

}  // namespace

SessionReads::Reads SessionReads::of(QByteArrayView name) {
    for (const Reach& reach : reaches) {
        // The comparison is by content and case: "explanation" gives explanation and panel, 256 +
        // 1 = 257, while "Explanation" matches no row.
        if (name == QByteArrayView(reach.property)) {
            return reach.reads;
        }
    }
    // An unlisted name costs a full re-read, all eleven bits or 2047. That includes own, which no
    // row of the table carries.
    return all();
}
