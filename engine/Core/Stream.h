#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

/// Listens until it is dropped or reset, which is safe at any time, also from inside its own handler.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : m_Unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : m_Unsubscribe(std::exchange(other.m_Unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return m_Unsubscribe != nullptr; }

private:
    std::function<void()> m_Unsubscribe;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void Add(Subscription subscription) { m_All.push_back(std::move(subscription)); }
    void Clear() { std::exchange(m_All, {}).clear(); }
    bool empty() const { return m_All.empty(); }

    /// All of them as one.
    Subscription Bundle() &&;

private:
    std::vector<Subscription> m_All;
};

namespace Detail {

/// Calls a handler with the values, or without them if it takes none, and drops a task that it returns.
template <class Handler, class... Args>
void Notify(Handler& handler, Args&... args) {
    if constexpr (std::invocable<Handler&, Args&...>)
        static_cast<void>(handler(args...));
    else
        static_cast<void>(handler());
}

/// The handlers of a subject. Those added during an emission miss it; those removed are not called again.
class HandlerList : public std::enable_shared_from_this<HandlerList> {
public:
    Subscription Add(std::shared_ptr<void> handler);
    void ForEach(const std::function<void(void*)>& call);
    void Clear();

private:
    void Remove(const void* handler);

    std::vector<std::shared_ptr<void>> m_Handlers;
    int m_Emissions = 0;
};

} // namespace Detail

/// Events that can be listened to, each carrying `Args`. A default stream never has any.
/// Prefer Owner::Listen to Subscribe: it keeps the subscription and logs a handler's errors.
template <class... Args>
class Stream {
public:
    using Handler = std::function<void(const Args&...)>;

    Stream() = default;
    explicit Stream(std::function<Subscription(Handler)> subscribe) : m_Subscribe(std::move(subscribe)) {}

    /// The handler takes the event's values, or nothing.
    template <class Callable>
    Subscription Subscribe(Callable handler) const {
        if (!m_Subscribe) return {};
        return m_Subscribe(
            [handler = std::move(handler)](const Args&... args) mutable { Detail::Notify(handler, args...); });
    }

    /// Only the events that `keep` accepts. Each subscription gets its own copy of `keep`, which may hold state.
    Stream Where(std::function<bool(const Args&...)> keep) const {
        return Stream([source = *this, keep = std::move(keep)](Handler handler) {
            return source.Subscribe([keep, handler = std::move(handler)](const Args&... args) {
                if (keep(args...)) handler(args...);
            });
        });
    }

    template <class Convert>
    auto Select(Convert convert) const {
        using Result = Stream<std::invoke_result_t<Convert, const Args&...>>;
        return Result([source = *this, convert](typename Result::Handler handler) {
            return source.Subscribe(
                [convert, handler = std::move(handler)](const Args&... args) { handler(convert(args...)); });
        });
    }

    /// Every event as the same value: `button.onClick().As(Tab::Coin)`.
    template <class T>
    Stream<T> As(T value) const {
        return Select([value](const Args&...) { return value; });
    }

    /// The events without their values.
    Stream<> AsSignal() const {
        return Stream<>(
            [source = *this](std::function<void()> handler) { return source.Subscribe(std::move(handler)); });
    }

    Stream Skip(int count) const {
        return Where([count](const Args&...) mutable { return count == 0 || (--count, false); });
    }
    Stream Take(int count) const {
        return Where([count](const Args&...) mutable { return count > 0 && count--; });
    }
    Stream DistinctUntilChanged() const {
        return Where([last = std::optional<std::tuple<Args...>>()](const Args&... args) mutable {
            return std::exchange(last, std::tuple<Args...>(args...)) != std::tuple<Args...>(args...);
        });
    }

private:
    std::function<Subscription(Handler)> m_Subscribe;
};

/// The sending end of a stream. A handler may subscribe, unsubscribe, publish or destroy the subject.
template <class... Args>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() {
        if (m_Handlers) m_Handlers->Clear();
    }

    void Publish(const Args&... args) {
        if (!m_Handlers) return;
        const auto call = [&](void* handler) { (*static_cast<Handler*>(handler))(args...); };
        m_Handlers->ForEach(std::cref(call));
    }

    Stream<Args...> stream() const {
        if (!m_Handlers) m_Handlers = std::make_shared<Detail::HandlerList>();
        return Stream<Args...>([weak = std::weak_ptr(m_Handlers)](Handler handler) {
            const auto handlers = weak.lock();
            return handlers ? handlers->Add(std::make_shared<Handler>(std::move(handler))) : Subscription();
        });
    }
    operator Stream<Args...>() const { return stream(); }

    template <class Callable>
    Subscription Subscribe(Callable handler) const {
        return stream().Subscribe(std::move(handler));
    }

private:
    using Handler = std::function<void(const Args&...)>;
    mutable std::shared_ptr<Detail::HandlerList> m_Handlers;
};

/// A value that can be watched. Hand it out as a const reference.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T value) : m_Value(std::make_shared<T>(std::move(value))) {}

    const T& value() const { return *m_Value; }

    /// Publishes only a value that differs.
    void Set(T value) {
        if (!(value == *m_Value)) Publish(std::move(value));
    }
    /// Publishes an equal value too.
    void Publish(T value) {
        *m_Value = value;
        m_Changes.Publish(value);
    }
    void SetSilently(T value) { *m_Value = std::move(value); }

    /// What is published from now on.
    Stream<T> changes() const { return m_Changes; }
    /// The current value at once, then the changes.
    Stream<T> stream() const {
        return Stream<T>([changes = changes(), weak = std::weak_ptr(m_Value)](typename Stream<T>::Handler handler) {
            const auto shared = std::make_shared<decltype(handler)>(std::move(handler));
            Subscription subscription = changes.Subscribe([shared](const T& value) { (*shared)(value); });
            if (const auto current = weak.lock()) (*shared)(T(*current));
            return subscription;
        });
    }
    operator Stream<T>() const { return stream(); }

    template <class Callable>
    Subscription Subscribe(Callable handler) const {
        return stream().Subscribe(std::move(handler));
    }

private:
    std::shared_ptr<T> m_Value;
    Subject<T> m_Changes;
};

template <class... Args>
Stream<Args...> Merge(std::vector<Stream<Args...>> streams) {
    return Stream<Args...>([streams = std::move(streams)](typename Stream<Args...>::Handler handler) {
        const auto shared = std::make_shared<decltype(handler)>(std::move(handler));
        Subscriptions all;
        for (const auto& stream : streams)
            all.Add(stream.Subscribe([shared](const Args&... args) { (*shared)(args...); }));
        return std::move(all).Bundle();
    });
}

template <class... Args, class... Others>
Stream<Args...> Merge(const Stream<Args...>& first, const Others&... others) {
    return Merge(std::vector<Stream<Args...>>{first, others...});
}

/// The events of whichever stream arrived last.
template <class... Args>
Stream<Args...> SwitchLatest(Stream<Stream<Args...>> streams) {
    return Stream<Args...>([streams = std::move(streams)](typename Stream<Args...>::Handler handler) {
        const auto shared = std::make_shared<decltype(handler)>(std::move(handler));
        const auto latest = std::make_shared<Subscription>();
        return streams.Subscribe([shared, latest](const Stream<Args...>& stream) {
            *latest = stream.Subscribe([shared](const Args&... args) { (*shared)(args...); });
        });
    });
}

} // namespace Engine
