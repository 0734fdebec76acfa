#pragma once

// Hears the close button of an info toast.
class InfoViewDelegate
{
public:
    virtual ~InfoViewDelegate() = default;

    virtual void closeButtonTapped() = 0;
};
