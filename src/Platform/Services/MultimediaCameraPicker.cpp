/*
 * Presents a new CameraCaptureViewController, animated, which takes over the texts and the
 * completion.
 */
#include "MultimediaCameraPicker.h"

void MultimediaCameraPicker::present(ViewController &presenter, const Texts &texts, Completion completion)
{
    presenter.present(new CameraCaptureViewController(texts, std::move(completion)), true);
}
