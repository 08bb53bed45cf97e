// zel::aip::TransformMatrix: the host-side matrix, adding the
// conversion with the host's real matrix record (six values copied unchanged).
#pragma once
#include <sdk/ai_types.h>

#include "core/geo/math/TransformMatrix.h"

namespace zel::aip {

class TransformMatrix : public zel::geo::TransformMatrix {
public:
    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(const TransformMatrix& other);
    TransformMatrix(const zel::geo::TransformMatrix& other);                  // TransformMatrixFromGeo
    explicit TransformMatrix(const AIRealMatrix& m);                         // TransformMatrixFromAIRealMatrix
    ~TransformMatrix() override;

    using zel::geo::TransformMatrix::operator=;
    TransformMatrix& operator=(const TransformMatrix& other);

    AIRealMatrix asAIRealMatrix() const;
};

}  // namespace zel::aip
