/*
 * Checks how streams behave when handlers interfere with them, how operators chain, and when a
 * listener ends. Record collects numbers into seen through the fixture's owner, so the order of
 * arrival is what gets compared. TestLoop supplies the loop that Frames advances and the log that
 * catches errors thrown by listeners.
 */
#include "engine/Core/Owner.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class StreamTest : public testing::Test, public TestLoop {
public:
    std::vector<int> seen;
    Owner owner{loop};

    void Record(const Stream<int>& numbers) {
        owner.Listen(numbers, [this](int number) { seen.push_back(number); });
    }
};

TEST_F(StreamTest, HandlersMayChangeAnythingDuringAnEmission) {
    auto subject = std::make_unique<Subject<int>>();
    Subscription first;
    Subscription second;
    first = subject->Subscribe([&] {
        first.Reset();
        second.Reset();
        Record(*subject);
        subject->Publish(2);
    });
    second = subject->Subscribe([] { FAIL(); });
    // The first handler drops both subscriptions and publishes 2 from inside this call. Its new
    // listener hears the 2 but not the 1 still being sent.
    subject->Publish(1);
    EXPECT_THAT(seen, ElementsAre(2));

    first = subject->Subscribe([&] { subject.reset(); });
    second = subject->Subscribe([] { FAIL(); });
    subject->Publish(3);
    EXPECT_THAT(seen, ElementsAre(2, 3));
}

TEST_F(StreamTest, APropertyStartsWithItsValueAndRepeatsOnlyOnRequest) {
    ReactiveProperty<int> property(1);
    Record(property);
    property.Set(1);
    property.Set(2);
    property.Publish(2);
    EXPECT_THAT(seen, ElementsAre(1, 2, 2));
}

TEST_F(StreamTest, OperatorsCompose) {
    Subject<int> numbers;
    Subject<> clicks;
    Record(Merge(numbers.stream().DistinctUntilChanged().Skip(1).Take(2),
                 ThrottleFirst(clicks.stream(), loop, 100ms).As(0)));
    // DistinctUntilChanged leaves 1 2 3 4, Skip drops the 1, and Take ends after 2 and 3.
    for (const int number : {1, 1, 2, 2, 3, 4}) numbers.Publish(number);
    // Ten clicks one frame apart last about 150 ms, so a throttle of 100 ms lets two through.
    for (int frame = 0; frame < 10; ++frame, Frames()) clicks.Publish();
    EXPECT_THAT(seen, ElementsAre(2, 3, 0, 0));
}

TEST_F(StreamTest, AListenerOutlivesItsErrorsButNotItsOwner) {
    Subject<> events;
    owner.Listen(events, [] { throw std::runtime_error("broken"); });
    events.Publish();
    events.Publish();
    EXPECT_EQ(loop.liveSubscriptions(), 1);
    owner.End();
    events.Publish();
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_EQ(loop.liveSubscriptions(), 0);
}

} // namespace
} // namespace Engine
