// The host SDK's error type: wrapper classes raise it for any non-zero suite result.
#pragma once
#include <exception>
#include <string>
#include <sdk/ai_types.h>

namespace ai {

class Error : public std::exception {
public:
    explicit Error(AIErr code) : code_(code), text_("host error " + std::to_string(code)) {}
    AIErr code() const noexcept { return code_; }
    operator AIErr() const noexcept { return code_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    AIErr code_;
    std::string text_;
};

// Raises ai::Error for a non-zero host result.
inline void check(AIErr result) {
    if (result != kNoErr) throw Error(result);
}

}  // namespace ai
