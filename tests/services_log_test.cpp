/*
 * Checks that the log stores lines unchanged, echoes them to stderr while echo is on, and drops
 * old lines in long sessions.
 */
#include <gtest/gtest.h>

#include "platform/log.h"

using namespace platform;

TEST(Log, KeepsLinesAsWrittenAndFindsFragments) {
    Log log;
    log.echo = false;
    log.write("Loading Ad: Interstitial_Android");
    log.write("Showing Ad: Interstitial_Android");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1], "Showing Ad: Interstitial_Android");
    EXPECT_TRUE(log.contains("Loading Ad: "));
    EXPECT_FALSE(log.contains("Error"));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

// Echo is on by default and is looked at on each write, so switching it off silences only the
// second line.
TEST(Log, EchoesEachLineToStderrUnlessSilenced) {
    Log log;
    ::testing::internal::CaptureStderr();
    log.write("one");
    log.echo = false;
    log.write("two");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "one\n");
}

TEST(Log, LongSessionsKeepTheNewestLinesWithinABound) {
    Log log;
    log.echo = false;
    for (int i = 0; i < 25000; ++i) log.write("line " + std::to_string(i));
    EXPECT_LE(log.lines().size(), 10000u);
    EXPECT_GE(log.lines().size(), 5000u);
    EXPECT_EQ(log.lines().back(), "line 24999");
    // What is kept is the unbroken tail of what was written.
    std::size_t n = log.lines().size();
    EXPECT_EQ(log.lines().front(), "line " + std::to_string(25000 - n));
}
