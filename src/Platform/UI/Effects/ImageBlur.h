#pragma once

#include <QImage>

// A fast approximation of a Gaussian blur for frosted surfaces: the picture is
// shrunk, box-blurred three times and grown back, so the cost hardly grows with the
// radius. Good for backgrounds, not for photographs that must stay sharp.
namespace ImageBlur {

// `source` blurred by about `radius` pixels, at the size of `source`, in
// ARGB32_Premultiplied. Edges repeat the border pixels, so they do not darken.
QImage blurred(const QImage &source, qreal radius);

} // namespace ImageBlur
