// Values crossing the bridge: a wrapped value owns a copy of the implementation object
// and caches its numbers, and the implementation accessor hands the implementation the
// numbers the client last wrote into the cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/ui/Color.h"
#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "aip/geo/TransformMatrix.h"
#include "core/detail/Bridge.h"
#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"
#include "core/ui/Color.h"

namespace {

using Numbers = std::vector<double>;

// The numbers of a value, read alike from the public value's cache and from its
// implementation (both name them the same), and written into the public cache.
struct XYFields {
    // Templated so the same reader works on the public value's cached fields and on the
    // implementation object, which use the same names.
    template <class V>
    static Numbers numbers(const V& v) { return {v.x, v.y}; }
    template <class V>
    static void setNumbers(V& v, const Numbers& n) {
        v.x = n[0];
        v.y = n[1];
    }
};

struct RectFields {
    template <class R>
    static Numbers numbers(const R& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }
    template <class R>
    static void setNumbers(R& r, const Numbers& n) {
        r.origin.x = n[0];
        r.origin.y = n[1];
        r.size.width = n[2];
        r.size.height = n[3];
    }
};

// One caching value class: its implementation built from numbers, its wrap function,
// and one operation that goes through the implementation, with its result for the
// `changed` numbers.
struct PointCase : XYFields {
    using Public = zel::core::Point;
    using Impl = zel::aip::Point;
    // For a point, changed is (3, 4) and offset(1, 0) moves x from 3 to 4.
    static inline const Numbers sample{1.5, -2}, changed{3, 4};
    static Impl make(const Numbers& n) { return Impl(n[0], n[1]); }
    static Public wrap(const Impl& impl) { return zel::core::wrapPoint(impl); }
    static double operation(const Public& p) { return p.offset(1, 0).x; }
    static constexpr double kOperationResult = 4;
};

struct ArtboardPointCase : XYFields {
    using Public = zel::core::ArtboardPoint;
    using Impl = zel::aip::ArtboardPoint;
    static inline const Numbers sample{-8, 0.25}, changed{3, 4};
    static Impl make(const Numbers& n) { return Impl(n[0], n[1]); }
    static Public wrap(const Impl& impl) { return zel::core::wrapArtboardPoint(impl); }
    // (3, 4) lies 5 from the origin: sqrt(9 + 16).
    static double operation(const Public& p) { return p.distanceTo(Public(0, 0)); }
    static constexpr double kOperationResult = 5;
};

// Sizes name their numbers width and height, so this case has its own readers; setNumbers writes
// only the public cache.
struct SizeCase {
    using Public = zel::core::Size;
    using Impl = zel::aip::Size;
    static inline const Numbers sample{2.5, 7}, changed{3, 4};
    static Impl make(const Numbers& n) { return Impl(n[0], n[1]); }
    static Public wrap(const Impl& impl) { return zel::core::wrapSize(impl); }
    template <class S>
    static Numbers numbers(const S& s) { return {s.width, s.height}; }
    static void setNumbers(Public& s, const Numbers& n) {
        s.width = n[0];
        s.height = n[1];
    }
    // Length of (3, 4) is 5, as for the point case.
    static double operation(const Public& s) { return s.length(); }
    static constexpr double kOperationResult = 5;
};

struct RectCase : RectFields {
    using Public = zel::core::Rect;
    using Impl = zel::aip::Rect;
    static inline const Numbers sample{1, 2, 30, 40}, changed{-1, 5, 3, 4};
    static Impl make(const Numbers& n) { return Impl(n[0], n[1], n[2], n[3]); }
    static Public wrap(const Impl& impl) { return zel::core::wrapRect(impl); }
    // Area of a 3 by 4 rectangle is 12; the origin (-1, 5) does not enter it.
    static double operation(const Public& r) { return r.area(); }
    static constexpr double kOperationResult = 12;
};

struct ArtboardRectCase : RectFields {
    using Public = zel::core::ArtboardRect;
    using Impl = zel::aip::ArtboardRect;
    static inline const Numbers sample{10, -20, 30, 40}, changed{-1, 5, 3, 4};
    static Impl make(const Numbers& n) { return Impl(zel::aip::ArtboardPoint(n[0], n[1]), zel::aip::Size(n[2], n[3])); }
    static Public wrap(const Impl& impl) { return zel::core::wrapArtboardRect(impl); }
    // Right edge is origin x plus width: -1 + 3 = 2.
    static double operation(const Public& r) { return r.right(); }
    static constexpr double kOperationResult = 2;
};

struct ColorCase {
    using Public = zel::core::Color;
    using Impl = zel::aip::Color;
    static inline const Numbers sample{0.1, 0.2, 0.3, 0.4}, changed{0.4, 0.4, 0.4, 1};
    static Impl make(const Numbers& n) { return Impl(n[0], n[1], n[2], n[3]); }
    static Public wrap(const Impl& impl) { return zel::core::wrapColor(impl); }
    template <class C>
    static Numbers numbers(const C& c) { return {c.red, c.green, c.blue, c.alpha}; }
    static void setNumbers(Public& c, const Numbers& n) {
        c.red = n[0];
        c.green = n[1];
        c.blue = n[2];
        c.alpha = n[3];
    }
    // Darkening by half takes red from 0.4 to 0.2.
    static double operation(const Public& c) { return c.darker(0.5).red; }
    static constexpr double kOperationResult = 0.2;
};

struct TransformMatrixCase {
    using Public = zel::core::TransformMatrix;
    using Impl = zel::aip::TransformMatrix;
    static inline const Numbers sample{1, 2, 3, 4, 5, 6}, changed{2, 0, 0, 3, 5, 6};
    static Impl make(const Numbers& n) { return Impl(n[0], n[1], n[2], n[3], n[4], n[5]); }
    static Public wrap(const Impl& impl) { return zel::core::wrapTransformMatrix(impl); }
    template <class M>
    static Numbers numbers(const M& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
    static void setNumbers(Public& m, const Numbers& n) {
        m.a = n[0];
        m.b = n[1];
        m.c = n[2];
        m.d = n[3];
        m.tx = n[4];
        m.ty = n[5];
    }
    // Determinant a*d - b*c = 2*3 - 0*0 = 6; tx and ty do not enter it.
    static double operation(const Public& m) { return m.determinant(); }
    static constexpr double kOperationResult = 6;
};

// Typed fixture: each check below runs once per case type in CachingValues.
template <class Case>
class WrappedValue : public ::testing::Test {};

using CachingValues = ::testing::Types<PointCase, SizeCase, ArtboardPointCase, RectCase, ArtboardRectCase, ColorCase,
                                       TransformMatrixCase>;

struct CaseName {
    template <class Case>
    static std::string GetName(int) {
        const std::string full = ::testing::internal::GetTypeName<Case>();
        // Keeps the text after the first "::", so each case is named by its bare struct name.
        return full.substr(full.find("::") + 2);  // drop the anonymous namespace
    }
};

}  // namespace

TYPED_TEST_SUITE(WrappedValue, CachingValues, CaseName);

// The source may go right after the wrap: the value holds its own copy (a shared or
// adopted object would be read after it is freed, or freed twice).
TYPED_TEST(WrappedValue, OwnsACopyAndCachesItsNumbers) {
    using Case = TypeParam;
    // The source lives on the heap and is freed right after the wrap, so any read through a shared
    // pointer would touch freed memory.
    auto source = std::make_unique<typename Case::Impl>(Case::make(Case::sample));
    const typename Case::Public wrapped = Case::wrap(*source);
    // The wrapped value's implementation is a different object from the source.
    EXPECT_NE(wrapped.impl(), source.get());
    source.reset();
    EXPECT_EQ(Case::numbers(wrapped), Case::sample);
    EXPECT_EQ(Case::numbers(*wrapped.impl()), Case::sample);
}

TYPED_TEST(WrappedValue, TheImplementationGetsTheChangedCacheBeforeEveryUse) {
    using Case = TypeParam;
    typename Case::Public wrapped = Case::wrap(Case::make(Case::sample));
    // Only the public cache is written here; the operation and the implementation read below show
    // the new numbers reached the implementation.
    Case::setNumbers(wrapped, Case::changed);
    EXPECT_DOUBLE_EQ(Case::operation(wrapped), Case::kOperationResult);
    EXPECT_EQ(Case::numbers(*wrapped.impl()), Case::changed);
}

// Angles are checked apart from the typed cases: changing or freeing the source after the wrap
// leaves the wrapped angle at 90 degrees.
TEST(WrappedAngle, OwnsACopy) {
    auto source = std::make_unique<zel::geo::Angle>(90, zel::geo::Angle::Degrees);
    const zel::core::Angle wrapped = zel::core::wrapAngle(*source);
    EXPECT_NE(wrapped.impl(), source.get());
    source->setValue(0, zel::geo::Angle::Radians);
    EXPECT_DOUBLE_EQ(wrapped.degrees(), 90);
    source.reset();
    EXPECT_DOUBLE_EQ(wrapped.degrees(), 90);
}
