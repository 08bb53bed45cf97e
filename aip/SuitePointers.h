// One process-wide pointer per host suite: null until the suite is acquired, null
// again after its last release. Suites are only ever called through these.
#pragma once
#include <sdk/ai_artboard.h>
#include <sdk/ai_document.h>
#include <sdk/ai_notifier.h>
#include <sdk/ai_timer.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>
#include <sdk/sp_plugins.h>

// The basic suite the host passes with every call; the entry point refreshes it.
extern SPBasicSuite* sSPBasic;
extern SPPluginsSuite* sSPPlugins;
extern SPAccessSuite* sSPAccess;
// The other suite pointers are declared with their suite tables.
