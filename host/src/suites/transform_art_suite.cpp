// "AI Transform Art Suite" 3: art moved, scaled and rotated by a matrix.
#include <sdk/ai_transform_art.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/suite.h>

#include "../art_edit.h"
#include "../art_transform.h"

namespace aihost {
namespace {

AIErr TransformArt(HostCall& call, AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, ASInt32 flags) {
    // The art must exist and the matrix must be non-null. Locked art is reported separately as
    // kLockedErr, and nothing changes in either case.
    if (!art_edit::find(call.app(), art) || !matrix) return kBadParameterErr;
    if (art_edit::locked(call.app(), art)) return kLockedErr;
    // lineScale and flags pass unchanged to transformArt, which works on the current artwork. The
    // art is marked modified only after the transform.
    transformArt(Documents::of(call.app()).artwork(), art, *matrix, lineScale, flags);
    art_edit::modified(call.app(), art);
    return kNoErr;
}

// The matrix is shown by its six values.
void recordTransformArt(HostCall& call, AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, ASInt32 flags) {
    // The trace lists the art, then a, b, c, d, tx and ty in that order, or the word null.
    // lineScale and flags follow in both cases.
    call.handle(art);
    if (matrix)
        call.real(matrix->a).real(matrix->b).real(matrix->c).real(matrix->d).real(matrix->tx).real(matrix->ty);
    else
        call.arg("null");
    call.real(lineScale).num(flags);
}

}  // namespace

namespace suites {
const SuiteDef& transformArtSuite() {
    using T = AITransformArtSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAITransformArtSuite, kAITransformArtSuiteVersion)
                                    .fn<&T::TransformArt, &TransformArt, &recordTransformArt>("TransformArt")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
