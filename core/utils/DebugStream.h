// A byte output stream whose every insertion goes to the debugger output
// (OutputDebugStringA). It is unit-buffered: text is not gathered into lines.
#pragma once
#include <ostream>
#include <sstream>

namespace zel::utils {

class __WinDebugBuf : public std::stringbuf {
public:
    ~__WinDebugBuf() override;

protected:
    int sync() override;
};

class __WinDebugOStream : public std::ostream {
public:
    __WinDebugOStream();
    ~__WinDebugOStream() override;

private:
    __WinDebugBuf* buffer_;
};

// The module's one debug stream, alive from static initialisation to unload.
__WinDebugOStream& debugStream();

}  // namespace zel::utils
