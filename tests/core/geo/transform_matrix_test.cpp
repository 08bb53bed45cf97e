// Transform matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "aip/geo/TransformMatrix.h"
#include "core/geo/Angle.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"

using zel::core::Angle;
using zel::core::TransformMatrix;

namespace {
// Compares all six fields exactly.
void expectMatrix(const TransformMatrix& m, double a, double b, double c, double d, double tx, double ty) {
    EXPECT_EQ(m.a, a);
    EXPECT_EQ(m.b, b);
    EXPECT_EQ(m.c, c);
    EXPECT_EQ(m.d, d);
    EXPECT_EQ(m.tx, tx);
    EXPECT_EQ(m.ty, ty);
}
Angle deg(double v) { return Angle(v, Angle::Degrees); }
}  // namespace

// translate(10, 20) stores ty = -20 because the y argument is negated. setTranslation replaces tx
// and ty and leaves a through d as they were, so a stays 2.
TEST(MatrixValue, IdentityAndTranslation) {
    TransformMatrix m;
    expectMatrix(m, 1, 0, 0, 1, 0, 0);
    EXPECT_TRUE(m.isIdentity());
    m.translate(10, 20);
    expectMatrix(m, 1, 0, 0, 1, 10, -20);
    TransformMatrix s;
    s.a = 2;
    s.setTranslation(10, 20);
    expectMatrix(s, 2, 0, 0, 1, 10, -20);
    s.setIdentity();
    EXPECT_TRUE(s.isIdentity());
}

// A 90-degree rotation gives exactly 0, 1, -1, 0. Reflecting about 0 degrees flips y only, and
// reflecting about 45 degrees swaps the axes. setRotation and setReflection replace the linear
// part but keep tx, and setScale writes only a and d, so b stays 1.
TEST(MatrixValue, RotationAndReflectionAreExact) {
    TransformMatrix m;
    m.rotate(deg(90));
    expectMatrix(m, 0, 1, -1, 0, 0, 0);
    TransformMatrix r;
    r.reflect(deg(0));
    expectMatrix(r, 1, 0, 0, -1, 0, 0);
    TransformMatrix r45;
    r45.reflect(deg(45));
    EXPECT_EQ(r45.a, 0);
    EXPECT_EQ(r45.b, 1);
    EXPECT_EQ(r45.c, 1);
    EXPECT_EQ(r45.d, 0);
    TransformMatrix sr;
    sr.tx = 5;
    sr.setRotation(deg(90));
    expectMatrix(sr, 0, 1, -1, 0, 5, 0);
    sr.setReflection(deg(45));
    EXPECT_EQ(sr.a, 0);
    EXPECT_EQ(sr.b, 1);
    EXPECT_EQ(sr.c, 1);
    EXPECT_EQ(sr.tx, 5);
    sr.setScale(3, 4);
    EXPECT_EQ(sr.a, 3);
    EXPECT_EQ(sr.d, 4);
    EXPECT_EQ(sr.b, 1);
}

// Each in-place step applies after the existing transform. Scale then translate leaves the
// translation unscaled at (1, -1), while translate then scale scales it to (2, -3).
TEST(MatrixValue, ProductOrder) {
    TransformMatrix m;
    m.scale(2, 3);
    m.translate(1, 1);
    expectMatrix(m, 2, 0, 0, 3, 1, -1);
    TransformMatrix n;
    n.translate(1, 1);
    n.scale(2, 3);
    expectMatrix(n, 2, 0, 0, 3, 2, -3);
    // operator* is this × m (this first); concat and *= agree.
    TransformMatrix s;
    s.scale(2, 3);
    TransformMatrix t;
    t.translate(1, 1);
    expectMatrix(s * t, 2, 0, 0, 3, 1, -1);
    expectMatrix(t * s, 2, 0, 0, 3, 2, -3);
    TransformMatrix u(s);
    u *= t;
    expectMatrix(u, 2, 0, 0, 3, 1, -1);
    TransformMatrix v(s);
    v.concat(t);
    EXPECT_TRUE(u == v);
}

// The determinant is a*d - c*b = 8 - 3 = 5. The singularity threshold lies between 0.0000005 and
// 0.000002.
TEST(MatrixValue, DeterminantAndSingularity) {
    TransformMatrix m;
    m.a = 2;
    m.b = 1;
    m.c = 3;
    m.d = 4;
    EXPECT_EQ(m.determinant(), 4 * 2 - 3 * 1);
    EXPECT_FALSE(m.isSingular());
    m.a = 0.0000005;
    m.b = 0;
    m.c = 0;
    m.d = 1;
    EXPECT_TRUE(m.isSingular());  // determinant 0.0000005
    m.a = 0.000002;
    EXPECT_FALSE(m.isSingular());
}

