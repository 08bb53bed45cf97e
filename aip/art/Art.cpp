// Construction, identity and lifetime of the implementation art.
#include "aip/art/Art.h"

#include <cstring>

#include "aip/SuiteList.h"
#include "aip/art/ArtPlacement.h"
#include "aip/art/ArtSuites.h"
#include "aip/art/PathArt.h"
#include "aip/art/UID.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace zel::aip {

Art::Art(AIArtHandle handle) {
    // Acquired before any member function can call through a suite pointer.
    ensureSuites();
    // Not checked with the host: the object stays valid until dispose or a failed isValid.
    handle_ = handle;
}

Art::Art(std::int16_t hostType, std::int16_t order, const Art* prep) {
    ensureSuites();
    AIArtHandle made = nullptr;
    // placeArt turns the placement into a host order and prep handle and calls back; the lambda
    // fails when the art suite is missing.
    const bool placed = placeArt(order, prep, [&](ASInt16 hostOrder, AIArtHandle hostPrep) {
        return sAIArt != nullptr && sAIArt->NewArt(hostType, hostOrder, hostPrep, &made) == kNoErr;
    });
    // Both tests are needed, because the host could report success without giving a handle.
    if (placed && made != nullptr) {
        handle_ = made;
    } else {
        valid_ = false;
    }
}

Art::~Art() {
    // Returns the one use this object holds; the host art itself is left alone.
    if (dictionary_ != nullptr) zel::core::releaseIllustratorDictionary(dictionary_);
}

IllustratorDictionary* Art::dictionaryCache() const {
    // Without a handle nothing is fetched or cached, so every call returns null until a handle
    // exists.
    if (dictionary_ == nullptr && artHandle() != nullptr) dictionary_ = IllustratorDictionary::forArt(artHandle());
    return dictionary_;
}

IllustratorDictionary* Art::dictionary() const {
    IllustratorDictionary* cached = dictionaryCache();
    // The cache keeps its own use, so the caller must release only the use added here.
    if (cached != nullptr) cached->retain();
    return cached;
}

void Art::ensureSuites() {
    aip::ensureSuites({
        {kAIArtSuite, kAIArtSuiteVersion, &sAIArt},
        {kAIArtStyleSuite, kAIArtStyleSuiteVersion, &sAIArtStyle},
        {kAIExpandSuite, kAIExpandSuiteVersion, &sAIExpand},
        {kAIGroupSuite, kAIGroupSuiteVersion, &sAIGroup},
        {kAIIsolationModeSuite, kAIIsolationModeSuiteVersion, &sAIIsolationMode},
        {kAIMatchingArtSuite, kAIMatchingArtSuiteVersion, &sAIMatchingArt},
        {kAIMdMemorySuite, kAIMdMemorySuiteVersion, &sAIMdMemory},
        {kAIPatternSuite, kAIPatternSuiteVersion, &sAIPattern},
        {kAIPluginGroupSuite, kAIPluginGroupSuiteVersion, &sAIPluginGroup},
        {kAISymbolSuite, kAISymbolSuiteVersion, &sAISymbol},
        {kAITransformArtSuite, kAITransformArtSuiteVersion, &sAITransformArt},
        {kAIUUIDSuite, kAIUUIDSuiteVersion, &sAIUUID},
    });
}

AIArtHandle Art::artHandle() const { return handle_; }

void* Art::safeHandle() const {
    AISafeArtHandle safe = nullptr;
    // Null on any failure, including an invalid object.
    if (!valid_ || sAIArt == nullptr || sAIArt->GetSafeArtHandle(handle_, &safe) != kNoErr) return nullptr;
    return safe;
}

std::array<std::uint8_t, 16> Art::uuid() const {
    std::array<std::uint8_t, 16> bytes{};
    AIUUID hostUUID{};
    // On failure, the value-initialized array is returned as it is.
    if (!valid_ || sAIUUID == nullptr || sAIUUID->GetArtUUID(handle_, &hostUUID) != kNoErr) return bytes;
    // Guarantees the memcpy copies exactly the whole host record.
    static_assert(sizeof(hostUUID) == 16);
    std::memcpy(bytes.data(), &hostUUID, bytes.size());
    return bytes;
}

