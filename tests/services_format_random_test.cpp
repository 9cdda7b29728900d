/*
 * Checks the number helpers and the seeded random generator against fixed tables of inputs and
 * results. Rounding goes to the nearest whole number with halves to the even one, whatever the
 * floating-point rounding mode, and the text formatting follows the same rule. Parsing gives an
 * empty optional for anything that is not a whole int. The generator must repeat its sequence for
 * a seed, stay below its exclusive upper bound and let tests queue forced draws ahead of the
 * sequence.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/format.h"
#include "platform/random.h"

using namespace platform;

// The pattern sets the least number of digits, not counting the sign, so -7 with "00" gives "-07"
// and 123 keeps all three. A result of zero loses its minus sign, as with -0.5. The value
// 0.49999997f is the float just below 0.5: adding 0.5 to it in float gives exactly 1, so rounding
// by adding a half and cutting off would fail here.
TEST(FormatFloat, RoundsHalfToEvenWithMinimumDigits) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {0.5f, "0", "0"},        {1.5f, "0", "2"},       {2.5f, "0", "2"},    {3.5f, "0", "4"},
        {-0.5f, "0", "0"},       {-1.5f, "0", "-2"},     {-2.5f, "0", "-2"},  {-0.4f, "0", "0"},
        {0.49999997f, "0", "0"}, {2.5000002f, "0", "3"}, {7.0f, "00", "07"},  {7.0f, "0", "7"},
        {0.0f, "00", "00"},      {-0.0f, "00", "00"},    {59.0f, "00", "59"}, {9.5f, "00", "10"},
        {123.0f, "00", "123"},   {-7.0f, "00", "-07"},   {5.0f, "0", "5"},    {1e10f, "0", "10000000000"},
        {7.0f, "", "7"},  // no digit placeholder: one digit still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " '" + c.pattern + "'");
        EXPECT_EQ(formatFloat(c.value, c.pattern), c.text);
    }
}

// The texts are the exact values of the floats, which hold only 24 significant bits, so 8.9e15f is
// really 8900000092258304. The first two values lie on either side of 2^53, about 9.007e15, above
// which a double no longer holds every whole number. 3e38 is far beyond any 64-bit integer, so it
// cannot be printed by way of one.
TEST(FormatFloat, LargeWholeNumbersKeepEveryDigit) {
    // Either side of where whole numbers stop fitting a 64-bit integer exactly.
    const std::pair<float, const char*> cases[] = {
        {8.9e15f, "8900000092258304"},
        {9.1e15f, "9099999539363840"},
        {-1e16f, "-10000000272564224"},
        {3e38f, "300000000549775575777803994281145270272"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatFloat(value, "0"), text);
}

TEST(FormatFloat, ClockTexts) {
    // Minutes with "0" and seconds with "00", from whole-number parts of the clock.
    struct Case {
        float time;
        const char* text;
    };
    const Case cases[] = {
        {300.0f, "5:00"}, {67.9f, "1:07"}, {0.0f, "0:00"}, {59.99f, "0:59"}, {600.0f, "10:00"}};
    for (const Case& c : cases) {
        // Both parts are floored before formatting, because formatFloat rounds. For 59.99 the
        // seconds would otherwise become 60 and the text "0:60". For 67.9 the parts are 1 and 7,
        // giving "1:07".
        std::string text = formatFloat(std::floor(c.time / 60.0f), "0") + ":" +
                           formatFloat(std::floor(std::fmod(c.time, 60.0f)), "00");
        EXPECT_EQ(text, c.text) << c.time;
    }
}

TEST(FormatFloat, IgnoresTheRoundingModeAndNonFiniteValues) {
    const int saved = std::fegetround();
    // A rounding that followed the current mode would turn 2.5 into 3 under FE_UPWARD and 3.5 into
    // 3 under FE_DOWNWARD.
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(formatFloat(2.5f, "0"), "2");
        EXPECT_EQ(formatFloat(3.5f, "0"), "4");
        EXPECT_EQ(formatFloat(-2.5f, "0"), "-2");
    }
    // The mode belongs to the thread and not to the test, so without this later tests would run
    // under FE_TOWARDZERO.
    std::fesetround(saved);
    EXPECT_EQ(formatFloat(NAN, "0"), "NaN");
    EXPECT_EQ(formatFloat(INFINITY, "00"), "Infinity");
    EXPECT_EQ(formatFloat(-INFINITY, "0"), "-Infinity");
    EXPECT_EQ(formatFloat(3.0e38f, "0").size(), 39u);
}

TEST(RoundHalfEven, WholeYardsGoToTheNearestAndHalvesToTheEvenNeighbour) {
    const std::pair<float, int> cases[] = {{2.5f, 2},  {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4}, {0.49f, 0},
                                           {2.51f, 3}, {-0.5f, 0}, {6.5f, 6},   {65.0f, 65}, {-0.51f, -1},
                                           {0.5f, 0},  {1.5f, 2},  {-1.5f, -2}, {0.0f, 0},   {-0.0f, 0}};
    for (auto [yards, whole] : cases) {
        EXPECT_EQ(roundHalfEvenToInt(yards), whole) << yards;
        // -0.0 equals 0.0 in this comparison, so the sign of a zero result is not checked.
        EXPECT_EQ(roundHalfEven(yards), double(whole)) << yards;
    }
}

TEST(RoundHalfEven, IgnoresTheRoundingMode) {
    const int saved = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(roundHalfEvenToInt(2.5f), 2) << mode;
        EXPECT_EQ(roundHalfEvenToInt(3.5f), 4) << mode;
        EXPECT_EQ(roundHalfEvenToInt(-2.5f), -2) << mode;
        EXPECT_EQ(roundHalfEvenToInt(-3.5f), -4) << mode;
        // Not halves, but still sensitive to the mode: rounding upward would make 2.4 into 3, and
        // rounding toward zero would make -2.6 into -2.
        EXPECT_EQ(roundHalfEvenToInt(2.4f), 2) << mode;
        EXPECT_EQ(roundHalfEvenToInt(-2.6f), -3) << mode;
    }
    std::fesetround(saved);
}

TEST(RoundHalfEven, HugeAndNonFiniteInputClampInsteadOfOverflowing) {
    // The inputs are doubles because a float cannot hold INT_MAX: it would become 2147483648.
    // Clamping matters since converting an out-of-range double to int is undefined in C++. NaN has
    // no nearest int and gives 0.
    const std::pair<double, int> cases[] = {
        {3.4e38, INT_MAX},
        {-3.4e38, INT_MIN},
        {INFINITY, INT_MAX},
        {-INFINITY, INT_MIN},
        {NAN, 0},
        {2147483647.0, INT_MAX},
        {2147483647.4, INT_MAX},
        {2147483648.0, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483649.0, INT_MIN},
        {2147483646.5, 2147483646},
        {-2147483646.5, -2147483646},
    };
    for (auto [value, whole] : cases) EXPECT_EQ(roundHalfEvenToInt(value), whole) << value;
    // The double version has no int limit, so huge and non-finite values come back unchanged.
    EXPECT_EQ(roundHalfEven(3.4e38), 3.4e38);
    EXPECT_TRUE(std::isnan(roundHalfEven(NAN)));
    EXPECT_EQ(roundHalfEven(-INFINITY), -INFINITY);
}

TEST(FormatInt, PlainDecimal) {
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(7), "7");
    EXPECT_EQ(formatInt(-42), "-42");
    // INT_MIN has no positive counterpart in int, so code that negates first and then prints the
    // digits would overflow.
    EXPECT_EQ(formatInt(INT_MIN), "-2147483648");
}

// Blanks, tabs and newlines are accepted around the number, but a sign must stand directly before
// the digits. Values outside int are refused, not clamped as in roundHalfEvenToInt.
TEST(ParseInt, AcceptsSignedDecimalWithBlanksOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+4", 4},
        {" 1", 1},
        {"1 ", 1},
        {"\t 88 \n", 88},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"1a", std::nullopt},
        {"a1", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"- 1", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // a non-ASCII digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(parseInt(c.text), c.value);
    }
    // The explicit length keeps the null character in the string, so this checks that parsing
    // looks at the whole string and does not stop at the null.
    EXPECT_EQ(parseInt(std::string("1\0", 2)), std::nullopt);
}

TEST(Random, SameSeedSameSequence) {
    Random a(12345), b(12345), c(12346);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 200; ++i) {
        sa.push_back(a.range(0, 1000000));
        sb.push_back(b.range(0, 1000000));
        sc.push_back(c.range(0, 1000000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    a.seed(12345);
    EXPECT_EQ(a.range(0, 1000000), sa[0]);  // reseeding restarts the sequence
}

TEST(Random, SequenceIsFixedAcrossBuilds) {
    // Seeded matches replay the same on every compiler and in the browser.
    Random r(1);
    std::vector<int> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.range(1, 10));
    // These numbers pin both the generator and the way its output is mapped to a range. Changing
    // either one changes every seeded replay.
    EXPECT_EQ(got, (std::vector<int>{2, 1, 1, 6, 5, 7, 5, 7}));
}

TEST(Random, StaysWithinBounds) {
    struct Case {
        int min, maxExclusive;
    };
    const Case cases[] = {{1, 10}, {0, 1}, {-5, 5}, {-3, -1}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX},
                          {0, 3}};
    Random r(7);
    for (const Case& c : cases) {
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            int v = r.range(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The width is computed in long long because INT_MAX - INT_MIN overflows int. Only the two
        // ends are compared, which shows that the minimum can be drawn and that the exclusive
        // maximum is approached to within one.
        if (static_cast<long long>(c.maxExclusive) - c.min <= 10) {  // small ranges: every value shows up
            EXPECT_EQ(lo, c.min);
            EXPECT_EQ(hi, c.maxExclusive - 1);
        }
    }
}

// A reversed range counts as empty; its bounds are not swapped.
TEST(Random, EmptyRangeGivesItsMinimum) {
    Random r(3);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, DrawsAreUniform) {
    // Chi-square over the game's 1-to-9 draw at a fixed seed: the outcome is
    // fixed, so this cannot flake; a biased generator fails it.
    Random r(20261223);
    const int kDraws = 90000;
    int counts[9] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[r.range(1, 10) - 1];
    // Each of the nine values is expected 10000 times. A count of 10100 would add 100 * 100 /
    // 10000 = 1 to the sum.
    double expected = kDraws / 9.0, chi2 = 0;
    for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, 27.88);  // 8 degrees of freedom, p = 0.0005

    // A range that does not divide 2^32 evenly: the low third must not be favoured.
    int low = 0;
    // Taking a 32-bit number modulo this span would hit the low third in 3 of 8 equal blocks, or
    // 0.375, well outside the tolerance around 0.333.
    const int span = 3 << 29;  // 1.61e9
    for (int i = 0; i < 30000; ++i) low += r.range(0, span) < span / 3;
    EXPECT_NEAR(low / 30000.0, 1.0 / 3.0, 0.015);
}

TEST(Random, ForcedDrawsComeFirstAndLeaveTheSequenceAlone) {
    Random plain(99), forced(99);
    forced.force(3);
    forced.force(9);
    EXPECT_EQ(forced.forcedPending(), 2u);
    EXPECT_EQ(forced.range(1, 10), 3);
    EXPECT_EQ(forced.range(1, 10), 9);
    EXPECT_EQ(forced.forcedPending(), 0u);
    // Forced draws do not advance the generator, so it still matches one that was never forced.
    // They do count as draws: 2 + 20 = 22.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(forced.range(0, 100), plain.range(0, 100));
    EXPECT_EQ(forced.draws(), 22u);
}

TEST(Random, OutOfRangeForcedDrawNamesTheRange) {
    struct Case {
        int forced, min, maxExclusive;
        const char* range;
    };
    // 10 is refused for [1, 10) because the upper bound is exclusive. In the empty range [5, 5)
    // even a forced 5 is an error, though an ordinary draw there returns 5.
    const Case cases[] = {
        {10, 1, 10, "[1, 10)"}, {0, 1, 10, "[1, 10)"}, {-1, 0, 4, "[0, 4)"}, {5, 5, 5, "[5, 5)"}};
    for (const Case& c : cases) {
        Random r(1);
        r.force(c.forced);
        try {
            r.range(c.min, c.maxExclusive);
            ADD_FAILURE() << "no error for " << c.forced;
        } catch (const ForcedDrawError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.range), std::string::npos) << what;
            EXPECT_NE(what.find(std::to_string(c.forced)), std::string::npos) << what;
        }
        EXPECT_EQ(r.forcedPending(), 0u);  // the bad draw is used up
    }
    Random r(1);
    r.force(4);
    r.clearForced();
    EXPECT_EQ(r.forcedPending(), 0u);
}
