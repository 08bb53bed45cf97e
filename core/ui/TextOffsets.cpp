#include "core/ui/detail/TextOffsets.h"

namespace zel::core {

namespace {

// One step of the walk: what the next character (or CR LF) takes on either side.
struct Step {
    std::size_t controlBytes;  // bytes of the control's text it covers
    std::int32_t units;        // UTF-16 units in the control
    std::int32_t clientBytes;  // UTF-8 bytes on the client's side
};

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;  // a stray byte stands for itself
}

Step stepAt(const std::string& text, std::size_t at, bool lineEndsAsOne) {
    if (lineEndsAsOne && text.compare(at, 2, "\r\n") == 0) return Step{2, 2, 1};
    std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    if (at + length > text.size()) length = text.size() - at;
    return Step{length, length == 4 ? 2 : 1, static_cast<std::int32_t>(length)};
}

}  // namespace

std::int32_t unitsToBytes(const std::string& controlText, bool lineEndsAsOne, std::int32_t units) {
    std::int32_t walkedUnits = 0;
    std::int32_t bytes = 0;
    for (std::size_t at = 0; at < controlText.size();) {
        const Step step = stepAt(controlText, at, lineEndsAsOne);
        if (walkedUnits + step.units > units) break;
        walkedUnits += step.units;
        bytes += step.clientBytes;
        at += step.controlBytes;
    }
    return bytes;
}

std::int32_t bytesToUnits(const std::string& controlText, bool lineEndsAsOne, std::int32_t bytes) {
    std::int32_t walkedBytes = 0;
    std::int32_t units = 0;
    for (std::size_t at = 0; at < controlText.size();) {
        const Step step = stepAt(controlText, at, lineEndsAsOne);
        if (walkedBytes + step.clientBytes > bytes) break;
        walkedBytes += step.clientBytes;
        units += step.units;
        at += step.controlBytes;
    }
    return units;
}

}  // namespace zel::core