std::string Art::uuidString() const {
    AIUUID hostUUID{};
    // An empty string stands for any failure.
    if (!valid_ || sAIUUID == nullptr || sAIUUID->GetArtUUID(handle_, &hostUUID) != kNoErr) return {};
    std::vector<std::uint8_t> bytes(16);
    std::memcpy(bytes.data(), &hostUUID, bytes.size());
    return zel::plat::uuidToString(bytes);
}

std::unique_ptr<Art> Art::clone() const {
    // Safe to share the handle, because neither object disposes the art when destroyed; the path
    // and dictionary caches start empty in the copy.
    auto copy = std::make_unique<Art>(handle_);
    copy->valid_ = valid_;
    return copy;
}

bool Art::dispose() {
    if (!valid_) return false;
    // Cleared first: the art is gone for this object whatever the host answers.
    valid_ = false;
    return sAIArt != nullptr && sAIArt->DisposeArt(handle_) == kNoErr;
}

std::unique_ptr<Art> Art::duplicate(std::int16_t order, const Art* prep) const {
    if (!valid_ || sAIArt == nullptr) return nullptr;
    AIArtHandle copy = nullptr;
    const bool placed = placeArt(order, prep, [&](ASInt16 hostOrder, AIArtHandle hostPrep) {
        return sAIArt->DuplicateArt(handle_, hostOrder, hostPrep, &copy) == kNoErr;
    });
    // The copy is a new, valid object that the caller owns.
    return placed && copy != nullptr ? std::make_unique<Art>(copy) : nullptr;
}

void Art::reorder(std::int16_t order, const Art* prep) {
    if (!valid_ || sAIArt == nullptr) return;
    // A refusal by the host is not reported.
    placeArt(order, prep, [&](ASInt16 hostOrder, AIArtHandle hostPrep) {
        return sAIArt->ReorderArt(handle_, hostOrder, hostPrep) == kNoErr;
    });
}

bool Art::isValid() {
    if (!valid_) return false;
    // A clear flag is never set again, so one negative answer makes the object invalid for good.
    valid_ = sAIArt != nullptr && sAIArt->ValidArt(handle_, true) != 0;
    return valid_;
}

// Only this object's valid flag is checked, not that of the other object.
bool Art::sameArt(const Art* other) const { return valid_ && other != nullptr && handle_ == other->handle_; }

std::int16_t Art::type() const {
    ASInt16 hostType = 0;
    // 0 stands for both "no type" and failure.
    if (!valid_ || sAIArt == nullptr || sAIArt->GetArtType(handle_, &hostType) != kNoErr) return 0;
    return hostType;
}

PathArt* Art::pathArt() const {
    // The PathArt is built from this object, so it must not outlive it.
    if (pathArt_ == nullptr) pathArt_ = std::make_unique<PathArt>(*this);
    return pathArt_.get();
}

UID* Art::uid() const { return handle_ != nullptr ? UID::forArt(handle_) : nullptr; }

// The art that results carries this art's UID: the stored handle follows it there.
bool Art::expand(std::int32_t hostFlags, std::int32_t steps) {
    if (!valid_ || sAIExpand == nullptr) return false;
    // Taken before the expansion, so that the UID can name the art that replaces this one.
    UID* id = uid();
    const bool expanded = sAIExpand->Expand(handle_, hostFlags, steps) == kNoErr;
    if (expanded && id != nullptr) {
        // Keeps the old handle when the UID points to no art.
        if (AIArtHandle result = id->hostArt()) handle_ = result;
    }
    // Returns the use that uid() handed out, whether or not the expansion worked.
    if (id != nullptr) id->release();
    return expanded;
}

void Art::setInsertionPoint() {
    // Ignored while the art is invalid or the art suite is missing.
    if (valid_ && sAIArt != nullptr) sAIArt->SetInsertionPoint(handle_);
}

}  // namespace zel::aip
