#pragma once

#include <functional>

class ViewController;

// The first-launch pages and the generate screen bring their parts in one after
// another, and take them out the same way.
namespace StaggeredAnimation {

// Each part starts this long after the one before it.
inline constexpr double stagger = 0.3;
// Parts rise into place from this far below, and sink this far on the way out.
inline constexpr double travel = 24.0;
// The exit starts this long after it is asked for.
inline constexpr double exitDelay = 0.2;

// Makes every direct part of the screen's view transparent, ready for the entrance.
void hideSubviewsForEntrance(ViewController &screen);
// Fades the parts in, each rising `travel` points, one every `stagger` seconds in view
// order. completion runs once, after the last has arrived (at once without parts).
void animateSubviewsIn(ViewController &screen, double duration, std::function<void()> completion = {});
// After `exitDelay`, fades the parts out from the last to the first, each sinking `travel`
// points. completion runs once, after every part has gone (also without parts).
void animateSubviewsOut(ViewController &screen, double duration, std::function<void()> completion = {});

} // namespace StaggeredAnimation
