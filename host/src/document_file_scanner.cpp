// The text the streaming read's parser takes (see document_file_scanner.h).
#include "document_file_scanner.h"

namespace aihost::docjson {

namespace {

// The parser takes its text a byte at a time, which a stream's own buffer answers far more
// slowly than a block of its own.
constexpr std::size_t kBlock = 1 << 16;

}  // namespace

TextBlocks::TextBlocks(std::istream& in) : in_(&in), block_(std::make_unique<char[]>(kBlock)) {}

bool TextBlocks::fill() {
    if (!in_) return false;
    in_->read(block_.get(), static_cast<std::streamsize>(kBlock));
    at_ = block_.get();
    end_ = at_ + in_->gcount();
    return at_ < end_;
}

std::string_view TextBlocks::plainRun() {
    const char* start = at_;
    while (at_ < end_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++at_;
    }
    return {start, static_cast<std::size_t>(at_ - start)};
}

}  // namespace aihost::docjson
