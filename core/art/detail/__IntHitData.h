// The private record of a public hit data: its own copy of an implementation hit data,
// neither shared nor registered.
#pragma once

namespace zel::aip { class HitData; }

namespace zel::core {

struct __IntHitData {
    __IntHitData() = default;
    __IntHitData(const __IntHitData&) = delete;
    __IntHitData& operator=(const __IntHitData&) = delete;
    virtual ~__IntHitData();

    zel::aip::HitData* impl = nullptr;  // owned
};

}  // namespace zel::core
