// "AI Undo Suite" 12: the undo and redo texts and kind of the plug-in's current change,
// and taking back the changes of the current step.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIUndoSuite = "AI Undo Suite";
constexpr std::int32_t kAIUndoSuiteVersion = 12;

// Undo kinds of the 11th entry.
constexpr ASInt32 kAIStandardUndoContext = 0;
constexpr ASInt32 kAISilentUndoContext = 1;
constexpr ASInt32 kAIAppendUndoContext = 2;

// Function table of "AI Undo Suite" 12. Only the entries the system calls are named; the
// rest are placeholders that keep the host's positions.
struct AIUndoSuite {
    // 1st entry: the texts of the undo and redo menu items for the current change.
    AIErr (*SetUndoTextUS)(AIUnicodeStringRef undoText, AIUnicodeStringRef redoText);
    void* reserved1[3];
    // 5th entry: takes back the changes made since the current step began.
    AIErr (*UndoChanges)();
    void* reserved5[5];
    // 11th entry: how the current change joins the undo history.
    AIErr (*SetKind)(ASInt32 kind);
    void* reserved11[1];
};
static_assert(offsetof(AIUndoSuite, SetUndoTextUS) == 0);
static_assert(offsetof(AIUndoSuite, UndoChanges) == 4 * sizeof(void*));
static_assert(offsetof(AIUndoSuite, SetKind) == 10 * sizeof(void*));

extern AIUndoSuite* sAIUndo;
