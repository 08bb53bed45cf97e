// A JSON value held as the parser's events in a row, read where it lies: no tree of its
// own is built. The streaming reader keeps each art of a layer this way until its text ends
// (document_file_stream.h). A value answers as the nlohmann value parsed from the same text
// would (a key given twice: its last value), so one reader serves both.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/ai_types.h>

namespace aihost::docjson {

// One event: a scalar, a member's key, or the start of an array or an object, followed by
// what it holds. A value is its first event: it and all it holds are `span` events in a row.
class Event {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Real, String, Key, Array, Object };

    bool is_null() const { return kind_ == Kind::Null; }
    bool is_object() const { return kind_ == Kind::Object; }
    bool is_array() const { return kind_ == Kind::Array; }
    bool is_string() const { return kind_ == Kind::String; }
    bool is_boolean() const { return kind_ == Kind::Boolean; }
    bool is_number() const { return is_number_integer() || kind_ == Kind::Real; }
    bool is_number_integer() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
    bool is_number_unsigned() const { return kind_ == Kind::Unsigned; }

    // Converted as nlohmann's get converts a number.
    template <class T>
    T get() const {
        if constexpr (std::is_same_v<T, std::string>) return text_;
        else if constexpr (std::is_same_v<T, bool>) return boolean_;
        else if (kind_ == Kind::Integer) return static_cast<T>(integer_);
        else if (kind_ == Kind::Unsigned) return static_cast<T>(unsigned_);
        else return static_cast<T>(real_);
    }
    const std::string& key() const { return text_; }

    // An array's elements (an object's members, a key given twice counted twice).
    std::size_t size() const { return size_; }
    // An array's element; elements are found by walking, so loops go through begin and end.
    const Event& operator[](std::size_t index) const;
    // The value of an object's member, the last one of the key; null when there is none.
    const Event* find(std::string_view key) const;

    // The elements of an array; of an object, its members' keys (each followed by its value).
    class Iterator {
    public:
        explicit Iterator(const Event* at) : at_(at) {}
        const Event& operator*() const { return *at_; }
        Iterator& operator++() {
            at_ += at_->kind_ == Kind::Key ? 1 + (at_ + 1)->span_ : at_->span_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const Event* at_;
    };
    Iterator begin() const { return Iterator(this + 1); }
    Iterator end() const { return Iterator(this + span_); }
    // A key's value.
    const Event& value() const { return *(this + 1); }

private:
    friend class Events;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::size_t span_ = 1;
    std::size_t size_ = 0;
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_ = 0;
    AIReal real_ = 0;
    std::string text_;  // a string's or a key's
};

// Records the events of one value; the value is then read at root().
class Events {
public:
    void clear();
    void null() { add(Event::Kind::Null); }
    void boolean(bool v) { add(Event::Kind::Boolean).boolean_ = v; }
    void integer(std::int64_t v) { add(Event::Kind::Integer).integer_ = v; }
    void whole(std::uint64_t v) { add(Event::Kind::Unsigned).unsigned_ = v; }
    void real(AIReal v) { add(Event::Kind::Real).real_ = v; }
    void string(std::string& v) { add(Event::Kind::String).text_ = std::move(v); }
    void key(std::string& v) { add(Event::Kind::Key).text_ = std::move(v); }
    void open(bool object) { add(object ? Event::Kind::Object : Event::Kind::Array), open_.push_back(events_.size() - 1); }
    void close();
    const Event& root() const { return events_.front(); }

private:
    Event& add(Event::Kind kind);

    std::vector<Event> events_;
    std::vector<std::size_t> open_;  // the arrays and objects not yet closed
};

// The nlohmann value of the same text, for the readers that take one.
nlohmann::json toJson(const Event& v);
inline const nlohmann::json& toJson(const nlohmann::json& v) { return v; }

}  // namespace aihost::docjson
