// The document file's text read as it is parsed (see document_file_stream.h) by the parser
// of document_file_scanner.h. The JSON is built as nlohmann's own parser builds it, a
// duplicate key's last value winning, except that an art of a layer is recorded as events on
// its own and handed to the art reader when it ends.
#include "document_file_stream.h"

#include <cstddef>
#include <utility>

#include "document_file_json.h"
#include "document_file_nesting.h"
#include "document_file_scanner.h"

namespace aihost {

namespace {

using nlohmann::json;

// What an open array or object is to the document.
enum class Role {
    Document,  // the document's own object
    Layers,    // a list of layers or sublayers
    Layer,
    LayerArt,  // a layer's art list: each element is recorded as events and read as it ends
    Other,
};

struct Open {
    json* value;
    Role role;
    std::string place;  // the document's, a layer list's, a layer's and its art list's
    std::size_t count = 0;  // elements of a list so far
};

class StreamReader {
public:
    StreamReader(json& document, StreamedArt& read, const ReadArt& readArt)
        : document_(document), read_(read), readArt_(readArt) {}

    bool null() { return inArt() ? (art_.null(), true) : value(nullptr); }
    bool boolean(bool v) { return inArt() ? (art_.boolean(v), true) : value(v); }
    bool number_integer(json::number_integer_t v) { return inArt() ? (art_.integer(v), true) : value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return inArt() ? (art_.whole(v), true) : value(v); }
    bool number_float(json::number_float_t v, const std::string&) { return inArt() ? (art_.real(v), true) : value(v); }
    bool string(std::string& v) { return inArt() ? (art_.string(v), true) : value(std::move(v)); }
    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& key) {
        if (inArt()) {
            art_.key(key);
            return true;
        }
        Open& top = open_.back();
        const bool spine = top.role == Role::Document || top.role == Role::Layer;
        // A member of the document or of a layer given twice is left to the whole reading,
        // which keeps its last value: the art already read may be of the first.
        if (spine && top.value->contains(key)) return false;
        member_ = &(*top.value->get_ptr<json::object_t*>())[key];
        if (spine) key_ = std::move(key);
        return true;
    }

private:
    // Where a new value goes: the document, the next element of an array or the member
    // last named.
    json* place(json&& v) {
        if (open_.empty()) {
            document_ = std::move(v);
            return &document_;
        }
        json& top = *open_.back().value;
        if (top.is_array()) return &top.get_ptr<json::array_t*>()->emplace_back(std::move(v));
        *member_ = std::move(v);
        return member_;
    }

    bool value(json&& v) {
        // A layer's art list holds only art objects.
        if (!open_.empty() && open_.back().role == Role::LayerArt) return false;
        place(std::move(v));
        return true;
    }

    bool inArt() const { return artDepth_ > 0; }

    bool open(json::value_t type) {
        if (open_.size() + artDepth_ >= kMaxTextNesting) return false;
        const bool object = type == json::value_t::object;
        if (inArt()) {
            ++artDepth_;
            art_.open(object);
            return true;
        }
        if (open_.empty()) {
            open_.push_back({place(json(type)), object ? Role::Document : Role::Other, ""});
            return true;
        }
        Open& top = open_.back();
        switch (top.role) {
        case Role::Document:
            if (!object && key_ == "layers") return push(type, Role::Layers, docjson::at(top.place, key_));
            break;
        case Role::Layers:
            if (object) return push(type, Role::Layer, docjson::at(top.place, top.count++));
            break;
        case Role::Layer:
            if (!object && key_ == "sublayers") return push(type, Role::Layers, docjson::at(top.place, key_));
            if (!object && key_ == "art") return push(type, Role::LayerArt, docjson::at(top.place, key_));
            break;
        case Role::LayerArt:
            if (!object) return false;
            art_.clear();
            art_.open(true);
            artDepth_ = 1;
            artPlace_ = docjson::at(top.place, top.count++);
            return true;
        default: break;
        }
        open_.push_back({place(json(type)), Role::Other, {}});
        return true;
    }

    bool push(json::value_t type, Role role, std::string where) {
        open_.push_back({place(json(type)), role, std::move(where)});
        return true;
    }

    bool close() {
        if (!inArt()) {
            open_.pop_back();
            return true;
        }
        art_.close();
        if (--artDepth_ == 0) read_[open_.back().place].push_back(readArt_(art_.root(), artPlace_));
        return true;
    }

    json& document_;
    StreamedArt& read_;
    const ReadArt& readArt_;
    std::vector<Open> open_;
    json* member_ = nullptr;
    std::string key_;  // the member last named in the document's or a layer's object
    // The art of a layer being parsed: its events, how deep the parser is in it, its place.
    docjson::Events art_;
    std::size_t artDepth_ = 0;
    std::string artPlace_;
};

template <class Text>
bool parse(Text& text, json& document, StreamedArt& art, const ReadArt& readArt) {
    StreamReader reader(document, art, readArt);
    docjson::TextBlocks blocks(text);
    return docjson::scanJson(blocks, reader);
}

}  // namespace

bool parseStreaming(std::string_view text, json& document, StreamedArt& art, const ReadArt& readArt) {
    return parse(text, document, art, readArt);
}

bool parseStreaming(std::istream& text, json& document, StreamedArt& art, const ReadArt& readArt) {
    return parse(text, document, art, readArt);
}

}  // namespace aihost
