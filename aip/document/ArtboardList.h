// The current document's artboard list, held for the length of one operation.
#pragma once
#include "aip/SuitePointers.h"

namespace zel::aip {

class ArtboardList {
public:
    ArtboardList() {
        if (sAIArtboard != nullptr && sAIArtboard->GetArtboardList(&list_) != kNoErr) list_ = nullptr;
    }
    ~ArtboardList() {
        if (list_ != nullptr && sAIArtboard != nullptr) sAIArtboard->ReleaseArtboardList(list_);
    }
    ArtboardList(const ArtboardList&) = delete;
    ArtboardList& operator=(const ArtboardList&) = delete;
    AIArtboardListRef get() const { return list_; }

private:
    AIArtboardListRef list_ = nullptr;
};

}  // namespace zel::aip
