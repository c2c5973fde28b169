/*
 * Pins the saved text of the building progress: five comma-separated numbers, namely three
 * building codes, the structure index and the purchase count. The first test parses accepted texts
 * and writes them back, the second checks refusals and their reasons, and the third checks the
 * arithmetic that turns a code into a stage and a variant. The tests share no state; each walks
 * its own table of cases.
 */
#include "park/Meta/BuildingsProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildingsProgress, AcceptedValuesReadBackTheSameAndTheStoredFormIsExact) {
    struct Case {
        const char* text;
        BuildingsProgress expected;
        const char* stored;
    };
    // A leading zero is accepted but not kept: "05" reads as 5 and is written as "5", so the text
    // read and the text stored need separate columns.
    for (Case c :
         {Case{"0,0,0,0,0", {{0, 0, 0}, 0, 0}, "0,0,0,0,0"}, Case{"2,0,0,1,1", {{2, 0, 0}, 1, 1}, "2,0,0,1,1"},
          Case{"9,8,7,2,9", {{9, 8, 7}, 2, 9}, "9,8,7,2,9"}, Case{"05,0,0,0,2", {{5, 0, 0}, 0, 2}, "5,0,0,0,2"}}) {
        std::optional<BuildingsProgress> p = BuildingsProgress::Parse(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(*p, c.expected) << c.text;
        EXPECT_EQ(p->ToString(), c.stored);
        EXPECT_EQ(BuildingsProgress::Parse(p->ToString()), p);
    }
    EXPECT_EQ(BuildingsProgress{}.ToString(), BuildingsProgress::kFresh);
}

TEST(BuildingsProgress, DamagedValuesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (Case c :
         {Case{"", "it has 1 fields, not 5"}, Case{"1,2,3", "it has 3 fields, not 5"},
          Case{"0,0,0,0,0,0", "more than 5 fields"}, Case{"a,0,0,0,0", "building 0 is not a number"},
          Case{"0,,0,0,0", "building 1 is not a number"}, Case{"10,0,0,0,0", "building 0 is out of range 0..9"},
          Case{"0,0,0,3,0", "structure index is out of range 0..2"},
          Case{"0,0,0,0,10", "purchases is out of range 0..9"}, Case{"-1,0,0,0,0", "not a number"},
          Case{"+1,0,0,0,0", "not a number"}, Case{" 1,0,0,0,0", "not a number"},
          Case{"1,0,0,0,0 ", "purchases is not a number"}, Case{"0,0,0,0,0,", "more than 5 fields"},
          Case{"99999999999999999999,0,0,0,0", "building 0 is out of range"}}) {
        std::string why;
        EXPECT_FALSE(BuildingsProgress::Parse(c.text, &why)) << c.text;
        // The expected text is searched for inside the reason, so a case may give just the part
        // that matters.
        EXPECT_NE(why.find(c.why), std::string::npos) << "'" << c.text << "': " << why;
    }
}

TEST(BuildingsProgress, StagesAndVariantsOfACode) {
    struct Case {
        int code;
        int nextStage;
        bool finished;
        int builtStage;
        int builtVariant;
    };
    // Code 0 means nothing is built. Otherwise the stage is (code - 1) / 3 and the variant (code -
    // 1) % 3, both from 0: code 6 gives 5 / 3 = 1 and 5 % 3 = 2. A finished code reports next
    // stage 0, so Finished has to be asked as well.
    for (Case c : {Case{0, 0, false, -1, -1}, Case{1, 1, false, 0, 0}, Case{3, 1, false, 0, 2}, Case{4, 2, false, 1, 0},
                   Case{5, 2, false, 1, 1}, Case{6, 2, false, 1, 2}, Case{7, 0, true, 2, 0}, Case{9, 0, true, 2, 2}}) {
        EXPECT_EQ(BuildingsProgress::NextStage(c.code), c.nextStage) << c.code;
        EXPECT_EQ(BuildingsProgress::Finished(c.code), c.finished) << c.code;
        EXPECT_EQ(BuildingsProgress::BuiltStage(c.code), c.builtStage) << c.code;
        EXPECT_EQ(BuildingsProgress::BuiltVariant(c.code), c.builtVariant) << c.code;
    }
    // The variant passed in counts from 1: after code 5 the next stage is 2, so variant 3 gives 2
    // * 3 + 3 = 9.
    EXPECT_EQ(BuildingsProgress::NewCode(0, 2), 2);
    EXPECT_EQ(BuildingsProgress::NewCode(2, 1), 4);
    EXPECT_EQ(BuildingsProgress::NewCode(5, 3), 9);
}

}  // namespace
