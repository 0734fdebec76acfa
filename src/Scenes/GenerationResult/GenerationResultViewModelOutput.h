#pragma once

#include "Common/Views/InfoViewModelProtocol.h"

#include <QImage>
#include <memory>
#include <optional>

// One thing the result page's logic wants shown, with what it needs.
struct GenerationResultViewModelOutput
{
    enum class Case
    {
        showError,   // the one-button alert with errorMessage
        setLoading,  // the loading overlay on (shouldShow) or off
        shareImage,  // the share sheet with image, which may be missing
        showInfo,    // the info toast for infoModel
        showRateUs,  // a store rating request from source
        refreshData, // the picture again, from withResultImage()
    };

    Case kind;
    QString errorMessage;
    bool shouldShow = false;
    std::optional<QImage> image;
    std::shared_ptr<const InfoViewModelProtocol> infoModel;
    QString source;

    static GenerationResultViewModelOutput showError(const QString &errorMessage)
    {
        return {Case::showError, errorMessage, false, std::nullopt, nullptr, {}};
    }
    static GenerationResultViewModelOutput setLoading(bool shouldShow)
    {
        return {Case::setLoading, {}, shouldShow, std::nullopt, nullptr, {}};
    }
    static GenerationResultViewModelOutput shareImage(const std::optional<QImage> &image)
    {
        return {Case::shareImage, {}, false, image, nullptr, {}};
    }
    static GenerationResultViewModelOutput showInfo(std::shared_ptr<const InfoViewModelProtocol> infoModel)
    {
        return {Case::showInfo, {}, false, std::nullopt, std::move(infoModel), {}};
    }
    static GenerationResultViewModelOutput showRateUs(const QString &source)
    {
        return {Case::showRateUs, {}, false, std::nullopt, nullptr, source};
    }
    static GenerationResultViewModelOutput refreshData()
    {
        return {Case::refreshData, {}, false, std::nullopt, nullptr, {}};
    }
};
