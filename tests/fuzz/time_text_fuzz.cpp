// Times of day made from any fields or any number of seconds (NaN and infinities
// included), moved by any duration and written by format letters. Nothing crashes or
// throws and no step has undefined behaviour; every field stays in its range; a time
// made from fields in range gives them back, and so does a time made from its own
// seconds since midnight.
// Input: a mode byte, the fields (four 16-bit numbers and a 32-bit one) or a double, a
// duration (64-bit seconds, 32-bit microseconds), then the format text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/time/Duration.h"
#include "core/time/Time.h"
#include "fuzz/fuzz_support.h"
#include "zel_plat/Sources/time/Time.h"

namespace {

void requireFieldsInRange(const zel::core::Time& time) {
    FUZZ_REQUIRE(time.hour() >= 0 && time.hour() <= 23);
    FUZZ_REQUIRE(time.minute() >= 0 && time.minute() <= 59);
    FUZZ_REQUIRE(time.second() >= 0 && time.second() <= 59);
    FUZZ_REQUIRE(time.microsecond() >= 0 && time.microsecond() <= 999999);
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const bool fromFields = input.take<std::uint8_t>() % 2 == 0;
    const auto h = input.take<std::int16_t>();
    const auto m = input.take<std::int16_t>();
    const auto s = input.take<std::int16_t>();
    const auto us = input.take<std::int32_t>();
    const auto seconds = input.take<double>();
    const zel::core::Time time(fromFields ? zel::plat::Time(h, m, s, us) : zel::plat::Time(seconds));
    requireFieldsInRange(time);
    if (fromFields && inRange(h, 0, 23) && inRange(m, 0, 59) && inRange(s, 0, 59) && inRange(us, 0, 999999)) {
        FUZZ_REQUIRE(time.hour() == h && time.minute() == m && time.second() == s && time.microsecond() == us);
    }
    const zel::core::Time again(zel::plat::Time(time.secondsSinceMidnight()));
    FUZZ_REQUIRE(again.hour() == time.hour() && again.minute() == time.minute() && again.second() == time.second() &&
                 again.microsecond() == time.microsecond());

    const auto shiftSeconds = input.take<std::int64_t>();
    const auto shiftMicroseconds = input.take<std::int32_t>();
    const zel::core::Duration shift = zel::core::Duration::fromSeconds(shiftSeconds, shiftMicroseconds);
    const zel::core::Time later = time + shift;
    const zel::core::Time earlier = time - shift;
    requireFieldsInRange(later);
    requireFieldsInRange(earlier);
    (void)(later - earlier).seconds();

    const std::string format = input.rest();
    (void)time.format(format);
    (void)later.format(format);
    return 0;
}
