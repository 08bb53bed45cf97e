// "AI Document View Suite" 16: the views of the current document.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIDocumentViewSuite = "AI Document View Suite";
constexpr std::int32_t kAIDocumentViewSuiteVersion = 16;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AIDocumentViewSuite;

extern AIDocumentViewSuite* sAIDocumentView;
