/*
 * Checks placeholder formatting against expected strings, and that a log capture still records
 * messages while log output is switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

TEST(Text, FormatReplacesNumberedPlaceholders) {
    struct Case {
        std::string got, expected;
    };
    // An index without an argument and a name that is no number stay as written, while doubled
    // braces become single ones. The float 1.005f lies just under 1.005, hence "1.00".
    for (const Case& c : {
             Case{text::Format("{0} of {1}", 3, "five"), "3 of five"},
             Case{text::Format("#{0:X2}{1:X2}{2:X2}", 255, 0, 16), "#FF0010"},
             Case{text::Format("{0:F2}", 1.005f), "1.00"},
             Case{text::Format("{0:D3}", 7), "007"},
             Case{text::Format("{1}{0}", 'a', true), "Truea"},
             Case{text::Format("{3} {x} {{0}}", 1), "{3} {x} {0}"},
             Case{text::Format("{0}", 0.1f), "0.1"},
         }) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(Log, CaptureSeesEverythingEvenWithOutputSwitchedOff) {
    LogCapture capture;
    Debug::SetLogEnabled(false);
    Debug::LogError("quiet failure");
    Debug::LogWarning("careful");
    // The switch is engine-wide state, so it is turned back on for later tests.
    Debug::SetLogEnabled(true);
    EXPECT_TRUE(capture.ContainsExactly(LogType::Error, "quiet failure"));
    EXPECT_EQ(capture.Count(LogType::Warning), 1);
    EXPECT_FALSE(capture.Contains(LogType::Log, "quiet"));
}
