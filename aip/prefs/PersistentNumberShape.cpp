/*
 * Wraps a node's number members in a platform dictionary and keeps one number wrapper per member,
 * in the order the constructor was given. Subclasses read and write the members by that index.
 */
#include "aip/prefs/PersistentNumberShape.h"

#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::aip {

PersistentNumberShape::PersistentNumberShape(json::Node* node, plat::PersistentDataType type,
                                             std::initializer_list<NumberMember> members)
    : PersistentData(node, type), inner_(new plat::PersistentDictionary(json::Node::retainIfAny(node))) {
    // `numbers_` gets one entry per listed member, in order, so index i always refers to the i-th
    // key.
    for (const NumberMember& member : members) numbers_.push_back(inner_->getOrAddReal(member.key, member.fallback));
}

PersistentNumberShape::~PersistentNumberShape() {
    for (plat::PersistentNumber* number : numbers_) delete number;
    delete inner_;
}

double PersistentNumberShape::real(std::size_t index) const { return numbers_[index]->realValue(); }

bool PersistentNumberShape::store(std::initializer_list<double> values) {
    bool stored = true;
    std::size_t index = 0;
    // Placing `setReal` before the `&&` keeps every store running after a failure. For example, if
    // the first store fails, the second is still written and the result is false.
    for (double value : values) stored = numbers_[index++]->setReal(value) && stored;
    return stored;
}

}  // namespace zel::aip
