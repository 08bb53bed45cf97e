// zel::core::Gradient: the client's handle of one gradient of a document, a linear or
// radial ramp of colour stops. Every handle of one host gradient shares one private record,
// which owns the implementation gradient; the last handle never deletes the host gradient.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/color/ArtColor.h"

namespace zel::aip { class Gradient; }

namespace zel::core {

struct __IntGradientData;

using GradientHandle = void*;

class Gradient {
public:
    // A colour stop: midpoint, ramp point and opacity as fractions of 0 to 1.
    class Stop {
    public:
        double midpoint = 0;
        double rampPoint = 0;
        ArtColor color;
        double opacity = 1.0;

        Stop();
        // Clamps the three numbers into [0, 1].
        Stop(double midpoint, double rampPoint, const ArtColor& color, double opacity);
        virtual ~Stop();
    };

    enum Type : std::int32_t { kLinear = 10, kRadial = 20 };

    Gradient();                                 // empty, never registered
    explicit Gradient(zel::aip::Gradient** impl);  // GradientFromImpl
    Gradient(const Gradient& other);

    virtual ~Gradient();
    virtual Gradient& operator=(const Gradient& other);
    virtual bool dispose();
    virtual GradientHandle gradientHandle() const;
    virtual bool isEmpty() const;
    virtual bool isValid() const;
    virtual std::int32_t type() const;
    virtual void setType(std::int32_t type);
    virtual bool operator==(const Gradient& other) const;
    virtual bool operator!=(const Gradient& other) const;
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual std::uint16_t stopCount() const;
    virtual std::unique_ptr<Stop> stopAt(std::int16_t index) const;
    virtual bool setStop(std::int16_t index, const Stop& stop);
    virtual bool insertStop(std::int16_t index, Stop& stop);
    virtual bool deleteStop(std::int16_t index, Stop& stop);
    virtual bool colorAt(double position, ArtColor& color) const;

    zel::aip::Gradient* impl() const;

private:
    __IntGradientData* data_;
};

}  // namespace zel::core
