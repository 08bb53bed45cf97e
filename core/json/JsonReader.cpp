// The reader of the JSON dialect: a lone scalar, or containers read by a state table over
// explicit stacks (no recursion), so the depth of the text costs no stack.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "core/utils/Strings.h"
#include "core/json/JsonText.h"
#include "core/json/NumberText.h"
#include "core/json/QuotedText.h"

namespace zel::json {

namespace detail {

// The reader's way to file the children it has built (Node::adoptChildren).
struct ReaderAccess {
    static void adoptChildren(Node& container, Node* const* children, std::size_t count) {
        container.adoptChildren(children, count);
    }
    // New nodes under a key copied once, straight from the text when it holds no escape.
    static Node* container(std::uint32_t type, std::string_view key) { return new Node(type, key); }
    static Node* literal(char first, std::string_view key) {
        Node* node = new Node(first == 'n' ? Null : Bool, key);
        node->scalar_.boolValue = first == 't' ? 1 : 0;
        return node;
    }
    static Node* number(const NumberRun& run, std::string_view key) {
        Node* node = new Node(Number, key);
        // Reals are cleaned as setReal cleans them.
        if (run.isReal) node->scalar_.real = Node::cleanReal(run.real);
        else node->scalar_.integer = run.integer;
        node->scalar_.isReal = run.isReal ? 1 : 0;
        return node;
    }
    // A text without escapes is copied straight from the reader's text; one with escapes
    // is taken over as readQuoted made it.
    static Node* string(std::string_view plain, std::string_view key) {
        Node* node = new Node(String, key);
        node->text_.assign(plain);
        return node;
    }
    static Node* string(std::string&& unescaped, std::string_view key) {
        Node* node = new Node(String, key);
        node->text_ = std::move(unescaped);
        return node;
    }
};

}  // namespace detail

namespace {

constexpr std::uint32_t kValueStates = NullValue | BoolValue | NumberValue | StringValue;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The letters after the first one of a literal, each in either case.
bool spells(std::string_view text, std::size_t at, std::string_view rest) {
    if (text.size() - at < rest.size()) return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (lower(text[at + i]) != rest[i]) return false;
    }
    return true;
}

// What follows the first letter of null, true or false (given in lower case).
std::string_view literalRest(char first) { return first == 't' ? "rue" : first == 'f' ? "alse" : "ull"; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

Node* readLoneString(std::string_view text, std::size_t quote) {
    std::size_t end = 0;
    std::string value = detail::readQuoted(text, quote + 1, end);
    if (end < text.size() && !utils::isBlank(text.substr(end + 1))) return nullptr;
    return Node::createString({}, std::move(value));
}

Node* readLoneLiteral(std::string_view text, std::size_t at) {
    const char first = lower(text[at]);
    const std::string_view rest = literalRest(first);
    if (!spells(text, at + 1, rest) || !utils::isBlank(text.substr(at + 1 + rest.size()))) return nullptr;
    return detail::ReaderAccess::literal(first, {});
}

Node* readLoneNumber(std::string_view text, std::size_t at) {
    const detail::NumberRun number = detail::readNumberRun(text, at);
    if (!utils::isBlank(text.substr(at + number.length))) return nullptr;
    return number.isReal ? Node::createReal({}, number.real) : Node::createInteger({}, number.integer);
}

// A container being read, and where its children start on the stack of children read.
struct OpenContainer {
    Node* node;
    std::size_t firstChild;
};

// A key read and not yet given to its value: the text between its quotes, or when that
// holds an escape, the key it spells.
struct PendingKey {
    std::string_view plain;
    std::string unescaped;
    bool escaped = false;

    std::string_view text() const { return escaped ? std::string_view(unescaped) : plain; }
};

// The reader's stacks, kept per thread from one reading to the next so that a deep text
// grows them once rather than on every reading (a reading never starts another). The
// keys past those in use keep their storage for the next escaped keys.
struct ReaderStacks {
    std::vector<std::uint32_t> states;
    std::vector<OpenContainer> open;
    // The children of every open container, innermost last: a container takes its own
    // when it closes, in one go, rather than growing its list child by child.
    std::vector<Node*> children;
    std::vector<PendingKey> keys;
};

ReaderStacks& threadStacks() {
    thread_local ReaderStacks stacks;
    return stacks;
}

// One reading of containers; every node it built and did not hand out is released when
// it ends.
class ContainerReader {
public:
    explicit ContainerReader(std::string_view text)
        : text_(text),
          states_(threadStacks().states),
          open_(threadStacks().open),
          children_(threadStacks().children),
          keys_(threadStacks().keys) {
        states_.clear();
        open_.clear();
        children_.clear();
        states_.push_back(Root);
    }

    ContainerReader(const ContainerReader&) = delete;
    ContainerReader& operator=(const ContainerReader&) = delete;

    ~ContainerReader() {
        for (const OpenContainer& container : open_) container.node->release();
        for (Node* child : children_) child->release();
        open_.clear();
        children_.clear();
        if (result_ != nullptr && resultClosed_) result_->release();
    }

    Node* read(std::size_t at) {
        while (at < text_.size()) {
            if (!step(at)) return nullptr;
        }
        if (top() != Root) return nullptr;
        Node* result = result_;
        result_ = nullptr;
        return result;
    }

private:
    std::uint32_t top() const { return states_.back(); }
    std::uint32_t belowTop() const { return states_.size() >= 2 ? states_[states_.size() - 2] : 0; }
    void push(std::uint32_t state) { states_.push_back(state); }
    void popIf(std::uint32_t mask) {
        if ((top() & mask) != 0 && top() != Root) states_.pop_back();
    }

    // The newest key, for the value that follows it, when the context gives the value
    // one; empty otherwise. A key is followed by one value only.
    std::string_view keyFor(bool underElement) const {
        if (underElement || keyCount_ == 0) return {};
        return keys_[keyCount_ - 1].text();
    }

    PendingKey& pushKey() {
        if (keyCount_ == keys_.size()) keys_.emplace_back();
        return keys_[keyCount_++];
    }

    void dropKey() {
        if (top() != ElementExpected && keyCount_ != 0) --keyCount_;
    }

    // Hands the new scalar (count 1) to the innermost open container, which files it when
    // it closes. False, and the scalar is destroyed, when no container is open: a scalar
    // after the outermost container.
    bool attach(Node* node) {
        if (open_.empty()) {
            node->release();
            return false;
        }
        children_.push_back(node);
        return true;
    }

    std::string_view scalarKey() const { return keyFor(belowTop() == ElementExpected); }

    bool step(std::size_t& at) {
        const char c = text_[at];
        switch (c) {
        case ' ':
        case '\t':
        case '\r':
        case '\n':
            // A pretty text's indentation: the whole run at once.
            do ++at;
            while (at < text_.size() && isSpace(text_[at]));
            return true;
        case '"': return readString(at);
        case ':': return colon(at);
        case ',': comma(at); return true;
        case '[': return open(Array, ArrayOpen, ElementExpected, ']', at);
        case '{': return open(Object, ObjectOpen, KeyExpected, '}', at);
        case ']': return closeArray(at);
        case '}': return closeObject(at);
        case 't':
        case 'T':
        case 'f':
        case 'F':
        case 'n':
        case 'N': return readLiteral(at);
        default:
            if ((c >= '0' && c <= '9') || c == '-' || c == '.') return readNumber(at);
            ++at;  // every other byte has no meaning here
            return true;
        }
    }

    bool readString(std::size_t& at) {
        if (closeString(at)) return true;
        if (top() == KeyExpected) push(KeyRead);
        if (top() == KeyRead) push(InKey);
        if (top() == ElementExpected || top() == AfterColon) push(StringValue);
        std::size_t end = 0;
        if (top() == InKey) {
            PendingKey& key = pushKey();
            key.escaped = !detail::readPlainQuoted(text_, at + 1, end, key.plain);
            if (key.escaped) detail::readQuotedInto(key.unescaped, text_, at + 1, end);
            at = end;
            // The closing quote and the colon after it, read at once.
            if (at < text_.size()) closeString(at);
            if (at < text_.size() && text_[at] == ':') colon(at);
            return true;
        }
        std::string_view plain;
        Node* node = detail::readPlainQuoted(text_, at + 1, end, plain)
                         ? detail::ReaderAccess::string(plain, scalarKey())
                         : detail::ReaderAccess::string(detail::readEscapedQuoted(text_, at + 1, end), scalarKey());
        at = end;
        if (at < text_.size()) closeString(at);
        return attachScalar(node, at);
    }

    // A colon after a key; false elsewhere.
    bool colon(std::size_t& at) {
        if (top() != KeyRead) return false;
        push(AfterColon);
        ++at;
        return true;
    }

    void comma(std::size_t& at) {
        popIf(kValueStates);
        popIf(AfterColon);
        popIf(KeyRead);
        dropKey();
        ++at;
    }

    // The comma that most often follows a value, read at once as the next step would read
    // it, without the step's dispatch.
    void commaAfterValue(std::size_t& at) {
        if (at < text_.size() && text_[at] == ',') comma(at);
    }

    // A quote that ends the key or string value being read.
    bool closeString(std::size_t& at) {
        if (top() != InKey && top() != StringValue) return false;
        states_.pop_back();
        ++at;
        return true;
    }

    bool readLiteral(std::size_t& at) {
        const char first = lower(text_[at]);
        const std::string_view rest = literalRest(first);
        if (!spells(text_, at + 1, rest)) return false;
        push(first == 'n' ? NullValue : BoolValue);
        at += 1 + rest.size();
        return attachScalar(detail::ReaderAccess::literal(first, scalarKey()), at);
    }

    bool readNumber(std::size_t& at) {
        push(NumberValue);
        const detail::NumberRun number = detail::readNumberRun(text_, at);
        at += number.length;
        return attachScalar(detail::ReaderAccess::number(number, scalarKey()), at);
    }

    // A string, number or literal read: it joins its container, and a comma after it is
    // read at once.
    bool attachScalar(Node* node, std::size_t& at) {
        if (!attach(node)) return false;
        commaAfterValue(at);
        return true;
    }

    bool open(std::uint32_t type, std::uint32_t openState, std::uint32_t waitState, char closing, std::size_t& at) {
        if (open_.size() >= kMaxDepth) return false;
        Node* node = detail::ReaderAccess::container(type, keyFor(top() == ElementExpected));
        open_.push_back({node, children_.size()});
        if (result_ == nullptr) result_ = node;
        push(openState);
        const char lookahead = at + 1 < text_.size() ? text_[at + 1] : '\0';
        if (lookahead != closing) push(waitState);
        ++at;
        return true;
    }

    // The closed container files its children and becomes a child of the one around it
    // (which refuses it as a member under a key already taken); the outermost one is the
    // result, and a further container after it is discarded.
    void closeContainer() {
        const OpenContainer closed = open_.back();
        open_.pop_back();
        detail::ReaderAccess::adoptChildren(*closed.node, children_.data() + closed.firstChild,
                                            children_.size() - closed.firstChild);
        children_.resize(closed.firstChild);
        if (!open_.empty()) children_.push_back(closed.node);
        else if (closed.node == result_) resultClosed_ = true;
        else closed.node->release();
    }

    bool closeArray(std::size_t& at) {
        popIf(kValueStates);
        popIf(ElementExpected);
        if (top() != ArrayOpen) return false;
        states_.pop_back();
        closeContainer();
        ++at;
        return true;
    }

    bool closeObject(std::size_t& at) {
        popIf(kValueStates);
        popIf(AfterColon);
        popIf(KeyRead);
        popIf(KeyExpected);
        if (top() != ObjectOpen) return false;
        states_.pop_back();
        closeContainer();
        dropKey();
        ++at;
        return true;
    }

    std::string_view text_;
    std::vector<std::uint32_t>& states_;
    std::vector<OpenContainer>& open_;
    std::vector<Node*>& children_;
    std::vector<PendingKey>& keys_;
    std::size_t keyCount_ = 0;  // keys_ in use
    Node* result_ = nullptr;
    bool resultClosed_ = false;
};

}  // namespace

Node* parse(const std::string& input) {
    const std::string_view text(input);
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at])) ++at;
    if (at == text.size()) return nullptr;
    switch (text[at]) {
    case '[':
    case '{': return ContainerReader(text).read(at);
    case '"': return readLoneString(text, at);
    case 'n': case 'N': case 't': case 'T': case 'f': case 'F': return readLoneLiteral(text, at);
    default:
        if ((text[at] >= '0' && text[at] <= '9') || text[at] == '-' || text[at] == '.') return readLoneNumber(text, at);
        return nullptr;
    }
}

}  // namespace zel::json
