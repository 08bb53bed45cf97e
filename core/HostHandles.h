// The host's handles as the public classes take and return them. The client compares
// them and hands them back to the host but never looks inside, so this header declares
// only the structures they point to. They are the very types the host's SDK names
// (SPPluginRef, AIMenuItemHandle and the others; HostHandles.cpp checks it), so a
// handle passes between the SDK and the framework unchanged.
#pragma once

struct _t_SPPlugin;
struct ArtObject;
struct _t_AIToolOpaque;
struct _t_AIAnnotatorOpaque;
struct _t_AITimerOpaque;
struct _t_MenuGroupOpaque;
struct _t_AIMenuItemOpaque;

namespace zel::core {

using PluginRef = ::_t_SPPlugin*;
using ArtHandle = ::ArtObject*;
using ToolHandle = ::_t_AIToolOpaque*;
using AnnotatorHandle = ::_t_AIAnnotatorOpaque*;
using TimerHandle = ::_t_AITimerOpaque*;
using MenuGroupHandle = ::_t_MenuGroupOpaque*;
using MenuItemHandle = ::_t_AIMenuItemOpaque*;

}  // namespace zel::core
