/*
 * Implements the example page's two actions for both art kinds. Trying hands a copy of the stored
 * example to the generate screen, and copying puts the first text prompt on the clipboard.
 */
#include "DiscoverResultViewModel.h"

#include "Analytics/AnalyticsManager.h"

#include <QClipboard>
#include <QGuiApplication>

template <typename Art>
DiscoverResultViewModel<Art>::DiscoverResultViewModel(Art artModel)
    : m_artModel(std::move(artModel))
{}

template <typename Art>
void DiscoverResultViewModel<Art>::tryDiscoverItem()
{
    if (TryDiscoverItemDelegate *generate = tryDiscoverItemDelegate.get()) {
        // Art(m_artModel) passes a fresh copy, so the page keeps its own model.
        generate->tryDiscoverItem(Art(m_artModel));
    }
}

template <typename Art>
bool DiscoverResultViewModel<Art>::copyPrompt()
{
    const std::optional<QString> prompt = Prompt::firstText(m_artModel.request.textPrompts);
    if (prompt) {
        QGuiApplication::clipboard()->setText(*prompt);
    }
    AnalyticsManager::shared().logEvent(
        Event::promptCopyClicked, AnalyticsParameters{{QStringLiteral("Source"), discoverArtPageSource}});
    return prompt.has_value();
}

template class DiscoverResultViewModel<TextToImageUserArtModel>;
template class DiscoverResultViewModel<ImageToImageUserArtModel>;
