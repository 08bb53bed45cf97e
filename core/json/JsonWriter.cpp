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
    void lineEnd() {
        if (pretty_) out_.append("\r\n");
    }
    void indent(std::uint32_t depth) {
        if (pretty_) out_.append(depth, '\t');
    }

    void open(char bracket, std::uint32_t depth) {
        if (depth > 0) {
            lineEnd();
            indent(depth);
        }
        out_.push_back(bracket);
        lineEnd();
    }
    void close(char bracket, std::uint32_t depth) {
        lineEnd();
        indent(depth);
        out_.push_back(bracket);
    }

    void writeArray(const Node& node, std::uint32_t depth) {
        open('[', depth);
        const Node::Elements& elements = *node.elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i > 0) {
                out_.push_back(',');
                lineEnd();
            }
            indent(depth + 1);
            if (elements[i] != nullptr) write(*elements[i], depth + 1);
        }
        close(']', depth);
    }

    void writeObject(const Node& node, std::uint32_t depth) {
        open('{', depth);
        bool first = true;
        for (const auto& [key, member] : *node.members()) {
            if (member == nullptr) continue;
            if (!first) {
                out_.push_back(',');
                lineEnd();
            }
            first = false;
            indent(depth + 1);
            detail::appendQuoted(out_, key);  // a member is always filed under its own key
            out_.push_back(':');
            write(*member, depth + 1);
        }
        close('}', depth);
    }

    std::string& out_;
    bool pretty_;
};

}  // namespace

std::string write(const Node* node, int pretty, std::uint32_t depth) {
    std::string out;
    if (node != nullptr) Writer(out, pretty != 0).write(*node, depth);
    return out;
}

}  // namespace zel::json
