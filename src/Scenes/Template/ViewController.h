#pragma once

#include "Platform/UI/Controllers/ViewController.h"

class TextView;

// A starting point for a new screen: one text view along the bottom of the safe area.
// It lives in its own namespace, apart from the interface layer's ViewController that it
// is built on.
namespace Template {

class ViewController : public ::ViewController
{
    Q_OBJECT

public:
    explicit ViewController(QObject *parent = nullptr);

    TextView *textView() const { return m_textView; }

protected:
    void viewDidLoad() override;

private:
    TextView *m_textView = nullptr;
};

} // namespace Template
