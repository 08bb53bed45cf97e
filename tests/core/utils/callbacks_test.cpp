/*
 * Runs one shared check over two callback families, internal and public, each a base class plus a
 * templated type that calls a member function on a target. The check covers a non-const method, a
 * const method, a null target, and a clone that outlives its source. cloneCallback is checked to
 * return a separate heap copy that still reaches the same target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Callback.h"
#include "core/utils/Callback.h"

namespace {

// Counts calls to the non-const and const methods apart, so each step can tell which one ran;
// constant is mutable so look() can count while const.
struct Target {
    int plain = 0;
    mutable int constant = 0;
    void hit() { ++plain; }
    void look() const { ++constant; }
};

template <class Base, template <class> class Bound>
void checkCallbackFamily() {
    Target target;
    Bound<Target> plain(&target, &Target::hit);
    plain.execute();
    EXPECT_EQ(target.plain, 1);

    Bound<Target> constant(&target, &Target::look);
    constant.execute();
    EXPECT_EQ(target.constant, 1);
    EXPECT_EQ(target.plain, 1);

    // With a null target, execute must not call hit.
    Bound<Target> nobody(nullptr, &Target::hit);
    nobody.execute();  // a null target does nothing
    EXPECT_EQ(target.plain, 1);

    std::unique_ptr<Base> clone;
    {
        Bound<Target> original(&target, &Target::hit);
        // The caller owns the pointer clone returns, here handed to the unique_ptr.
        clone.reset(original.clone());
    }
    clone->execute();  // the clone outlives the callback it was made from
    EXPECT_EQ(target.plain, 2);
}

}  // namespace

TEST(Callback, InternalCallbacksRunTheirMethodOnTheTarget) {
    checkCallbackFamily<zel::utils::Callback, zel::utils::__Callback>();
}

TEST(Callback, PublicCallbacksBehaveTheSame) { checkCallbackFamily<zel::core::Callback, zel::core::__Callback>(); }

TEST(Callback, CloneCallbackMakesAnIndependentHeapCopy) {
    Target target;
    zel::core::__Callback<Target> local(&target, &Target::hit);
    std::unique_ptr<zel::core::Callback> copy(zel::core::cloneCallback(local));
    ASSERT_NE(copy.get(), &local);
    copy->execute();
    EXPECT_EQ(target.plain, 1);
}
