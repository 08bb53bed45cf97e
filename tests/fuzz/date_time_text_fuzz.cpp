// Date-times made from any POSIX seconds (NaN and infinities included) or any fields,
// moved by any duration (scaled by any factor) and written by format letters. Nothing
// crashes and no step has undefined behaviour; the only exception is the date library's
// range error (std::out_of_range) for a date-time outside the years 1400..9999. Every
// field stays in its range; a whole number of POSIX seconds from 1970 on reads back as
// the same span from 1970 (earlier ones keep the date 1970-01-01, as the fields do);
// moving by whole seconds away from 1970 and back gives the date-time back.
// Input: a mode byte, a double or the fields (six 16-bit numbers and a 32-bit one), a
// duration (64-bit seconds, 32-bit microseconds), a factor (double), then the format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/time/Date.h"
#include "core/time/DateTime.h"
#include "core/time/Duration.h"
#include "core/time/Time.h"
#include "fuzz/fuzz_support.h"
#include "zel_plat/Sources/time/DateTime.h"

namespace {

using zel::core::DateTime;
using zel::core::Duration;

void requireFieldsInRange(const DateTime& dateTime) {
    const zel::core::Date date = dateTime.date();
    FUZZ_REQUIRE(date.year() >= 1400 && date.year() <= 9999);
    FUZZ_REQUIRE(date.month() >= 1 && date.month() <= 12);
    FUZZ_REQUIRE(date.day() >= 1 && date.day() <= date.daysInMonth());
    const zel::core::Time time = dateTime.time();
    FUZZ_REQUIRE(time.hour() >= 0 && time.hour() <= 23);
    FUZZ_REQUIRE(time.minute() >= 0 && time.minute() <= 59);
    FUZZ_REQUIRE(time.second() >= 0 && time.second() <= 59);
    FUZZ_REQUIRE(time.microsecond() >= 0 && time.microsecond() <= 999999);
}

// The date-time, or nothing when it leaves the library's years.
template <class Make>
std::optional<DateTime> inRange(Make make) {
    try {
        return make();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// The date-time the input describes; 1970-01-01 00:00 for seconds outside the library's years.
DateTime dateTimeFrom(fuzz::Input& input) {
    const bool fromSeconds = input.take<std::uint8_t>() % 2 == 0;
    const auto seconds = input.take<double>();
    std::int16_t fields[6];
    for (auto& field : fields) field = input.take<std::int16_t>();
    const auto microsecond = input.take<std::int32_t>();
    if (fromSeconds) {
        const std::optional<DateTime> made = inRange([&] { return DateTime(zel::plat::DateTime(seconds)); });
        if (!made) return DateTime(zel::plat::DateTime());
        if (seconds >= 0 && std::trunc(seconds) == seconds) {
            const DateTime epoch{zel::plat::DateTime(0.0)};
            FUZZ_REQUIRE((*made - epoch).seconds() == seconds);
        }
        return *made;
    }
    return DateTime(
        zel::plat::DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], microsecond));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const DateTime dateTime = dateTimeFrom(input);
    requireFieldsInRange(dateTime);

    const auto shiftSeconds = input.take<std::int64_t>();
    const auto shiftMicroseconds = input.take<std::int32_t>();
    const auto factor = input.take<double>();
    const Duration whole = Duration::fromSeconds(shiftSeconds);
    const Duration shift = Duration::fromSeconds(shiftSeconds, shiftMicroseconds) * factor;
    for (const Duration& d : {whole, shift}) {
        for (const auto& moved : {inRange([&] { return dateTime + d; }), inRange([&] { return dateTime - d; })}) {
            if (moved) requireFieldsInRange(*moved);
        }
    }
    if (shiftSeconds >= 0) {
        if (const auto later = inRange([&] { return dateTime + whole; })) FUZZ_REQUIRE(*later - whole == dateTime);
    } else if (const auto later = inRange([&] { return dateTime - whole; })) {
        FUZZ_REQUIRE(*later + whole == dateTime);
    }

    (void)dateTime.format(input.rest());
    return 0;
}
