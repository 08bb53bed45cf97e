// zel::core::Size: the public size value with cached width and
// height, owning one implementation size.
//
// The bridge and the widgets hand the implementation on as a zel::aip::Size, so the
// owned object is one: a zel::geo::Size with the host conversions added.
#pragma once

namespace zel::geo {
class Size;
}
namespace zel::aip {
class Size;
}

namespace zel::core {

class Angle;

class Size {
public:
    double width, height;

    Size();
    Size(double width, double height);
    Size(const Size& other);
    explicit Size(const zel::geo::Size& impl);  // SizeFromImpl (a zel::geo::Size or zel::aip::Size)

    virtual ~Size();
    virtual Size& operator=(const Size& other);
    virtual bool operator==(const Size& s) const;
    virtual bool operator!=(const Size& s) const;
    virtual Size operator+(const Size& s) const;
    virtual Size& operator+=(const Size& s);
    virtual Size operator-(const Size& s) const;
    virtual Size& operator-=(const Size& s);
    virtual Angle angle() const;
    virtual double length() const;

    // Implementation accessor.
    zel::aip::Size* impl() const;

private:
    void pull();

    zel::aip::Size* impl_;
};

}  // namespace zel::core
