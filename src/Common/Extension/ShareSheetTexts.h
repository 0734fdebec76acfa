#pragma once

#include "Platform/Services/ShareSheet.h"

// What the share sheet says, in the interface language.
namespace ShareSheetTexts {

ShareSheet::Texts localized();

} // namespace ShareSheetTexts
