/*
 * Converts matrices to and from the host's AIRealMatrix by copying a, b, c, d, tx and ty field for
 * field, with no flip or scaling. The other constructors forward to the library matrix.
 */
#include "aip/geo/TransformMatrix.h"

namespace zel::aip {

TransformMatrix::TransformMatrix() = default;
TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : zel::geo::TransformMatrix(a_, b_, c_, d_, tx_, ty_) {}
TransformMatrix::TransformMatrix(const TransformMatrix& o) : zel::geo::TransformMatrix(o) {}
TransformMatrix::TransformMatrix(const zel::geo::TransformMatrix& o) : zel::geo::TransformMatrix(o) {}
TransformMatrix::TransformMatrix(const AIRealMatrix& m)
    : zel::geo::TransformMatrix(m.a, m.b, m.c, m.d, m.tx, m.ty) {}
TransformMatrix::~TransformMatrix() = default;

TransformMatrix& TransformMatrix::operator=(const TransformMatrix& other) {
    zel::geo::TransformMatrix::operator=(other);
    return *this;
}

AIRealMatrix TransformMatrix::asAIRealMatrix() const {
    AIRealMatrix m;
    m.a = a;
    m.b = b;
    m.c = c;
    m.d = d;
    m.tx = tx;
    m.ty = ty;
    return m;
}

}  // namespace zel::aip
