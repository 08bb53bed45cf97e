// The form a POST request sends: every member of the dictionary as key=value in key
// order, keys and values percent-encoded, numbers exactly as stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/json/Node.h"
#include "zel_plat/Sources/http/FormBody.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"

namespace {

using zel::json::Node;

// One member, made by `make` under the key it is given.
struct FieldCase {
    // Used only as the SCOPED_TRACE label.
    const char* name;
    std::string key;
    // Takes the key as an argument, so one builder can make members under different keys.
    std::function<Node*(const std::string& key)> make;
    std::string body;
};

// Files `child` in the container, which keeps its own reference.
void put(Node& container, Node* child) {
    // Array elements are appended; any other container gets the child as a member under the
    // child's own key. Releasing the caller's reference afterwards leaves the container as the
    // only holder.
    if (container.type() == zel::json::Array) container.appendElement(child);
    else container.addMember(child);
    child->release();
}

Node* array12(const std::string& key) {
    // Elements are created with empty keys because an array ignores them.
    Node* array = Node::create(zel::json::Array, key);
    put(*array, Node::createInteger("", 1));
    put(*array, Node::createInteger("", 2));
    return array;
}

Node* objectXY(const std::string& key) {
    Node* object = Node::create(zel::json::Object, key);
    put(*object, Node::createString("x", "y z"));
    return object;
}

// The callback fills a fresh root object, which is then wrapped in a PersistentDictionary and
// turned into a form body.
std::string bodyOf(const std::function<void(Node& fields)>& fill) {
    Node* root = Node::create(zel::json::Object, "");
    fill(*root);
    const zel::plat::PersistentDictionary fields(root);
    return zel::plat::formBody(&fields);
}

}  // namespace

TEST(FormBody, EachKindOfFieldIsEncodedAsItsOwnText) {
    // Booleans become 1 and 0, and percent escapes use lower-case hex. Integers are printed
    // exactly, even past 2^53. Reals use 17 significant digits, so 0.1 becomes
    // 0.10000000000000001, and an integral real has no decimals. The '+' of an exponent is escaped
    // as %2b. Arrays and objects become compact JSON, which is then encoded.
    const FieldCase cases[] = {
        {"true", "a", [](auto& k) { return Node::createBool(k, true); }, "a=1"},
        {"false", "a", [](auto& k) { return Node::createBool(k, false); }, "a=0"},
        {"text with a space", "c", [](auto& k) { return Node::createString(k, "x y"); }, "c=x%20y"},
        {"two-byte UTF-8", "c", [](auto& k) { return Node::createString(k, "\xC3\xA4"); }, "c=%c3%a4"},
        {"line feed", "c", [](auto& k) { return Node::createString(k, "\n"); }, "c=%0a"},
        {"unreserved marks", "c", [](auto& k) { return Node::createString(k, "a-b.c_d~e"); }, "c=a-b.c_d~e"},
        {"ampersand, equals, plus in a value", "c", [](auto& k) { return Node::createString(k, "1&b=2+3"); },
         "c=1%26b%3d2%2b3"},
        {"ampersand and equals in a key", "a&b=c", [](auto& k) { return Node::createString(k, "v"); },
         "a%26b%3dc=v"},
        {"non-ASCII key", "\xC3\xA4", [](auto& k) { return Node::createInteger(k, 1); }, "%c3%a4=1"},
        {"null value", "n", [](auto& k) { return Node::create(zel::json::Null, k); }, "n="},
        {"empty text", "e", [](auto& k) { return Node::createString(k, ""); }, "e="},
        {"small integer", "b", [](auto& k) { return Node::createInteger(k, 2); }, "b=2"},
        {"negative integer", "b", [](auto& k) { return Node::createInteger(k, -5); }, "b=-5"},
        {"2^53 + 1", "b", [](auto& k) { return Node::createInteger(k, 9007199254740993); }, "b=9007199254740993"},
        {"largest int64", "b", [](auto& k) { return Node::createInteger(k, INT64_MAX); }, "b=9223372036854775807"},
        {"integral real in the millions", "r", [](auto& k) { return Node::createReal(k, 1234567.0); }, "r=1234567"},
        {"tenth", "r", [](auto& k) { return Node::createReal(k, 0.1); }, "r=0.10000000000000001"},
        {"negative real", "r", [](auto& k) { return Node::createReal(k, -2.5); }, "r=-2.5"},
        {"large real", "r", [](auto& k) { return Node::createReal(k, 1e20); }, "r=1e%2b20"},
        {"tiny real", "r", [](auto& k) { return Node::createReal(k, 2.5e-7); }, "r=2.4999999999999999e-07"},
        {"array", "l", array12, "l=%5b1%2c2%5d"},
        {"object", "o", objectXY, "o=%7b%22x%22%3a%22y%20z%22%7d"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bodyOf([&](Node& fields) { put(fields, c.make(c.key)); }), c.body);
    }
}

TEST(FormBody, MembersAreJoinedInKeyOrder) {
    // Members are added as c, a, b, and the body lists them as a, b, c.
    const std::string body = bodyOf([](Node& fields) {
        put(fields, Node::createString("c", "x y"));
        put(fields, Node::createBool("a", true));
        put(fields, Node::createInteger("b", 2));
    });
    EXPECT_EQ(body, "a=1&b=2&c=x%20y");
}

TEST(FormBody, NoDictionaryOrOneWithoutMembersGivesAnEmptyBody) {
    EXPECT_EQ(zel::plat::formBody(nullptr), "");
    EXPECT_EQ(bodyOf([](Node&) {}), "");
    // A dictionary whose root is not an object has no members to list.
    const zel::plat::PersistentDictionary notAnObject(Node::createString("", "text"));
    EXPECT_EQ(zel::plat::formBody(&notAnObject), "");
}

TEST(PercentEncode, KeepsOnlyUnreservedBytes) {
    std::string every;
    // Every byte value in ascending order, so whatever is not escaped stays in byte order.
    for (int byte = 0; byte < 256; ++byte) every.push_back(static_cast<char>(byte));
    const std::string encoded = zel::plat::percentEncode(every);
    std::string kept;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%') {
            // Skips the two hex digits after each '%', leaving only the bytes that were passed
            // through unchanged.
            i += 2;
        } else {
            kept.push_back(encoded[i]);
        }
    }
    EXPECT_EQ(kept, "-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~");
    // Each escape always has two lower-case hex digits, keeping the leading zero: 0x0f becomes
    // %0f.
    EXPECT_EQ(zel::plat::percentEncode(std::string("\x00\x0f\x10\xff", 4)), "%00%0f%10%ff");
}
