// Counted access to one host suite, bound to the suite's process-wide pointer.
// The first acquisition of a (name, version) pair asks the host; later ones only
// count. A suite object belongs to the held-suite list from its first successful
// acquisition until releaseAll at shutdown.
#pragma once
#include <cstdint>
#include <string>

namespace zel::aip {

class Suite {
public:
    // pointerAddress: the address of the suite's process-wide pointer (of any suite type).
    template <class T>
    Suite(const std::string& name, std::int32_t version, T** pointerAddress)
        : Suite(name, version, reinterpret_cast<void**>(pointerAddress)) {}
    Suite(const std::string& name, std::int32_t version, void** pointerAddress);
    virtual ~Suite();

    virtual std::string name() const;
    virtual std::int32_t version() const;
    virtual bool matches(const Suite* other) const;
    virtual std::int32_t refCount() const;
    virtual bool acquire();
    virtual bool release();
    virtual void* pointer() const;

    // Releases and deletes every held suite, newest first.
    static void releaseAll();

    // The calling pattern of every user of a suite: when its pointer is null, acquire it.
    // True when the pointer is non-null afterwards. A suite the host refused is freed here.
    template <class T>
    static bool ensure(const char* name, std::int32_t version, T** pointerAddress) {
        return ensure(name, version, reinterpret_cast<void**>(pointerAddress));
    }
    static bool ensure(const char* name, std::int32_t version, void** pointerAddress);

private:
    bool isBasicSuite() const;

    std::string name_;
    std::int32_t version_;
    void** bound_;
};

}  // namespace zel::aip
