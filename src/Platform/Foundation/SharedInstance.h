#pragma once

#include <functional>
#include <memory>

// A process-wide instance of a platform service, made on first use by its
// production factory. Tests put a fake in its place, or clear it so that the next
// use makes a fresh production instance. Used from the GUI thread only.
template <typename Service>
class SharedInstance
{
public:
    using Factory = std::function<std::unique_ptr<Service>()>;

    explicit SharedInstance(Factory factory)
        : m_factory(std::move(factory))
    {}

    Service &get()
    {
        if (!m_instance) {
            m_instance = m_factory();
        }
        return *m_instance;
    }

    // Puts `instance` in place; nullptr means "make a production one on next use".
    void replace(std::unique_ptr<Service> instance) { m_instance = std::move(instance); }

private:
    Factory m_factory;
    std::unique_ptr<Service> m_instance;
};

// The process-wide instance of Interface, made as a Production on first use.
template <typename Interface, typename Production>
SharedInstance<Interface> &sharedInstanceOf()
{
    static SharedInstance<Interface> instance([] { return std::make_unique<Production>(); });
    return instance;
}
