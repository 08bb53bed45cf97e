// The colour walk of "AI Path Style Suite" (HOST.md, "The colour walk"): every colour a
// document's art paints with, in the walk's order, handed to a plug-in's callback, which may
// change it.
#pragma once
#include <sdk/ai_path_style.h>

#include <aihost/application.h>

namespace aihost::colorwalk {

// Walks the colours of `art` and the art it holds (null: of the current document's layers).
// Answers the first error of the callback, or 'PARM' for a changed record the art cannot
// take; `altered` tells whether a change was applied.
AIErr walk(Application& app, AIArtHandle art, AIVisitColorProc visit, void* userData, ASUInt32 flags, bool& altered);

}  // namespace aihost::colorwalk
