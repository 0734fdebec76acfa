// The frosted surfaces blur what lies behind them again each time they move, so a
// sliding toast blurs once a frame. Target: a toast's picture (345 × 60 points and
// the blur's reach around it) well under 2 ms, a whole phone screen under 8 ms.

#include "Platform/UI/Effects/ImageBlur.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr qreal radius = 20.0;

QImage stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 0; x < width; x += 8) {
        painter.fillRect(x, 0, 4, height, QColor::fromHsv(x % 360, 200, 220));
    }
    return image;
}

void blur(benchmark::State &state, int width, int height)
{
    const QImage source = stripes(width, height);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ImageBlur::blurred(source, radius));
    }
}

void BM_BlurToast(benchmark::State &state)
{
    blur(state, 345 + int(4 * radius), 60 + int(4 * radius));
}
BENCHMARK(BM_BlurToast)->Unit(benchmark::kMicrosecond);

void BM_BlurPhoneScreen(benchmark::State &state)
{
    blur(state, 393, 852);
}
BENCHMARK(BM_BlurPhoneScreen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
