// zel::core::Annotator: a client's annotator, which draws over the document's views when
// the host asks. Once registered with the dispatcher, the host's "AI Annotation"
// messages reach it. Handles share a record kept in the core registry under the host
// annotator handle. Without an implementation, queries answer the empty value and
// setters do nothing.
#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "core/HostHandles.h"

namespace zel::aip { class Annotator; }

namespace zel::core {

struct __IntAnnotatorData;

class Annotator {
public:
    Annotator();  // an empty annotator
    // Registers a host annotator; its callback draws.
    Annotator(const std::string& name, const Callback& callback);
    Annotator(const Annotator& other);
    virtual ~Annotator();

    virtual Annotator& operator=(const Annotator& other);
    virtual bool operator==(const Annotator& other) const;
    virtual bool operator!=(const Annotator& other) const { return !(*this == other); }
    virtual bool isEmpty() const;
    // Empties every handle sharing the annotator; the host stops sending it messages.
    virtual void destroy();
    virtual AnnotatorHandle aiAnnotatorHandle() const;
    virtual std::string name() const;
    virtual bool isActive() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    // Three option bits; higher bits are dropped.
    virtual std::uint32_t options() const;
    virtual void setOptions(std::uint32_t options);
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

    zel::aip::Annotator* impl() const;

private:
    void release();
    __IntAnnotatorData* data_;
};

}  // namespace zel::core
