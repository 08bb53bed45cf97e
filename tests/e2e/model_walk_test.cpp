#include <gtest/gtest.h>

#include <string>

#include "run_command.h"

namespace {

// One session of the model-walk module with its debugger output on standard error.
CommandResult walkSession() {
    return runCommand(std::string("ZEL_DEBUG_OUTPUT=1 ") + AIHOST_EXE + " --plugin " + MODEL_MODULE +
                      " --exercise 2>&1");
}

}  // namespace

// The module asks for the framework's application object: unloading it must leave nothing
// behind (the leak check gives the run a status of its own), and the walk reads back what
// it wrote through the model.
TEST(ModelWalk, TheWalkReadsBackWhatItWroteAndTheModuleLeavesNothingBehind) {
    const CommandResult run = walkSession();
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* line : {
             "model: made group 1 paths 1 1 text 1\n",
             "model: layer \"Model Walk\" visible 1 editable 1 locked 0 preview 1 printed 0 dims 1 current 1",
             "model: uid again equal 1\n",
             "model: matching art in the group 2\n",
             "model: stored int 1 too large 0 bool 1 real 1 string 1 art 1 uid 1 refused key 0\n",
             "model: read int 1 42 bool 1 1 real 1 2.5 string 1 \"Grüße\"",
             "model: array read: int 1 7 bool 1 real 1 string 1 \"element\" art 1 uid 1 dictionary 1 array 1 entry 1 "
             "outside 0 wrong type 0\n",
             "model: entry copied 1 contains 1 removed 1 absent removed 1 contains 0\n",
             "model: style read: fill 1 stroke 1 width 2 dashes 6",
             "model: copy disposed 1\n",
             "model: layers at the end 1\n",
             "model: spot made 1 name \"Model Spot\" tint 0.5 flags 1 type 1024",
             "model: reserved name made 0 still 1\n",
             "model: zoom 1 set 2 reads 2",
             "model: rotation read 1 at 10,10 equal 1\n",
             // Text made as the tag plug-in makes its tags, its features, styles and tab stops.
             "model: point text made 1\n",
             "model: char size 1 8\n",
             "model: char set size 1 tracking cleared 1 ligature 1 fill 1\n",
             "model: char clone 1 distinct 1\n",
             "model: para justification 1 100\n",
             "model: para set justification 1 space cleared 1\n",
             "model: tab stops 2 first at 36 alignment 40 leader \"..\" decimal \",\" outside 1\n",
             "model: tab stops walked 2 after removal 1\n",
             "model: inspected sizes 1 fills 1 fonts 1 justifications 2 space after 2\n",
             "model: char styles 1 walked 1 used 1 unreferenced 0\n",
             "model: named styles set: char 1 para 1 unknown 0\n",
             "model: paragraph \"Model text|\" length 11 words 2 range 11 story 1\n",
             "model: point text disposed 1\n",
             // A rectangle painted with a custom colour; the gradient and pattern that name
             // none are refused and leave the custom paint.
             "model: rectangle width 50 height 30 fill 1 stroke 1\n",
             "model: painted pattern fill 1\n",
             "model: custom colour made 1 \"Model Paint\"\n",
             "model: rectangle disposed 1\n",
             "model: prefs saved 1 count 1\n",
             "model: prefs again 1 version 3 \"3.0\" count 1\n",
             // A tool of the module's own, a hit on text and the character under it.
             "model: tool options 3 selected 1\n",
             "model: tool hit 1 part 50\n",
             "model: tool hit art 1 character 1\n",
             "model: tool untracked hit null 1\n",
             "model: tool destroyed 1\n",
             // What the spot colour list asks of the host.
             "model: registration colour 1 found by name 1 the same 1\n",
             "model: colour walk 1 altered 0\n",
             "model: placed colours 0 first named 0\n",
             "model: text painted as a path 1\n",
             "model: swatch list 1\n",
             // The exercise makes the annotations invalid (the framework redraws them itself,
             // without the client), then draws them through the client's annotator.
             "model: annotation 20 view yes\n",
             "ledger: clean\n",
         }) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
}
