// What the fuzz targets share: a reader that takes numbers and texts off the front of an
// input, and a check that ends the run (a crash, as libFuzzer and CTest see it) when a
// property that must hold does not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

[[noreturn]] inline void fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    std::abort();
}

// Takes values off the front of the input; past its end every value is zero or empty,
// so that any input, however short, is a whole case.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <class T>
    T take() {
        T value{};
        const std::size_t n = sizeof(T) < size_ ? sizeof(T) : size_;
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

    // Up to `count` bytes as a text.
    std::string takeText(std::size_t count) {
        const std::size_t n = count < size_ ? count : size_;
        std::string text(reinterpret_cast<const char*>(data_), n);
        data_ += n;
        size_ -= n;
        return text;
    }

    std::string rest() { return takeText(size_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace fuzz

#define FUZZ_REQUIRE(condition) ((condition) ? (void)0 : ::fuzz::fail(#condition, __FILE__, __LINE__))
