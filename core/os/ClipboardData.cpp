#include "core/os/ClipboardData.h"

#include <windows.h>
#include <sdk/ai_unicode_string_class.h>

#include <cstring>

#include "aip/text/HostText.h"

namespace zel::core {

namespace {

constexpr std::int32_t kTextType = 10;

// Closes the clipboard when it goes, whichever way the write ends.
class OpenClipboardScope {
public:
    OpenClipboardScope() : open_(OpenClipboard(nullptr) != FALSE) {}
    ~OpenClipboardScope() {
        if (open_) CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;

    bool isOpen() const { return open_; }
    // Closes now; true when closing succeeded.
    bool close() {
        open_ = false;
        return CloseClipboard() != FALSE;
    }

private:
    bool open_;
};

// Hands the UTF-16 units, ended by a zero unit, to the clipboard as Unicode text. The
// block is freed again when the clipboard does not take it.
bool putUnicodeText(const ASUnicode* units, std::size_t count) {
    const SIZE_T bytes = 2 * count + 2;
    const HGLOBAL block = GlobalAlloc(GMEM_DDESHARE | GMEM_ZEROINIT, bytes);
    if (block == nullptr) return false;
    void* target = GlobalLock(block);
    if (target == nullptr) {
        GlobalFree(block);
        return false;
    }
    if (count > 0) std::memcpy(target, units, 2 * count);
    GlobalUnlock(block);
    if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
        GlobalFree(block);
        return false;
    }
    return true;
}

}  // namespace

struct __IntClipboardData {
    std::int32_t type;
    std::string text;
};

ClipboardData::ClipboardData(const std::string& text) : data_(new __IntClipboardData{kTextType, text}) {}

ClipboardData::~ClipboardData() { delete data_; }

std::string ClipboardData::text() const { return data_ != nullptr && data_->type == kTextType ? data_->text : ""; }

bool ClipboardData::writeToClipboard() const {
    if (data_ == nullptr || data_->type != kTextType) return false;
    OpenClipboardScope clipboard;
    if (!clipboard.isOpen()) return false;
    bool written = false;
    if (EmptyClipboard() != FALSE) {
        const ai::UnicodeString text = zel::aip::utf8ToUnicodeString(data_->text);
        const ASUnicode* units = nullptr;
        std::int32_t count = 0;
        ai::check(sAIUnicodeString->GetUTF16Buffer(text.ref(), &units, &count));
        const bool haveUnits = count >= 0 && (units != nullptr || count == 0);
        written = haveUnits && putUnicodeText(units, static_cast<std::size_t>(count));
    }
    return clipboard.close() && written;
}

}  // namespace zel::core
