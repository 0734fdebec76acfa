#pragma once

class QImage;
class ViewController;

namespace ScreenHelpers {

// The share sheet for `image` over `screen`, in the interface language. A picture saved
// from it to a file is confirmed with the saved toast, as one saved to the photo library.
void presentShareSheet(ViewController &screen, const QImage &image);

} // namespace ScreenHelpers
