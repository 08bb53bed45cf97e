// The host suites the implementation art calls, each held once its constructor ran.
#pragma once
#include <sdk/ai_art.h>
#include <sdk/ai_art_style.h>
#include <sdk/ai_blend_style.h>
#include <sdk/ai_expand.h>
#include <sdk/ai_group.h>
#include <sdk/ai_isolation_mode.h>
#include <sdk/ai_layer.h>
#include <sdk/ai_matching_art.h>
#include <sdk/ai_md_memory.h>
#include <sdk/ai_pattern.h>
#include <sdk/ai_plugin_group.h>
#include <sdk/ai_symbol.h>
#include <sdk/ai_transform_art.h>
#include <sdk/ai_uuid.h>

#include "aip/SuitePointers.h"
