// "AI Raster Suite" 10: raster art.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIRasterSuite = "AI Raster Suite";
constexpr std::int32_t kAIRasterSuiteVersion = 10;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIRasterSuite;

extern AIRasterSuite* sAIRaster;
