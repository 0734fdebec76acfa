// Reading a photographed page: a phone's 12-megapixel photo (3024 × 4032, portrait) and
// a 48-megapixel one, read as they are and scaled down to the scanner's 4,000-pixel
// bound first. Each run reads the page once; "lines" counts the lines read, so that a
// faster setting that reads less shows. Peak memory is the process's: run one case at a
// time (--benchmark_filter) under a tool that reports it.

#include "Platform/Foundation/ImageFitting.h"
#include "Platform/Services/TesseractTextRecognizer.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Scenes/Generate/TextScanner/TextScannerViewController.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList words{
    u"the"_s,    u"harbour"_s, u"light"_s,   u"morning"_s, u"river"_s,   u"stone"_s,   u"garden"_s,
    u"window"_s, u"quiet"_s,   u"market"_s,  u"bridge"_s,  u"under"_s,   u"painted"_s, u"along"_s,
    u"north"_s,  u"with"_s,    u"evening"_s, u"old"_s,     u"towards"_s, u"lantern"_s, u"and"_s,
};

// A page of printed text photographed on a table: the page a little turned, lit
// unevenly, with the sensor's grain over everything.
QImage photographedPage(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient table(0, 0, size.width(), size.height());
    table.setColorAt(0, QColor(92, 70, 52));
    table.setColorAt(1, QColor(60, 44, 33));
    painter.fillRect(photo.rect(), table);

    const QSizeF page(size.width() * 0.84, size.height() * 0.88);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.rotate(1.5);
    painter.fillRect(QRectF(QPointF(-page.width() / 2, -page.height() / 2), page), QColor(238, 234, 224));
    const qreal lineHeight = page.height() / 48;
    painter.setFont(Fonts::font(u"ApercuPro-Regular"_s, lineHeight * 0.55));
    painter.setPen(QColor(30, 30, 34));
    QRandomGenerator random(7);
    const qreal left = -page.width() / 2 + page.width() * 0.08;
    const qreal right = page.width() / 2 - page.width() * 0.08;
    for (qreal y = -page.height() / 2 + 3 * lineHeight; y < page.height() / 2 - 2 * lineHeight;
         y += lineHeight) {
        QString line;
        while (painter.fontMetrics().horizontalAdvance(line) < (right - left) * 0.9) {
            line += words.at(int(random.bounded(qsizetype(words.size())))) + u' ';
        }
        painter.drawText(QPointF(left, y), line.trimmed());
    }
    painter.resetTransform();
    QRadialGradient light(size.width() * 0.35, size.height() * 0.3, size.height() * 0.9);
    light.setColorAt(0, QColor(255, 250, 235, 0));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    painter.fillRect(photo.rect(), light);
    painter.end();

    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
            const auto channel = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            row[x] = qRgb(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])));
        }
    }
    return photo;
}

void readPage(benchmark::State &state, QSize size, bool scaledDown)
{
    Fonts::load();
    const QImage photo = photographedPage(size);
    TesseractTextRecognizer recognizer;
    qsizetype lines = 0;
    for (auto _ : state) {
        const QImage read =
            scaledDown
                ? ImageFitting::scaledDownToLongSide(photo, TextScannerViewController::maximumRecognitionSide)
                : photo;
        const std::optional<QStringList> found = recognizer.recognizeLines(read, u"en-US"_s);
        lines = found ? found->size() : -1;
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] = double(lines);
}

// A phone's 12-megapixel photo of a page in portrait, and a 48-megapixel one.
const QSize twelveMegapixels(3024, 4032);
const QSize fortyEightMegapixels(6048, 8064);

BENCHMARK_CAPTURE(readPage, 12MegapixelPhoto, twelveMegapixels, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(readPage, 12MegapixelPhotoScaledDown, twelveMegapixels, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(readPage, 48MegapixelPhoto, fortyEightMegapixels, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(readPage, 48MegapixelPhotoScaledDown, fortyEightMegapixels, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