TEST(MatrixValue, InversionWithSingularityTest) {
    TransformMatrix m;
    m.rotate(deg(30));
    m.scale(2, 0.5);
    m.translate(7, -3);
    TransformMatrix inv;
    ASSERT_TRUE(m.invert(inv));
    TransformMatrix product = m * inv;
    EXPECT_NEAR(product.a, 1, 1e-12);
    EXPECT_NEAR(product.b, 0, 1e-12);
    EXPECT_NEAR(product.c, 0, 1e-12);
    EXPECT_NEAR(product.d, 1, 1e-12);
    EXPECT_NEAR(product.tx, 0, 1e-12);
    EXPECT_NEAR(product.ty, 0, 1e-12);

    // A singular matrix: the core output keeps its values; geo and host outputs
    // become the identity.
    TransformMatrix singular;
    singular.scale(0, 1);
    TransformMatrix out;
    out.a = 9;
    out.tx = 4;
    EXPECT_FALSE(singular.invert(out));
    EXPECT_EQ(out.a, 9);
    EXPECT_EQ(out.tx, 4);
    zel::geo::TransformMatrix geoOut(9, 9, 9, 9, 9, 9);
    EXPECT_FALSE(zel::geo::TransformMatrix(0, 0, 0, 1, 0, 0).invert(geoOut));
    EXPECT_TRUE(geoOut.isIdentity());
    zel::aip::TransformMatrix hostOut(9, 9, 9, 9, 9, 9);
    EXPECT_FALSE(zel::aip::TransformMatrix(0, 0, 0, 1, 0, 0).invert(hostOut));
    EXPECT_TRUE(hostOut.isIdentity());

    // The inverse of scale (2, 4) with translation (6, 8) has a = 0.5 and d = 0.25, with tx = -6 *
    // 0.5 = -3 and ty = -8 * 0.25 = -2.
    zel::geo::TransformMatrix g(2, 0, 0, 4, 6, 8);
    zel::geo::TransformMatrix gi;
    ASSERT_TRUE(g.invert(gi));
    EXPECT_EQ(gi.a, 0.5);
    EXPECT_EQ(gi.d, 0.25);
    EXPECT_EQ(gi.tx, -3);
    EXPECT_EQ(gi.ty, -2);
    // In place.
    ASSERT_TRUE(g.invert(g));
    EXPECT_EQ(g.a, 0.5);
}

// Equality is exact: a ty of 1e-300 makes the matrices unequal. A NaN field makes a matrix unequal
// to itself and not the identity.
TEST(MatrixValue, EqualityAndNaN) {
    TransformMatrix a;
    TransformMatrix b;
    EXPECT_TRUE(a == b);
    b.ty = 1e-300;
    EXPECT_TRUE(a != b);
    TransformMatrix n;
    n.c = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(n == n);
    EXPECT_FALSE(n.isIdentity());
}

// Assignment copies all six fields, and self-assignment keeps them. Fields written directly reach
// impl().
TEST(MatrixValue, AssignmentAndFields) {
    TransformMatrix a;
    a.a = 3;
    a.ty = 7;
    TransformMatrix b;
    b = a;
    expectMatrix(b, 3, 0, 0, 1, 0, 7);
    b = b;
    expectMatrix(b, 3, 0, 0, 1, 0, 7);
    EXPECT_EQ(b.impl()->ty, 7);
    b.tx = 2;
    EXPECT_EQ(b.impl()->tx, 2);
}

// The AIRealMatrix round trip is exact for every field, with no sign change on b or ty.
TEST(MatrixHost, RealMatrixRoundTrip) {
    const AIRealMatrix in{1.5, -2.25, 3.125, 4e-7, -1e10, 0.1};
    zel::aip::TransformMatrix impl(in);
    TransformMatrix pub(impl);
    expectMatrix(pub, 1.5, -2.25, 3.125, 4e-7, -1e10, 0.1);
    const AIRealMatrix out = pub.impl()->asAIRealMatrix();
    EXPECT_EQ(out.a, in.a);
    EXPECT_EQ(out.b, in.b);
    EXPECT_EQ(out.c, in.c);
    EXPECT_EQ(out.d, in.d);
    EXPECT_EQ(out.tx, in.tx);
    EXPECT_EQ(out.ty, in.ty);
}
