// Converters between the framework's enumeration codes and the host's values. Each maps a
// fixed table and gives a fixed default for anything outside it, never an error.
#pragma once
#include <cstdint>
#include <vector>

namespace zel::aip {

// Art type: host 1, 2, 3, 7, 9..15 become 100, 110, 120, 200, 300..360; anything else 0.
std::int32_t hostArtTypeToCore(std::int32_t hostType);

// Line cap and line join of characters: host 0..2 <-> 100, 110, 120.
std::int32_t hostCharEnumToCore100(std::int32_t hostValue);  // default 100
std::int32_t coreCharEnum100ToHost(std::int32_t code);       // default 0

// Composer engine and leading type of paragraphs: host 0, 1 <-> 10, 20.
std::int32_t hostParaFlagToCore(std::int32_t hostValue);  // default 0
std::int32_t coreParaFlagToHost(std::int32_t code);       // only 20 gives 1

// Character attributes with five, three and four values: host 0..n-1 <-> 10..n*10.
std::int32_t hostCharEnum5ToCore(std::int32_t hostValue);
std::int32_t coreCharEnum5ToHost(std::int32_t code);
std::int32_t hostCharEnum3ToCore(std::int32_t hostValue);
std::int32_t coreCharEnum3ToHost(std::int32_t code);
std::int32_t hostCharEnum4ToCore(std::int32_t hostValue);
std::int32_t coreCharEnum4ToHost(std::int32_t code);

// Paragraph justification: host 0..6 <-> 100, 110, 120, 200, 210, 220, 300.
std::int32_t hostParaJustificationToCore(std::int32_t hostValue);  // default 100 (left)
std::int32_t coreParaJustificationToHost(std::int32_t code);       // default 0 (left)

// Paint order 100..150 to the host's placement; anything unknown places above all (5).
std::int32_t corePaintOrderToHost(std::int32_t code);

// Reference point of a rectangle: 2..9 pass unchanged, anything else gives 1 (top left).
std::int32_t normalizeRectPointType(std::int32_t code);

// Hit requests: -1 and -65537 pass unchanged; otherwise only the host's bits 0x1001F are kept.
std::int32_t hostHitRequestToCore(std::int32_t request);
std::int32_t coreHitRequestToHost(std::int32_t request);

// Art attribute flags (12 bits) and art search attribute flags (20 bits) to host bits;
// framework bits outside the table are dropped.
std::int32_t coreArtAttrsToHost(std::int32_t flags);
std::int32_t coreArtSearchAttrsToHost(std::int32_t flags);

// The host art types of a framework art-type mask, in bit order; -1 (every kind) gives {-1}.
std::vector<std::int32_t> coreArtTypeMaskToHostTypes(std::int32_t mask);

}  // namespace zel::aip
