// zel::geo::Size: width and height in points.
#pragma once

namespace zel::geo {

class Angle;

class Size {
public:
    double width, height;

    Size();
    Size(double width, double height);
    Size(const Size& other);

    virtual ~Size();
    virtual Size& operator=(const Size& other);
    virtual Size operator+(const Size& s) const;
    virtual Size& operator+=(const Size& s);
    virtual Size operator-(const Size& s) const;
    virtual Size& operator-=(const Size& s);
    // atan2(-height, width), a zero width read as 9.999999999999999e-6.
    virtual Angle angle() const;
    virtual double length() const;
};

}  // namespace zel::geo
