// Where a trackbar's channel and thumb lie in its client area: the channel runs 8 pixels in
// from either side, 4 pixels high about the middle row; the thumb, 11 pixels wide and the
// thumb length high, is centred on the channel at its position's place along it.
#include "internal_trackbar.h"

#include <algorithm>

namespace win32impl::trackbar {

namespace {

SIZE clientSize(HWND trackbar) {
    RECT client{};
    GetClientRect(trackbar, &client);
    return SIZE{client.right, client.bottom};
}

// The pixels the thumb centre may travel: its extremes stand kChannelInset in from the sides.
int travel(SIZE size) { return std::max(0, static_cast<int>(size.cx) - 2 * kChannelInset); }

}  // namespace

RECT channelRect(HWND trackbar) {
    const SIZE size = clientSize(trackbar);
    const int middle = static_cast<int>(size.cy) / 2;
    return RECT{kChannelInset, middle - 2, static_cast<LONG>(size.cx) - kChannelInset, middle + 2};
}

RECT thumbRect(HWND trackbar, const State& s) {
    const SIZE size = clientSize(trackbar);
    const long long range = static_cast<long long>(s.max) - s.min;
    const long long offset = range > 0 ? (static_cast<long long>(s.pos) - s.min) * travel(size) / range : 0;
    const int centre = kChannelInset + static_cast<int>(offset);
    const int top = static_cast<int>(size.cy) / 2 - s.thumbLength / 2;
    return RECT{centre - kThumbWidth / 2, top, centre + kThumbWidth / 2 + 1, top + s.thumbLength};
}

int positionAt(HWND trackbar, const State& s, int x) {
    const int span = travel(clientSize(trackbar));
    const long long range = static_cast<long long>(s.max) - s.min;
    if (span == 0 || range <= 0) return s.min;
    const long long along = std::clamp(x - kChannelInset, 0, span);
    return s.min + static_cast<int>((2 * along * range + span) / (2LL * span));  // nearest, halves up
}

}  // namespace win32impl::trackbar
