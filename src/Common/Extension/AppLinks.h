#pragma once

#include <QUrl>

// The addresses the app opens, in one table that every screen shares.
namespace AppLinks {

inline const QUrl termsOfUse{QStringLiteral("https://www.vesk.example/terms")};
inline const QUrl privacyPolicy{QStringLiteral("https://www.vesk.example/privacy")};
// The form where users tell us about a result.
inline const QUrl feedbackForm{QStringLiteral("https://forms.vesk.example/result-feedback")};

} // namespace AppLinks
