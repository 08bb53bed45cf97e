// The private record of one public character inspector handle: a use of the shared holder
// (null when unset), given back when the record goes. Each handle has a record of its own.
#pragma once

namespace zel::aip { class TextCharInspector; }

namespace zel::core {

class __IntTextCharInsp {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit __IntTextCharInsp(zel::aip::TextCharInspector* holder);
    __IntTextCharInsp(const __IntTextCharInsp&) = delete;
    __IntTextCharInsp& operator=(const __IntTextCharInsp&) = delete;
    virtual ~__IntTextCharInsp();

    // Gives this record's use back and shares the other's holder.
    void share(const __IntTextCharInsp& other);
    zel::aip::TextCharInspector* holder() const { return holder_; }

private:
    zel::aip::TextCharInspector* holder_ = nullptr;
};

}  // namespace zel::core
