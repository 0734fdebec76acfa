#pragma once

class ArtPresentationView;

// The owner of an artwork shown on its own: hears the close button.
class ArtPresentationViewDelegate
{
public:
    virtual ~ArtPresentationViewDelegate() = default;

    virtual void artPresentationViewDidTapClose(ArtPresentationView &view) = 0;
};
