// Callers and selectors of the plug-in's life: start-up, shutdown, about, reload.
#include <cstdint>
#pragma once

constexpr const char* kSPInterfaceCaller = "SP Interface";
constexpr const char* kSPInterfaceStartupSelector = "Startup";
constexpr const char* kSPInterfaceShutdownSelector = "Shutdown";
constexpr const char* kSPInterfaceAboutSelector = "About";
constexpr const char* kSPAccessCaller = "SP Access";
constexpr const char* kSPAccessReloadSelector = "Reload";
constexpr const char* kSPAccessUnloadSelector = "Unload";

// The one function a plug-in module exports.
extern "C" typedef std::int32_t (*PluginMainProc)(const char* caller, const char* selector, void* message);
