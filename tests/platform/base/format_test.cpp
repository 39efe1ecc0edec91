/*
 * Pins down how numbers, patterns, quoted names and dates turn into text, mostly by tables of
 * input and expected output. A bad pattern must throw FormatError, while an overlong result is cut
 * and only warned about.
 */
#include "platform/base/format.h"

#include "platform/base/date_time.h"
#include "platform/base/text.h"
#include "tests/support/world.h"

namespace Testing {

TEST(Format, AFloatHasAtMostSevenDigits) {
    // The rows mark where exponents begin: 9999999 and 0.0001 are written out, 1.5e7 and 1e-5 are
    // not.
    const struct {
        float value;
        std::string text;
    } cases[] = {{0, "0"},
                 {-2.5f, "-2.5"},
                 {0.1f, "0.1"},
                 {1 / 3.f, "0.3333333"},
                 {9999999, "9999999"},
                 {1.5e7f, "1.5E+07"},
                 {0.0001f, "0.0001"},
                 {1e-5f, "1E-05"},
                 {INFINITE, "Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
    EXPECT_EQ(ToPlainText(1.5e7f), "15000000");
}

TEST(Format, NumbersFollowTheirPattern) {
    // 2.5 rounds up to "3", not to the even 2. '#' drops a digit that isn't needed, so 3 under
    // "0.##" stays "3", and -0.2 rounds to zero without keeping its minus sign.
    const struct {
        float value;
        std::string pattern, text;
    } cases[] = {{7, "00", "07"},     {2.5f, "0", "3"},       {1.256f, "0.##", "1.26"},
                 {3, "0.##", "3"},    {-0.2f, "0", "0"},      {1234567, "#,##0", "1,234,567"},
                 {0.5f, "0%", "50%"}, {9.999f, "F2", "10.00"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(Format, TextTakesArgumentsAndRefusesBadPatterns) {
    // Doubled braces stand for single ones, so "{{{1}}}" is a brace, argument 1 and a brace.
    // "{2,5:0.0}" turns 1.25 into "1.3" and pads it on the left to five characters.
    EXPECT_EQ(FormatText("{{{1}}} {0:D2}|{2,5:0.0}| %s", {5, "a", 1.25f}), "{a} 05|  1.3| %s");
    // Only argument 0 is given, so "{1}" fails for its index and not for its form.
    for (const char* bad : {"{", "}", "{1}", "{x}", "{-1}", "{0,99999999999}"}) {
        EXPECT_THROW(FormatText(bad, {1}), FormatError) << bad;
    }
}

TEST(Format, AMessageQuotesANameEscapedAndCutByItsStart) {
    // A character across the bound is left out whole.
    std::string longName(199, 'n');
    // The character takes two bytes, which makes 201 in all, the size that the quoted form tells.
    longName += "é";
    const struct {
        std::string name, quoted;
    } cases[] = {{"Level 1", R"("Level 1")"},
                 {"", R"("")"},
                 {"say \"hi\"\\", R"("say \"hi\"\\")"},
                 {"two\nlines\t\x01", R"("two\nlines\t\u0001")"},
                 {"Ünïcode", R"("Ünïcode")"},
                 {longName, fmt::format(R"("{}..." (201 bytes))", std::string(199, 'n'))}};
    for (const auto& [name, quoted] : cases) EXPECT_EQ(QuoteName(name), quoted) << name;

    // Where a pattern is told of, as any other name is.
    try {
        FormatText("a\n{", {1});
        ADD_FAILURE() << "no error";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), R"(Unmatched brace in "a\n{")");
    }
}

TEST(Format, ALongResultIsCutShortWithoutSplittingACharacter) {
    World world;
    std::string pattern;
    // One "{0}x" gives 333 * 2 + 1 = 667 bytes. The bound of 100000 holds 149 of them, 99383
    // bytes; of the 617 bytes left, two-byte characters can fill only 616.
    for (int i = 0; i < 1000; ++i) pattern += "{0}x";
    std::string value;
    for (int i = 0; i < 333; ++i) value += "é";
    const WarningPlaces told;
    const std::string text = FormatText(pattern, {value}, "Canvas/Health");
    // The last whole character ends one byte short of the bound.
    EXPECT_EQ(text.size(), MOST_FORMATTED_BYTES - 1);
    // Compares the last byte: a cut in the middle of a character would leave its first byte here.
    EXPECT_EQ(text.back(), value.back());
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr("is cut to its first 100000 bytes")));
    EXPECT_THAT(told.places, ElementsAre("Canvas/Health"));
}

TEST(DateTime, ReadsWhatItWrites) {
    const DateTime moment{2024, 2, 29, 13, 5, 9};
    // Hour 13 becomes 01 PM under "hh" and "tt".
    EXPECT_EQ(moment.ToText("yyyy-MM-dd hh:mm tt"), "2024-02-29 01:05 PM");
    EXPECT_EQ(DateTime::Parse(moment.ToText()), moment);
    // Text that is no date gives an empty result and doesn't throw.
    EXPECT_FALSE(DateTime::Parse("yesterday"));
}

}  // namespace Testing
