// Everything a user can do in the simulated host, in one action (aihost --exercise, and
// every run of aihost --validate): what a plug-in's whole session goes through.
#pragma once
#include <cstdint>

#include <aihost/application.h>

namespace aihost {

// How long the exercise lets time pass on the clock.
constexpr std::int64_t kExerciseMilliseconds = 10'000;

// Opens a new document, unless a document opened from a file is current (--open before
// --exercise); sends every host notifier a plug-in has subscribed to (also those
// subscribed on the way, each once) except the application's start and shutdown, which
// the session sends; opens the menus and chooses each item that can be chosen; lets
// kExerciseMilliseconds pass. Then, on a document from a file: save as, save, save a copy
// and print into a temporary folder of its own (removed after), and close it.
void exercise(Application& app);

}  // namespace aihost
