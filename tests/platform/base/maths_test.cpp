/*
 * Checks rotations, smoothing, curves and random draws against results that can be worked out by
 * hand or that must repeat. Rotations are compared by where they send a vector or by the angle
 * between them, since different Euler angles can describe the same rotation.
 */
#include "platform/base/maths.h"

#include "platform/base/curve.h"
#include "platform/base/random.h"
#include "tests/support/world.h"

namespace Testing {

TEST(Rotations, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * FORWARD, IsNear(RIGHT));
    EXPECT_THAT(FromEuler({90, 0, 0}) * FORWARD, IsNear(-UP));
    // Z turns RIGHT to UP, X turns UP to FORWARD, and Y turns FORWARD to RIGHT. Any other order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * RIGHT, IsNear(RIGHT));
    for (const Vector3 angles :
         {Vector3(10, 200, 30), Vector3(350, 0, 181), Vector3(90, 40, 0), Vector3(270, 10, 20)}) {
        // With 90 or 270 about X, two axes fall together and the angles are no longer unique, so
        // the rotations are compared and not the angles.
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.1f);
    }
    EXPECT_NEAR(SignedAngle(FORWARD, RIGHT, UP), 90, 1e-3);
}

TEST(Rotations, LookingAndTurningWorkInEveryDirection) {
    // UP and -UP run along the usual up direction, and -FORWARD is a half turn with no single
    // axis; these are where a plain cross product gives zero.
    for (const Vector3 direction : {RIGHT, UP, -UP, -FORWARD, FORWARD, Normalized(Vector3(1, 2, -3))}) {
        EXPECT_THAT(LookRotation(direction) * FORWARD, IsNear(direction));
        EXPECT_THAT(FromToRotation(FORWARD, direction) * FORWARD, IsNear(direction));
    }
    EXPECT_THAT(LookRotation(RIGHT) * UP, IsNear(UP));
    EXPECT_THAT(LookRotation({}) * FORWARD, IsNear(FORWARD));
}

TEST(Smoothing, ArrivesWithoutOvershootAndPutsUpWithZeros) {
    float value = 0, velocity = 0;
    // With no smoothing time and no elapsed time, the value must stay put and not become NaN.
    EXPECT_EQ(SmoothDamp(value, 1, velocity, 0, 0), 0);
    // 120 frames of 1/60 s are two seconds, ten times the smoothing time.
    for (int i = 0; i < 120; ++i) ASSERT_LE(value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 60.f), 1);
    EXPECT_NEAR(value, 1, 1e-3);
    EXPECT_NEAR(SmoothDamp(0, 5, velocity, 0, 0.1f), 5, 0.05f);
}

TEST(Curve, FollowsItsKeysAndHoldsItsEnds) {
    const Curve line = Curve::Linear(0, 2, 2, 4), ease = Curve::EaseInOut(0, 0, 1, 1);
    // The line climbs from 2 at time 0 to 4 at time 2, so half a second in it has reached 2.5.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(line.Evaluate(-1), 2);
    EXPECT_EQ(line.Evaluate(9), 4);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
}

TEST(Random, ASeedRepeatsAndWholeRangesLeaveOutTheirEnd) {
    const auto draw = [](std::uint64_t seed) {
        World world({.seed = seed});
        std::string drawn = Random::Guid();
        // Range gives 0, 1 or 2, hence 'w', 'x' or 'y'; a 'z' would mean that the end was drawn.
        // The pattern below also demands a 'y', so the highest value must turn up.
        for (int i = 0; i < 200; ++i) drawn += char('w' + Random::Range(0, 3));
        return drawn;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_THAT(draw(7), testing::MatchesRegex("[0-9a-f-]{36}[wxy]*y[wxy]*"));
}

}  // namespace Testing
