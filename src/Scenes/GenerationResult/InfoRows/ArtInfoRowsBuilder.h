#pragma once

#include "Records/StoredImageRequestModel.h"
#include "Records/StoredTextRequestModel.h"

class StackView;

// The facts of an artwork's request as labelled rows, a faint line between each two: the
// prompt, the style, the iterations and the canvas size, and for an image-to-image
// artwork also the reference picture and the strength. The result page and the discover
// page show the same rows.
class ArtInfoRowsBuilder
{
public:
    // Every artwork shows this many iterations, whatever its request asked for.
    static constexpr int shownIterations = 50;
    // The strength shown for an image artwork stored without one.
    static constexpr double strengthWithoutValue = 35.0;

    static void addRows(StackView &stack, const StoredTextRequestModel &request);
    static void addRows(StackView &stack, const StoredImageRequestModel &request);

private:
    template <typename Request>
    static QList<QWidget *> commonRows(const Request &request);
    static void addSeparated(StackView &stack, const QList<QWidget *> &rows);
};
