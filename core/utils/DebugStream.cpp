/*
 * Text written to the stream collects in a stringbuf; unitbuf flushes after every insertion, and
 * each flush, or the buffer's destruction, sends the text to OutputDebugStringA and empties the
 * buffer.
 */
#include "core/utils/DebugStream.h"

#include <windows.h>

namespace zel::utils {

namespace {

void sendToDebugger(std::stringbuf& buffer) {
    const std::string text = buffer.str();
    if (!text.empty()) OutputDebugStringA(text.c_str());
    buffer.str(std::string());
}

}  // namespace

__WinDebugBuf::~__WinDebugBuf() { sendToDebugger(*this); }

int __WinDebugBuf::sync() {
    sendToDebugger(*this);
    return 0;
}

__WinDebugOStream::__WinDebugOStream() : std::ostream(nullptr), buffer_(new __WinDebugBuf) {
    rdbuf(buffer_);
    setf(std::ios_base::unitbuf);
}

__WinDebugOStream::~__WinDebugOStream() {
    // Detached first so the stream never points at the freed buffer.
    rdbuf(nullptr);
    delete buffer_;
}

namespace {
__WinDebugOStream moduleDebugStream;
}

__WinDebugOStream& debugStream() { return moduleDebugStream; }

}  // namespace zel::utils
