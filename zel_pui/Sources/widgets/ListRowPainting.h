// What the row painting of the tree views and the column views shares: whether the plug-in
// is winding down (from the pre-shutdown on, the host's theme and resources may be gone),
// the colour of a selected row, and the PNG pictures of the plug-in drawn at their own size.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CGdiPlusBitmapResource;

namespace zel::pui {

bool pluginWindingDown();
// The highlight colour while the list has the keyboard focus, else a light grey.
COLORREF selectedRowColor(bool focused);

// The pictures one paint pass draws, each read from the plug-in's resources and decoded at
// its first use in the pass: the rows of a page often show the same picture, and finding
// the resource costs far more than drawing it. A new pass reads them afresh.
class PassPictures {
public:
    PassPictures();
    ~PassPictures();
    PassPictures(const PassPictures&) = delete;
    PassPictures& operator=(const PassPictures&) = delete;

    // Forgets the last pass's pictures.
    void newPass();
    // Nothing when the picture cannot be loaded.
    void draw(HDC dc, std::uint16_t id, int left, int top);

private:
    // Empty holders for the ids that did not load.
    std::vector<std::pair<std::uint16_t, std::unique_ptr<CGdiPlusBitmapResource>>> loaded_;
};

}  // namespace zel::pui
