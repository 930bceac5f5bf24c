/*
 * Checks which handlers an Event calls, in what order and with what result, and how Guarded ties a
 * callback to a Lifetime. Handlers append a letter to a shared string, so its text shows both who
 * ran and when.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

struct Listener : std::enable_shared_from_this<Listener> {
    explicit Listener(std::string& log) : heard(log) {}
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

TEST(Event, RemovesOnlyTheLastHandlerOfThatObjectAndMethod) {
    std::string heard;
    const auto one = std::make_shared<Listener>(heard), other = std::make_shared<Listener>(heard);
    Event<void()> event;
    event.Add(one.get(), &Listener::A);
    event.Add(one.get(), &Listener::B);
    event.Add(one.get(), &Listener::A);
    // `other` added nothing, so this takes nothing away. The next line takes the later A of the
    // handlers A, B, A, which leaves "ab"; taking the first would leave "ba".
    event.Remove(other.get(), &Listener::B);
    event.Remove(one.get(), &Listener::A);
    event();
    EXPECT_EQ(heard, "ab");
}

TEST(Event, HandlersMayChangeOrFreeItDuringARaise) {
    std::string heard;
    const auto listener = std::make_shared<Listener>(heard);
    auto event = std::make_unique<Event<void()>>();
    // The handler removes itself and goes on using its captures, so it has to outlive its removal.
    // The running raise skips the A just removed and the handlers just added; the second raise
    // calls B, then frees the event.
    event->Add(&heard, [&] {
        event->RemoveAll(&heard);
        event->Remove(listener.get(), &Listener::A);
        event->Add(listener.get(), &Listener::B);
        event->Add([&] { event.reset(); });
        heard += '!';
    });
    event->Add(listener.get(), &Listener::A);
    (*event)();
    EXPECT_EQ(heard, "!");
    (*event)();
    EXPECT_EQ(heard, "!b");
}

TEST(Event, GivesTheLastResult) {
    Event<int(int)> event;
    // Without handlers the result is a plain 0.
    EXPECT_EQ(event(5), 0);
    event.Add([](int n) { return n + 1; });
    event.Add([](int n) { return n * 2; });
    EXPECT_EQ(event(5), 10);
}

TEST(Guard, SilencesCallbacksWhoseSubjectIsGone) {
    std::string heard;
    auto listener = std::make_shared<Listener>(heard);
    Lifetime battle;
    Event<void()> event;
    event.Add(listener.get(), &Listener::A);
    event.Add(Guarded(battle, [&] { heard += 'x'; }));
    event();
    listener.reset();
    battle.Renew();
    event();
    EXPECT_EQ(heard, "ax");
}

} // namespace
} // namespace spire
