#pragma once

#include <QObject>
#include <QPointer>

// A delegate held weakly, as views hold their delegates on the phone: a delegate that
// is a QObject reads as none once it is destroyed; any other must outlive the holder.
template <typename Delegate>
class WeakDelegate
{
public:
    WeakDelegate() = default;
    explicit WeakDelegate(Delegate *delegate) { *this = delegate; }

    WeakDelegate &operator=(Delegate *delegate)
    {
        m_delegate = delegate;
        m_object = dynamic_cast<QObject *>(delegate);
        m_isObject = m_object != nullptr;
        return *this;
    }

    Delegate *get() const { return m_isObject && !m_object ? nullptr : m_delegate; }
    Delegate *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Delegate *m_delegate = nullptr;
    QPointer<QObject> m_object;
    bool m_isObject = false;
};
