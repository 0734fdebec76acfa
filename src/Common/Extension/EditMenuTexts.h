#pragma once

#include "Platform/UI/Controls/EditMenu.h"

// The words of the text inputs' edit menu, in the interface language.
namespace EditMenuTexts {

EditMenu::Titles localized();

} // namespace EditMenuTexts
