// vesk-artgen: renders a list of recipes to picture files.
//   vesk-artgen RECIPES.json OUTPUT_FOLDER

#include "ArtGenerator.h"
#include "ArtRecipeList.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// Exit codes are 2 for a wrong argument count, 1 for a read, folder or write failure, and 0 once
// every entry is saved.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        err << "usage: vesk-artgen RECIPES.json OUTPUT_FOLDER\n";
        return 2;
    }
    QString error;
    const auto entries = artgen::ArtRecipeList::read(arguments.at(1), &error);
    if (!entries) {
        err << "vesk-artgen: " << error << '\n';
        return 1;
    }
    QDir output(arguments.at(2));
    // mkpath(".") creates the output folder and any missing parents, and it succeeds when the
    // folder already exists.
    if (!output.mkpath(QStringLiteral("."))) {
        err << "vesk-artgen: cannot create " << arguments.at(2) << '\n';
        return 1;
    }
    for (const auto &entry : *entries) {
        const QString path = output.filePath(entry.file);
        // The first picture that fails to save stops the run, so no entry after it is rendered.
        if (!artgen::ArtGenerator::render(entry.recipe).save(path)) {
            err << "vesk-artgen: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
