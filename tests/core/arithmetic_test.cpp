/*
 * Checks the easing curves and the expression evaluator against fixed values and at their limits.
 * GetEase maps t onto the range between a start and an end value. Evaluate turns text into a float
 * or throws, with FormatError saying what is wrong and NestedTooDeep for too many levels.
 */
#include "core/services/easing.h"
#include "core/services/expression.h"
#include "platform/object/enum_names.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

using namespace Tessera;
using Easing::EaseType;
using Easing::GetEase;
using ExpressionEvaluator::Evaluate;

TEST(Easing, KnownValues) {
    using enum EaseType;
    // The joined curves run in halves: QuadInOut at 0.25 is 2 * 0.25 * 0.25 = 0.125, and QuadOutIn
    // is half of QuadOut at 0.5, so 0.375. Numbers outside the enum, 41 and -1, give 0 even at t =
    // 1.
    const struct {
        EaseType type;
        float t, value;
    } cases[] = {{Linear, 0.3f, 0.3f},        {QuadIn, 0.5f, 0.25f},       {QuadOut, 0.5f, 0.75f},
                 {QuadInOut, 0.25f, 0.125f},  {QuadOutIn, 0.25f, 0.375f},  {CubicIn, 0.5f, 0.125f},
                 {QuartIn, 0.5f, 0.0625f},    {QuintIn, 0.5f, 0.03125f},   {SineIn, 2.0f / 3, 0.5f},
                 {ExpoIn, 0.9f, 0.5f},        {CircIn, 0.6f, 0.2f},        {ElasticIn, 0.7f, 0.125f},
                 {BackIn, 0.5f, -0.0876975f}, {BackOut, 0.5f, 1.0876975f}, {BounceOut, 0.5f, 0.765625f},
                 {EaseType(41), 1, 0},        {EaseType(-1), 1, 0}};
    for (const auto& [type, t, value] : cases) EXPECT_NEAR(GetEase(type, 0, 1, t), value, 1e-5f) << EnumText(type);
    EXPECT_EQ(Easing::ExpoInOut(2, 6, 0.7f), GetEase(ExpoInOut, 2, 6, 0.7f));
}

TEST(Easing, EveryTypeIsExactAtAndBeyondItsEnds) {
    for (int number = 0; number <= 40; ++number) {
        const auto type = EaseType(number);
        SCOPED_TRACE(EnumName(type));
        for (const float t : {0.0f, -0.2f}) EXPECT_EQ(GetEase(type, 3, 7, t), 3);
        for (const float t : {1.0f, 1.5f}) EXPECT_EQ(GetEase(type, 3, 7, t), 7);
        const bool hasHalves = EnumName(type).ends_with("InOut") || EnumName(type).ends_with("OutIn");
        // Halfway between 3 and 7 is 5. Linear and the joined curves must hit it, and the others
        // must miss it, which would expose a number wired to the wrong curve.
        EXPECT_EQ(GetEase(type, 3, 7, 0.5f) == 5, hasHalves || type == EaseType::Linear);
    }
}

TEST(Expression, FollowsTheRulesOfArithmetic) {
    // Equal operators group from the left: 8-3-2 is 5-2 = 3, not 8-1 = 7. Signs may be stacked, a
    // no-break space counts as blank, and dividing by zero gives infinity instead of an error.
    const std::pair<std::string, float> cases[] = {
        {"1+2*3", 7}, {"(1+2)*3", 9},  {"8-3-2", 3},    {"8/4/2", 1},          {"+-+3", -3},
        {"2*--3", 6}, {"5.+.5", 5.5f}, {" 7\u00a0", 7}, {"2*(3+4.5)/-1", -15}, {"1/0", INFINITE}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Evaluate(text), value) << text;
}

TEST(Expression, SaysWhatIsWrong) {
    // Digits of other scripts are gathered into a number and refused there, while a letter or a
    // foreign sign is refused as a character.
    const std::pair<std::string, std::string> cases[] = {{"", "Unexpected token: EOF"},
                                                         {"3+*", "Unexpected token: Multiply"},
                                                         {"(1+2", "Missing close parenthesis"},
                                                         {"(1))", "Unexpected characters at end of expression"},
                                                         {"1.2.3", "Unexpected characters at end of expression"},
                                                         {"1e5", "Unexpected character: e"},
                                                         {"2×3", "Unexpected character: ×"},
                                                         {".", "\".\" is not a number"},
                                                         {"٣", "\"٣\" is not a number"},
                                                         {"1２+1", "\"1２\" is not a number"}};
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Evaluate(row.first); }, testing::ThrowsMessage<FormatError>(row.second)) << row.first;
    }
}

TEST(Expression, DepthIsLimitedButLengthIsNot) {
    for (const char opening : {'(', '-'}) EXPECT_THROW(Evaluate(std::string(100'000, opening)), NestedTooDeep);
    std::string sum = "0";
    for (int i = 0; i < 100'000; ++i) sum += "+1";
    // A float holds whole numbers exactly up to 2^24, so a sum of 100,000 can be compared without
    // a tolerance.
    EXPECT_EQ(Evaluate(sum), 100'000);
}

}  // namespace
}  // namespace Testing
