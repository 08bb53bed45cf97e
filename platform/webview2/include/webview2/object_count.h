// The count of live COM objects of the web view stand-in, by interface, which
// webview2::testing::liveObjects reads. Its own objects and the handler objects made with
// Microsoft::WRL::Callback count themselves here. Nothing here exists on Windows.
#pragma once

namespace webview2::detail {

// `interfaceName` is a type's name as typeid gives it; delta is +1 at birth, -1 at deletion.
void countObject(const char* interfaceName, int delta);

}  // namespace webview2::detail
