// zel::aip::Gradient: one object over one host gradient handle. It never disposes the
// host gradient on its own: only dispose() does. While its valid flag is clear (after
// dispose or a negative validity test) every operation answers its empty value.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <memory>
#include <string>

#include "aip/color/ArtColor.h"

namespace zel::aip {

class Gradient {
public:
    // A colour stop: midpoint and ramp point as fractions of 0 to 1, opacity 0 to 1.
    class Stop {
    public:
        double midpoint = 0;
        double rampPoint = 0;
        ArtColor color;
        double opacity = 1.0;

        Stop();
        // Clamps the three numbers into [0, 1].
        Stop(double midpoint, double rampPoint, const ArtColor& color, double opacity);
        Stop(const Stop& other);
        Stop& operator=(const Stop& other);
        virtual ~Stop();
    };

    // Type codes.
    static constexpr std::int32_t kLinear = 10;
    static constexpr std::int32_t kRadial = 20;

    explicit Gradient(AIGradientHandle handle);
    Gradient(const Gradient& other);
    Gradient& operator=(const Gradient&) = delete;
    virtual ~Gradient();

    virtual AIGradientHandle gradientHandle() const;
    virtual std::unique_ptr<Gradient> clone() const;
    virtual bool dispose();
    virtual bool isValid();
    virtual std::int32_t type() const;
    virtual void setType(std::int32_t type);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual std::uint16_t stopCount() const;
    virtual bool stopAt(std::int16_t index, Stop& stop) const;
    virtual bool setStop(std::int16_t index, const Stop& stop);
    // The index may equal the count: a stop at the end.
    virtual bool insertStop(std::int16_t index, Stop& stop);
    virtual bool deleteStop(std::int16_t index, Stop& stop);
    // The colour of the ramp at a position of 0 to 1.
    virtual bool colorAt(double position, ArtColor& color) const;

private:
    bool valid_ = true;
    AIGradientHandle handle_;
};

}  // namespace zel::aip
