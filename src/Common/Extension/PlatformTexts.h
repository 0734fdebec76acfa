#pragma once

// What the platform's own pages and messages say (the text inputs' edit menu, the app's settings
// page, the note that nothing can open a link), in the interface language, handed down at start: the
// platform knows nothing of the app's string tables.
namespace PlatformTexts {

void install();

} // namespace PlatformTexts
