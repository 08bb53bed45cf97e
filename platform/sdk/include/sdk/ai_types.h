// Plain value records of the host's interface: reals, points, rectangles, matrices.
// The host measures artwork with the y axis pointing up.
#pragma once
#include <cstdint>

typedef double AIReal;
typedef std::int32_t AIErr;
typedef std::int32_t ASInt32;
typedef std::uint32_t ASUInt32;
typedef std::int16_t ASInt16;
typedef std::uint16_t ASUInt16;
typedef unsigned char ASBoolean;
typedef std::uint8_t ASUInt8;
typedef std::int32_t AIBoolean;

constexpr AIErr kNoErr = 0;

struct AIRealPoint { AIReal h; AIReal v; };
struct AIRealRect { AIReal left; AIReal top; AIReal right; AIReal bottom; };
struct AIRealMatrix { AIReal a; AIReal b; AIReal c; AIReal d; AIReal tx; AIReal ty; };
struct AIPoint { std::int32_t h; std::int32_t v; };
struct AIRect { std::int32_t left; std::int32_t top; std::int32_t right; std::int32_t bottom; };
