// How long one 1024×1024 picture takes to paint, per style, on one core.
// The local backend paints one such picture per sample; it should stay well under 0.5 s.

#include "ArtGenerator.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void renderStyle(benchmark::State &state, const QString &style)
{
    artgen::ArtRecipe recipe;
    recipe.prompt = QStringLiteral("a quiet harbour at dawn, boats and gulls");
    recipe.style = style;
    recipe.width = 1024;
    recipe.height = 1024;
    for (auto _ : state) {
        recipe.seed += 1;
        benchmark::DoNotOptimize(artgen::ArtGenerator::render(recipe));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const QString &style : artgen::ArtGenerator::styleIdentifiers()) {
        const std::string name =
            "Render1024/" + (style.isEmpty() ? std::string("none") : style.toStdString());
        benchmark::RegisterBenchmark(name.c_str(), renderStyle, style)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
