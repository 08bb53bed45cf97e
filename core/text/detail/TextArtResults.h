// Public text arts over the text arts the implementation hands up: each gets a private art
// record of its own, outside the registry, which the public text art deletes.
#pragma once
#include <memory>
#include <vector>

#include "core/utils/Vector.h"

namespace zel::aip { class TextArt; }

namespace zel::core {

class TextArt;

namespace detail {

// Takes and deletes the implementation text art; null for null or an art-less one.
std::unique_ptr<TextArt> publicTextArt(zel::aip::TextArt* handedUp);
// Takes and deletes the list and every text art in it; art-less ones are left out.
std::vector<std::shared_ptr<TextArt>> publicTextArts(utils::Vector<zel::aip::TextArt*>* handedUp);

}  // namespace detail
}  // namespace zel::core
