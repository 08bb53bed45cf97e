// The writer of the JSON dialect, compact or in the pretty layout of the preference file.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/json/JsonText.h"
#include "core/json/NumberText.h"
#include "core/json/QuotedText.h"

namespace zel::json {

namespace {

// Where the text is written. Each piece makes room for itself once and is then written
// through a cursor, so that the writer neither walks the tree for the text's size first nor
// checks the size at every byte. The buffer is kept per thread from one writing to the next
// (a writing never starts another), so that a small text costs no fresh pages every time;
// one grown beyond kKeptBytes leaves as the text itself, with no copy, so that no thread
// holds much memory for long. Its capacity grows by doubling, its size (the part the
// cursor may reach) a step at a time, so no more of it is touched than is written. A caller
// that writes the same large text again and again hands its own string instead, whose
// memory the next writing reuses.
class Output {
public:
    Output() : Output(threadBuffer(), true) {}
    explicit Output(std::string& target) : Output(target, false) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // A writing that failed half-way lets a large buffer go too, and leaves a caller's
    // string empty.
    ~Output() {
        if (perThread_ && buffer_.capacity() > kKeptBytes) buffer_ = std::string();
        if (!perThread_ && !finished_) buffer_.clear();
    }

    // The cursor, with room for `bytes` more.
    char* room(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - at_) < bytes) grow(bytes);
        return at_;
    }
    // Moves the cursor past what was written at it.
    void advance(char* to) { at_ = to; }

    void append(std::string_view bytes) {
        char* at = room(bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        at_ = at + bytes.size();
    }
    void push(char c) { *room(1) = c, ++at_; }

    // Once, at the end: the caller's string holds exactly the text.
    void finish() {
        buffer_.resize(static_cast<std::size_t>(at_ - buffer_.data()));
        finished_ = true;
    }

    // Once, at the end.
    std::string text() {
        const std::size_t used = static_cast<std::size_t>(at_ - buffer_.data());
        if (buffer_.capacity() <= kKeptBytes) return std::string(buffer_.data(), used);
        buffer_.resize(used);
        return std::exchange(buffer_, std::string());
    }

private:
    static constexpr std::size_t kKeptBytes = std::size_t{4} << 20;
    static constexpr std::size_t kFirstBytes = std::size_t{4} << 10;
    static constexpr std::size_t kStepBytes = std::size_t{64} << 10;

    static std::string& threadBuffer() {
        thread_local std::string buffer;
        return buffer;
    }

    void grow(std::size_t bytes) {
        const std::size_t used = static_cast<std::size_t>(at_ - buffer_.data());
        if (used + bytes > buffer_.capacity()) buffer_.reserve(std::max({2 * buffer_.capacity(), used + bytes, kFirstBytes}));
        buffer_.resize(std::min(buffer_.capacity(), used + bytes + kStepBytes));
        at_ = buffer_.data() + used;
        end_ = buffer_.data() + buffer_.size();
    }

    Output(std::string& buffer, bool perThread)
        : buffer_(buffer), at_(buffer_.data()), end_(at_ + buffer_.size()), perThread_(perThread) {}

    std::string& buffer_;
    char* at_;
    char* end_;
    bool perThread_;
    bool finished_ = false;
};

constexpr std::size_t kTabBlock = 64;
constexpr auto kTabs = [] {
    std::array<char, kTabBlock> tabs{};
    tabs.fill('\t');
    return tabs;
}();

class Writer {
public:
    Writer(Output& out, bool pretty) : out_(out), pretty_(pretty) {}

    void write(const Node& node, std::uint32_t depth) {
        switch (node.type()) {
        case Null: out_.append("null"); break;
        case Bool: out_.append(node.boolValue() ? "true" : "false"); break;
        case Number: {
            char* at = out_.room(detail::kMaxNumberBytes);
            // Reals are cleaned on the way out too, so no text the reader refuses is written.
            out_.advance(node.isReal() ? detail::writeReal(at, Node::cleanReal(node.doubleValue()))
                                       : detail::writeInteger(at, node.integerValue()));
            break;
        }
        case String: writeQuoted(node.text()); break;
        case Array: writeArray(node, depth); break;
        case Object: writeObject(node, depth); break;
        default: break;
        }
    }

private:
    void writeQuoted(std::string_view text) {
        out_.advance(detail::writeQuoted(out_.room(detail::quotedRoom(text)), text));
    }

    // A comma when asked, then CR LF and `depth` tabs in the pretty layout. The tabs go in
    // whole blocks, which may reach past the line into room the next piece writes over:
    // a few fixed-size copies rather than a call per line.
    void lineEnd(bool comma, std::uint32_t depth) {
        if (!pretty_) {
            if (comma) out_.push(',');
            return;
        }
        const std::size_t bytes = (comma ? 1 : 0) + 2 + std::size_t{depth};
        char* at = out_.room(bytes + kTabBlock);
        if (comma) *at++ = ',';
        std::memcpy(at, "\r\n", 2);
        for (std::uint32_t done = 0; done < depth; done += kTabBlock) {
            std::memcpy(at + 2 + done, kTabs.data(), kTabBlock);
        }
        out_.advance(at + 2 + depth);
    }

    void open(char bracket, std::uint32_t depth) {
        if (depth > 0) lineEnd(false, depth);
        out_.push(bracket);
    }
    void close(char bracket, std::uint32_t depth) {
        lineEnd(false, depth);
        out_.push(bracket);
    }

    void writeArray(const Node& node, std::uint32_t depth) {
        open('[', depth);
        const Node::Elements& elements = *node.elements();
        if (elements.empty()) lineEnd(false, 0);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            lineEnd(i != 0, depth + 1);
            if (elements[i] != nullptr) write(*elements[i], depth + 1);
        }
        close(']', depth);
    }

    void writeObject(const Node& node, std::uint32_t depth) {
        open('{', depth);
        bool first = true;
        for (const auto& [key, member] : *node.members()) {
            if (member == nullptr) continue;
            lineEnd(!first, depth + 1);
            first = false;
            writeQuoted(key);  // a member is always filed under its own key
            out_.push(':');
            write(*member, depth + 1);
        }
        if (first) lineEnd(false, 0);
        close('}', depth);
    }

    Output& out_;
    bool pretty_;
};

}  // namespace

std::string write(const Node* node, int pretty, std::uint32_t depth) {
    if (node == nullptr) return {};
    Output out;
    Writer(out, pretty != 0).write(*node, depth);
    return out.text();
}

void write(const Node* node, int pretty, std::uint32_t depth, std::string& text) {
    if (node == nullptr) {
        text.clear();
        return;
    }
    Output out(text);
    Writer(out, pretty != 0).write(*node, depth);
    out.finish();
}

}  // namespace zel::json
