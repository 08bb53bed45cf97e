// "AI Real Bezier Suite" 4: exact cubic arithmetic on one segment (host/src/bezier.h).
// Parameters outside 0 to 1 are clamped; a null record or out pointer answers 'PARM'
// (Length and AdjustThroughPoint, which answer values, answer 0 and change nothing).
#include <sdk/ai_real_bezier.h>

#include "../bezier.h"

#include <aihost/suite.h>

namespace aihost {
namespace {

bezier::Cubic cubic(const AIRealBezier& b) { return {b.p0, b.p1, b.p2, b.p3}; }
AIRealBezier record(const bezier::Cubic& c) { return {c.p0, c.p1, c.p2, c.p3}; }

AIErr Evaluate(HostCall& call, const AIRealBezier* b, AIReal t, AIRealPoint* point) {
    if (!b || !point) return kBadParameterErr;
    *point = bezier::evaluate(cubic(*b), t);
    call.outReal(point->h).outReal(point->v);
    return kNoErr;
}

AIErr Divide(HostCall& call, const AIRealBezier* b, AIReal t, AIRealBezier* first, AIRealBezier* second) {
    if (!b || !first || !second) return kBadParameterErr;
    const auto [a, c] = bezier::divide(cubic(*b), t);
    *first = record(a);
    *second = record(c);
    call.outReal(first->p3.h).outReal(first->p3.v);
    return kNoErr;
}

Answer<AIReal> Length(HostCall& call, const AIRealBezier* b, AIReal flatness) {
    if (!b) return {0, kBadParameterErr};
    const AIReal length = bezier::length(cubic(*b), flatness);
    call.outReal(length);
    return {length, kNoErr};
}

// Answers 0: the curve passes through the point (left as it is at t = 0 or 1).
Answer<ASInt16> AdjustThroughPoint(HostCall& call, AIRealBezier* b, AIRealPoint point, AIReal t) {
    if (!b) return {0, kBadParameterErr};
    bezier::Cubic c = cubic(*b);
    bezier::adjustThroughPoint(c, point, t);
    *b = record(c);
    call.outReal(b->p1.h).outReal(b->p1.v).outReal(b->p2.h).outReal(b->p2.v);
    return {0, kNoErr};
}

// The total length is the caller's: at or beyond it the answer is 1.
AIErr TAtLength(HostCall& call, const AIRealBezier* b, AIReal length, AIReal totalLength, AIReal flatness, AIReal* t) {
    if (!b || !t) return kBadParameterErr;
    *t = length >= totalLength && totalLength > 0 ? 1 : bezier::tAtLength(cubic(*b), length, flatness);
    call.outReal(*t);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& realBezierSuite() {
    using T = AIRealBezierSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIRealBezierSuite, kAIRealBezierSuiteVersion)
                                    .fn<&T::Evaluate, &Evaluate>("Evaluate")
                                    .fn<&T::Divide, &Divide>("Divide")
                                    .fn<&T::Length, &Length>("Length")
                                    .fn<&T::AdjustThroughPoint, &AdjustThroughPoint>("AdjustThroughPoint")
                                    .fn<&T::TAtLength, &TAtLength>("TAtLength")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
