/*
 * Checks that an event calls its listeners in the order they were added and copes with listeners
 * that die, change the event or destroy it. Listeners append letters to a string passed by
 * reference, so one string shows who was called and when. The last test turns to references, which
 * must not come alive again when their memory is reused.
 */
#include "platform/base/event.h"

#include "tests/support/world.h"

namespace Testing {
namespace {

struct Scribe : Tracked {
    void A(std::string& text) { text += 'a'; }
    void B(std::string& text) { text += 'b'; }
};

std::string Heard(const Event<std::string&>& event) {
    std::string text;
    event.Invoke(text);
    return text;
}

}  // namespace

TEST(Event, KeepsOrderCountsRepeatsAndSkipsTheDead) {
    Event<std::string&> event;
    Scribe lasting;
    auto brief = std::make_unique<Scribe>();
    event.Add(&lasting, &Scribe::A);
    event.Add(brief.get(), &Scribe::B);
    event.Add(&lasting, &Scribe::A);
    EXPECT_EQ(Heard(event), "aba");
    // The later of the two equal entries goes: "aba" becomes "ab", not "ba". The next line removes
    // a pair that was never added and changes nothing.
    event.Remove(&lasting, &Scribe::A);
    event.Remove(&lasting, &Scribe::B);
    EXPECT_EQ(Heard(event), "ab");
    brief.reset();
    EXPECT_EQ(Heard(event), "a");
}

TEST(Event, AListenerMayChangeOrDestroyTheEvent) {
    Scribe scribe;
    auto event = std::make_unique<Event<std::string&>>();
    event->Add(&scribe, [&](std::string&) {
        // B is added during the call and so isn't heard in it, while A, already listed, still runs
        // after the event is gone.
        event->Add(&scribe, &Scribe::B);
        event.reset();
    });
    event->Add(&scribe, &Scribe::A);
    EXPECT_EQ(Heard(*event), "a");
}

TEST(Event, OneThatInvokesItselfIsAnError) {
    Scribe scribe;
    Event<> event;
    event.Add(&scribe, [&] { event.Invoke(); });
    EXPECT_THROW(event.Invoke(), NestedTooDeep);
}

TEST(Ref, StaysDeadWhenItsSlotIsUsedAgain) {
    std::optional<Scribe> scribe(std::in_place);
    const Ref<Scribe> old = *scribe;
    // Builds the new Scribe in the same storage, so the address alone could not tell it from the
    // old one.
    scribe.emplace();
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Exists(), MissingReference);
}

}  // namespace Testing
