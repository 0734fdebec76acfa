#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// A current value that announces every value sent to it. A subscriber gets the
// current value at once and then each sent value, synchronously on the sending
// thread, until its subscription is dropped. Copies share one publisher.
template <typename T>
class ValuePublisher
{
public:
    // Ends the subscription when it goes.
    class Subscription
    {
    public:
        Subscription() = default;
        Subscription(std::weak_ptr<void> state, std::function<void()> cancel)
            : m_state(std::move(state))
            , m_cancel(std::move(cancel))
        {}
        Subscription(Subscription &&other) noexcept
            : m_state(std::exchange(other.m_state, {}))
            , m_cancel(std::exchange(other.m_cancel, {}))
        {}
        // The subscription this one held ends before it takes the other's.
        Subscription &operator=(Subscription &&other) noexcept
        {
            if (this != &other) {
                cancel();
                m_state = std::exchange(other.m_state, {});
                m_cancel = std::exchange(other.m_cancel, {});
            }
            return *this;
        }
        ~Subscription() { cancel(); }

    private:
        void cancel()
        {
            if (!m_state.expired() && m_cancel) {
                m_cancel();
            }
            m_cancel = {};
        }

        std::weak_ptr<void> m_state;
        std::function<void()> m_cancel;
    };

    explicit ValuePublisher(T initial)
        : m_state(std::make_shared<State>(State{std::move(initial), {}, 0}))
    {}

    const T &value() const { return m_state->value; }

    void send(const T &value) const
    {
        m_state->value = value;
        // Subscribers may end subscriptions (their own or others') while they are called:
        // walk the ids of this moment and skip those that are gone by their turn.
        std::vector<int> ids;
        ids.reserve(m_state->subscribers.size());
        for (const auto &entry : m_state->subscribers) {
            ids.push_back(entry.first);
        }
        for (const int id : ids) {
            const auto found = m_state->subscribers.find(id);
            if (found != m_state->subscribers.end()) {
                const auto subscriber = found->second;
                subscriber(value);
            }
        }
    }

    [[nodiscard]] Subscription subscribe(std::function<void(const T &)> subscriber) const
    {
        const int id = m_state->nextId++;
        subscriber(m_state->value);
        m_state->subscribers.emplace(id, std::move(subscriber));
        std::weak_ptr<State> weak = m_state;
        return Subscription(m_state, [weak, id] {
            if (auto state = weak.lock()) {
                state->subscribers.erase(id);
            }
        });
    }

private:
    struct State
    {
        T value;
        std::map<int, std::function<void(const T &)>> subscribers;
        int nextId;
    };

    std::shared_ptr<State> m_state;
};
