// zel::core::ClipboardData: a payload for the Windows clipboard. Text is the only kind.
#pragma once
#include <cstdint>
#include <string>

namespace zel::core {

struct __IntClipboardData;

class ClipboardData {
public:
    explicit ClipboardData(const std::string& text);  // UTF-8
    ClipboardData(const ClipboardData&) = delete;
    ClipboardData& operator=(const ClipboardData&) = delete;
    virtual ~ClipboardData();

    // The text when the payload is text, else empty.
    std::string text() const;
    // Replaces the clipboard's contents with the payload as Unicode text. False when the
    // clipboard is busy or refuses it; the clipboard is closed again on every path, also
    // when the conversion raises ai::Error (which passes to the caller).
    bool writeToClipboard() const;

private:
    __IntClipboardData* data_;
};

}  // namespace zel::core
