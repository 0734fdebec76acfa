#pragma once

#include "CategoryInput.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// An art style for a generation, with the identifier the backend knows it by.
// Styles are compared by identifier or by the name of their picker item.
class Style
{
public:
    enum Case
    {
        custom,
        noStyle,
        threeDModel,
        analogFilm,
        anime,
        cinematic,
        comicBook,
        digitalArt,
        enhance,
        fantasyArt,
        isometric,
        lineArt,
        lowPoly,
        modelingCompound,
        neonPunk,
        origami,
        photographic,
        pixelArt,
    };

    // Style::custom made this way has an empty name; customStyle() gives it its own.
    Style(Case value);
    // The first selectable style whose identifier is exactly `identifier`; noStyle
    // when none is ("enhance" is not selectable, and letter case counts).
    explicit Style(const QString &identifier);
    // A style described by its own name and picture.
    static Style customStyle(const QString &name, const std::optional<QString> &imageName,
                             const std::optional<QUrl> &imageUrl);

    // The 16 styles the style picker offers, in its order.
    static const QList<Style> &selectableStyles();

    Case value() const { return m_value; }
    // "threeDModel": the picture's name and part of the name's localization key.
    QString caseName() const;
    // What a request sends as its style preset; none for noStyle and custom.
    std::optional<QString> identifier() const;
    // The style picker's item, made anew at each call.
    CategoryInput categoryInput() const;

private:
    Case m_value;
    // Only a custom style carries these.
    QString m_name;
    std::optional<QString> m_imageName;
    std::optional<QUrl> m_imageUrl;
};
