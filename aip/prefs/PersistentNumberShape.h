// The common part of the value shapes stored as a few number members: binding adds each
// missing member with its default and keeps a wrapper of it; a member held by another
// kind stays in the tree and the shape works on a detached default instead.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat {
class PersistentDictionary;
class PersistentNumber;
}  // namespace zel::plat

namespace zel::aip {

struct NumberMember {
    const char* key;
    double fallback;
};

class PersistentNumberShape : public plat::PersistentData {
public:
    ~PersistentNumberShape() override;

protected:
    // Takes over the caller's reference to `node` and binds the members in order.
    PersistentNumberShape(json::Node* node, plat::PersistentDataType type, std::initializer_list<NumberMember> members);

    double real(std::size_t index) const;
    // Stores every value in member order, also after a failed one; true when all succeed.
    bool store(std::initializer_list<double> values);

private:
    plat::PersistentDictionary* inner_;
    std::vector<plat::PersistentNumber*> numbers_;
};

}  // namespace zel::aip
