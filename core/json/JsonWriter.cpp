// The writer of the JSON dialect, compact or in the pretty layout of the preference file.
#include "core/json/JsonText.h"
#include "core/json/NumberText.h"
#include "core/json/QuotedText.h"

namespace zel::json {

namespace {

class Writer {
public:
    Writer(std::string& out, bool pretty) : out_(out), pretty_(pretty) {}

    void write(const Node& node, std::uint32_t depth) {
        switch (node.type()) {
        case Null: out_.append("null"); break;
        case Bool: out_.append(node.boolValue() ? "true" : "false"); break;
        case Number:
            // Reals are cleaned on the way out too, so no text the reader refuses is written.
            if (node.isReal()) detail::appendReal(out_, Node::cleanReal(node.doubleValue()));
            else detail::appendInteger(out_, node.integerValue());
            break;
        case String: detail::appendQuoted(out_, node.text()); break;
        case Array: writeArray(node, depth); break;
        case Object: writeObject(node, depth); break;
        default: break;
        }
    }

private:
    // CR LF and `depth` tabs, written as tabs in one fill and then the first two changed:
    // one call per line rather than two.
    void lineEnd(std::uint32_t depth) {
        if (!pretty_) return;
        const std::size_t at = out_.size();
        out_.append(2 + std::size_t{depth}, '\t');
        out_[at] = '\r';
        out_[at + 1] = '\n';
    }

    void open(char bracket, std::uint32_t depth) {
        if (depth > 0) lineEnd(depth);
        out_.push_back(bracket);
    }
    void close(char bracket, std::uint32_t depth) {
        lineEnd(depth);
        out_.push_back(bracket);
    }
    // Between the bracket and the first child, and between children: the child's line.
    void childLine(bool first, std::uint32_t depth) {
        if (!first) out_.push_back(',');
        lineEnd(depth);
    }

    void writeArray(const Node& node, std::uint32_t depth) {
        open('[', depth);
        const Node::Elements& elements = *node.elements();
        if (elements.empty()) lineEnd(0);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            childLine(i == 0, depth + 1);
            if (elements[i] != nullptr) write(*elements[i], depth + 1);
        }
        close(']', depth);
    }

    void writeObject(const Node& node, std::uint32_t depth) {
        open('{', depth);
        bool first = true;
        for (const auto& [key, member] : *node.members()) {
            if (member == nullptr) continue;
            childLine(first, depth + 1);
            first = false;
            detail::appendQuoted(out_, key);  // a member is always filed under its own key
            out_.push_back(':');
            write(*member, depth + 1);
        }
        if (first) lineEnd(0);
        close('}', depth);
    }

    std::string& out_;
    bool pretty_;
};

// Room for a few bytes per child of the outermost container, so that a large compact text
// grows through fewer copies; finding its exact size would cost a walk of the whole tree.
std::size_t compactRoomFor(const Node& node) {
    constexpr std::size_t kBytesPerChild = 16;
    if (const Node::Elements* elements = node.elements()) return elements->size() * kBytesPerChild;
    if (const Node::Members* members = node.members()) return members->size() * kBytesPerChild;
    return 0;
}

// The pretty layout's size for a scalar: exact but for escapes and for numbers longer than
// a typical one.
std::size_t prettyScalarBytes(const Node& node) {
    constexpr std::size_t kNumberBytes = 24;
    switch (node.type()) {
    case Null: return 4;
    case Bool: return 5;
    case Number: return kNumberBytes;
    case String: return node.text().size() + 2;
    default: return 0;
    }
}

// The pretty layout's size for a container at `depth`, short only as its scalars are. Its
// indentation grows with the square of the depth, so a deep tree would otherwise be copied
// many times as the text grows; the walk touches no text, and recurses only into
// containers.
std::size_t prettyRoomFor(const Node& node, std::size_t depth) {
    const auto childBytes = [depth](const Node* child) -> std::size_t {
        if (child == nullptr) return 0;
        const bool container = child->type() == Array || child->type() == Object;
        return container ? prettyRoomFor(*child, depth + 1) : prettyScalarBytes(*child);
    };
    const std::size_t childLineBytes = 1 + 2 + depth + 1;  // the comma, CR LF and the tabs
    // The opening and closing lines with their brackets, then a line per child.
    std::size_t bytes = 2 * (2 + depth + 1);
    if (const Node::Elements* elements = node.elements()) {
        for (const Node* element : *elements) bytes += childLineBytes + childBytes(element);
    } else if (const Node::Members* members = node.members()) {
        for (const auto& [key, member] : *members) {
            if (member != nullptr) bytes += childLineBytes + key.size() + 3 + childBytes(member);
        }
    } else {
        return prettyScalarBytes(node);
    }
    return bytes;
}

}  // namespace

std::string write(const Node* node, int pretty, std::uint32_t depth) {
    std::string out;
    if (node == nullptr) return out;
    out.reserve(pretty != 0 ? prettyRoomFor(*node, depth) : compactRoomFor(*node));
    Writer(out, pretty != 0).write(*node, depth);
    return out;
}

}  // namespace zel::json
