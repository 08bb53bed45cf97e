// zel::plat::PersistentVersionedData: a JSON object that carries a version number in
// "__vn" and a version string in "__vs", both added when missing.
#pragma once
#include <cstdint>
#include <string>

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat {

class PersistentVersionedData : public PersistentData {
public:
    // Takes over the caller's reference; members already there stay as they are.
    PersistentVersionedData(json::Node* node, PersistentDataType type);

    // The stored integer cut to 32 bits; 0 when missing.
    virtual std::int32_t versionNumber() const;
    // False when the member is missing or not a number.
    virtual bool setVersionNumber(std::int32_t number);
    virtual std::string versionString() const;
    // False when the member is missing or not a string.
    virtual bool setVersionString(const std::string& text);

protected:
    // Adds `member` (count 1, taken over) unless the key is present.
    void addIfMissing(json::Node* member);
};

}  // namespace zel::plat
