// The framework's error classes of WinINet error numbers.
#include <gtest/gtest.h>
#include <wininet.h>

#include "zel_plat/Sources/http/InternetErrors.h"

// Each raw WinINet number maps to a class code that is a multiple of ten, and several raw numbers
// can share a class. 0 and -1 pass through unchanged. Any number outside the table, such as
// ERROR_NOT_ENOUGH_MEMORY or -2, falls into class 10.
TEST(InternetErrorCodes, EachWinInetErrorFallsIntoItsClass) {
    struct Case {
        std::int32_t rawError, code;
    };
    const Case cases[] = {
        {0, 0},          {-1, -1},        {12017, 20},  {12005, 30},  {12006, 40},  {12002, 50},  {12023, 60},
        {12007, 70},     {12164, 80},     {12029, 90},  {12030, 100}, {12031, 100}, {12163, 100}, {12156, 110},
        {12039, 120},    {12040, 120},    {12048, 120}, {12052, 120}, {12152, 130}, {12044, 140}, {12038, 150},
        {12055, 150},    {12170, 150},    {12169, 160}, {12037, 170}, {12045, 180}, {12028, 190},
        {12004, 10},     {ERROR_NOT_ENOUGH_MEMORY, 10}, {-2, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(zel::plat::internetErrorCode(c.rawError), c.code) << c.rawError;
}
