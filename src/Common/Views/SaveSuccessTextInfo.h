#pragma once

#include "InfoViewModelProtocol.h"

// The toast that confirms a picture was saved to the photo library: a bold tick in the
// text colour and "image.savedToGallery", looked up when the model is made.
class SaveSuccessTextInfo : public InfoViewModelProtocol
{
public:
    SaveSuccessTextInfo();
};
